/*
 * Undoes a step onto a beast's cell when its battle did not finish, using the pending index and
 * refund kept in the run.
 */
#include "modes/adventure/rules/treasure_map_recovery.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "growth/rules/cultivation_economy.h"

namespace TreasureMapService {

// An unrevealed cell is left alone, so a repeated call cannot give back a second step.
void RollbackBeastProbe(TreasureMapRunState& run, int index) {
    if (!run.revealed[index]) return;
    run.revealed[index] = false;
    ++run.stepsLeft;
    run.stepsTaken = std::max(0, run.stepsTaken - 1);
}

bool RecoverInterruptedBattle(GameState& state) {
    auto& run = state.treasureMapRun;
    if (!run.active || run.pendingBeastIndex < 0) return false;
    // Both marks are cleared before the checks, so a refund is never paid twice.
    const int index = std::exchange(run.pendingBeastIndex, -1);
    const int refund = std::exchange(run.pendingTrueYuanRefund, 0);
    if (!InRange(run.cellType, index) || !InRange(run.revealed, index)) return false;
    if (run.cellType[index] != TreasureMapRunState::kBeastCell || !run.revealed[index]) return false;
    CultivationEconomy::AddStamina(state, std::max(0, refund));
    RollbackBeastProbe(run, index);
    return true;
}

}  // namespace TreasureMapService
