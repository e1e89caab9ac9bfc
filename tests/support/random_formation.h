#pragma once

#include "base/lists.h"
#include "base/random.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

const auto& Pick(const auto& list, SeededRandom& random) { return list[random.Next(Count(list))]; }

/// A player with the whole roster and a well-filled storage ring, fielding five units with random techniques, gear,
/// cores and seals from `configs`. `level` is that of the fellows.
GameState RandomFormation(const GameConfigs& configs, SeededRandom& random, int level);

/// A mainline stage, or one dressed up as another mode's encounter.
EncounterConfig RandomEncounter(const GameConfigs& configs, SeededRandom& random, int formationPower);
