#pragma once

struct GameState;
struct TreasureMapRunState;

namespace TreasureMapService {

/// Takes back the step that revealed a cell. The index must be on the grid.
void RollbackBeastProbe(TreasureMapRunState& run, int index);

/// Turns a beast battle that never finished into a step not taken, with its stamina refunded. Says whether it did.
bool RecoverInterruptedBattle(GameState& state);

}  // namespace TreasureMapService
