#pragma once

#include "battle/battle.h"

struct FellowSkillConfig;
struct GameConfigs;

namespace AutoBattleEngine {

/// A fellow's signature skill, on either side: hits, heals, shields, buffs, its seal's cleanse and the assault call.
void ResolveFellowSkill(Battle& battle, const GameConfigs& configs, BattleUnitSnapshot& actor,
                        const FellowSkillConfig& row);

}  // namespace AutoBattleEngine
