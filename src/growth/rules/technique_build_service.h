#pragma once

struct BattleUnitSnapshot;
struct GameConfigs;
struct GameState;

namespace TechniqueBuildService {

/// Gives the player's unit the passive of each auxiliary technique (slots 1 and 2), chosen by its element.
void ApplyPassives(const GameState& state, const GameConfigs& configs, BattleUnitSnapshot& unit);

}  // namespace TechniqueBuildService
