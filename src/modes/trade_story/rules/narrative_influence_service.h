#pragma once

#include <string>

struct BattleUnitSnapshot;
struct GameState;

/// Kind, bold and wise deeds in the story strengthen the player's character: 2% for every three, up to 12%.
namespace NarrativeInfluenceService {

/// Raises the player's unit, and leaves it at full health.
void Apply(const GameState& state, BattleUnitSnapshot& unit);

/// "慈心 3 · 勇决 0 · 智识 1".
std::string DeedCounts(const GameState& state);
/// The counts and what they do, for the story screen.
std::string Summary(const GameState& state);

}  // namespace NarrativeInfluenceService
