#pragma once

#include <span>

#include "engine/scene/routine.h"

class BattleStage;
struct BattleAction;

/// A dash across the field, a hit or a dodge, and the way back. Actor and target must have cards.
Routine PlayPhysical(BattleStage& stage, const BattleAction& action);
/// One dash for a whole exchange of blows, and the falls that it ends in.
Routine PlayPhysicalSequence(BattleStage& stage, std::span<const BattleAction> actions);
