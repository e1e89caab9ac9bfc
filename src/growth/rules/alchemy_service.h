#pragma once

#include "base/outcome.h"

struct GameState;
struct PillConfig;

/// The pill room. Each furnace brewed counts as daily growth.
namespace AlchemyService {

/// Recipes up to this `unlockDay` can be brewed.
int AlchemyMastery(const GameState& state);
bool CanBrewPill(const GameState& state, const PillConfig& pill);

/// Brews one furnace.
Outcome Brew(GameState& state, const PillConfig& pill);
/// Brews as many furnaces as the herbs allow, at most ten.
Outcome BatchBrew(GameState& state, const PillConfig& pill);
/// Takes a pill in the pill room, which alone asks that its recipe be mastered.
Outcome Use(GameState& state, const PillConfig& pill);

}  // namespace AlchemyService
