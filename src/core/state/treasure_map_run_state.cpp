/*
 * Repairs a treasure hunt so that its counters, position and per-cell lists agree, and empties it
 * when the grid is damaged or outdated.
 */
#include "core/state/treasure_map_run_state.h"

#include "core/state/repairs.h"

using namespace repairs;

namespace {

bool HasSoundGrid(const TreasureMapRunState& run) {
    if (run.rulesVersion != TreasureMapRunState::kRulesVersion || run.size < 5 || run.size > 7) return false;
    // Computed after the size test, so it is 25, 36 or 49; size 5 allows currentIndex 0 to 24. Of
    // the lists, only cellType must already fit, since Normalize resizes the others.
    const int cells = run.size * run.size;
    return std::ssize(run.cellType) == cells && run.currentIndex >= 0 && run.currentIndex < cells;
}

}  // namespace

void TreasureMapRunState::Normalize() {
    FloorAt(0, sealsTotal, keysFound, wardCharges, stepsTaken, pendingTrueYuanRefund);
    // sealsTotal is floored first, because a negative upper bound would leave no valid range.
    ClampTo(sealsSolved, 0, sealsTotal);
    FloorAt(0, stepsLeft, fragmentsThisRun);
    if (!active) {
        completed = false;
        arrayEyeUnlocked = false;
        currentIndex = -1;
    } else if (HasSoundGrid(*this)) {
        const int cells = size * size;
        Resize(cells);
        if (pendingBeastIndex < -1 || pendingBeastIndex >= cells) pendingBeastIndex = -1;
    } else {
        Clear();
    }
}

void TreasureMapRunState::Clear() { *this = {}; }

void TreasureMapRunState::Resize(int cells) {
    const auto resize = [cells](auto&... lists) { (lists.resize(cells), ...); };
    resize(cellType, revealed, scouted, neighborDanger, cellHint, cellReward, cellEncounter, cellRelic, cellTrap,
           sealSolved);
}
