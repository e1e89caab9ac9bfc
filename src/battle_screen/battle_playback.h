#pragma once

#include "engine/scene/routine.h"

class BattleStage;
struct AutoBattleResult;

/// Plays the result's log from the opening line to the closing one. Skipped or not, the cards end as the result does.
/// Both arguments must outlast the routine.
Routine PlayBattle(BattleStage& stage, const AutoBattleResult& result, bool replay);
