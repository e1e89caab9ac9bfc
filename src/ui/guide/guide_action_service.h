#pragma once

#include <string_view>

#include "base/ticks.h"

struct GameConfigs;
struct GameState;
struct GuideConfig;

namespace GuideActionService {

/// Records that the player did something the guide may wait for, such as "item_crafted". Saves the first time only.
void Report(std::string_view action);

bool Has(const GameState& state, std::string_view action);

/// Whether a step's condition is met, by a recorded action or by the state itself.
bool IsComplete(const GameState& state, std::string_view condition);

/// Gives a new player what the step about to be shown needs, and says whether that changed anything.
bool PrepareStep(GameState& state, const GameConfigs& configs, const GuideConfig& step, Ticks utcNow);

}  // namespace GuideActionService
