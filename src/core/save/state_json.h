#pragma once

#include <string>

#include "base/json.h"

struct GameState;

// The state is large, so its reader and writer are compiled here once and not wherever they are needed.

std::string StateToJson(const GameState& state, JsonLayout layout = JsonLayout::Compact);

/// The state as stored, not normalised. What the object lacks keeps its default.
GameState StateFromJson(JsonValue json);
