#pragma once

#include <optional>

#include "battle/battle.h"
#include "battle/fellow_skill.h"

namespace AutoBattleEngine {

/// One hit of a fellow's skill with its debuffs. Returns the hit points the target lost; nothing on a miss.
std::optional<int> AddFellowSkillHit(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target,
                                     const LeveledFellowSkill& skill, bool daoSealEligible);

}  // namespace AutoBattleEngine
