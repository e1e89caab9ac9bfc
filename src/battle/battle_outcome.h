#pragma once

#include "battle/battle_records.h"

namespace AutoBattleEngine {

/// Fills in the winner and the reason from the final units, and the totals from the log. When both sides stand, the
/// larger side wins, then the one with more of its hit points left; a tie goes against the player.
void JudgeOutcome(AutoBattleResult& result);

/// Whether an entry counts toward a side's damage total.
bool IsDamageAction(const BattleAction& action);

}  // namespace AutoBattleEngine
