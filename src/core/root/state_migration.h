#pragma once

#include "base/ticks.h"

struct GameConfigs;
struct GameState;

/// Raises a normalised state step by step from its `saveVersion` to the current one, logging each step.
/// A state of the current or a later version is left alone.
void MigrateState(GameState& state, const GameConfigs& configs, Ticks trustedUtc);
