#pragma once

#include <span>

#include "engine/scene/routine.h"

class BattleStage;
struct BattleAction;

// In these, the action's actor and target must have cards.
Routine PlayUltimateBanner(BattleStage& stage, const BattleAction& action);
Routine PlaySpell(BattleStage& stage, const BattleAction& action);
/// A heal, a shield, or else a buff.
Routine PlaySupport(BattleStage& stage, const BattleAction& action);
/// The number and the effect of a heal, a shield or a spell, on its target.
void ShowSkillOutcome(BattleStage& stage, const BattleAction& action);

/// One cast that reaches all its targets at once.
Routine PlaySkillGroup(BattleStage& stage, std::span<const BattleAction> actions);
