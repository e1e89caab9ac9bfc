#pragma once

#include <string_view>
#include <vector>

struct EncounterConfig;
struct GameConfigs;
struct GameState;
struct TreasureMapConfig;
struct TreasureMapRunState;

/// The kinds of cell, as the save file and the tiles table number them.
namespace TreasureCell {
enum Type : int { kPath = 1, kVein, kChest, kBeast, kClue, kTrap, kFortune, kCore };
}

// The grid of a treasure hunt. Cells are indexed row by row from the top left.
namespace TreasureMapService {

std::string_view TileDisplayName(int type);
bool IsDanger(int type);

bool IsOnGrid(const TreasureMapRunState& run, int index);
/// Whether the cell lies straight beside, above or below the player.
bool IsAdjacentStep(const TreasureMapRunState& run, int index);
/// Up, down, left, right, where the grid has them.
std::vector<int> NeighborsFour(const TreasureMapRunState& run, int index);
/// The surrounding cells in index order.
std::vector<int> NeighborsEight(const TreasureMapRunState& run, int index);

/// The mainline stages that the beasts are modelled on: those of the current region, or the nearest.
std::vector<const EncounterConfig*> TreasureBeastPool(const GameState& state, const GameConfigs& configs);

/// Replaces the run with a new grid. The same progress counters always give the same grid.
void Generate(GameState& state, const GameConfigs& configs, const TreasureMapConfig& map);

}  // namespace TreasureMapService
