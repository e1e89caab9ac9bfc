#pragma once

#include <string_view>

struct GameState;

namespace GuideActionService {

/// Records that the player did something the guide may wait for, such as "item_crafted". Saves the first time only.
void Report(std::string_view action);

bool Has(const GameState& state, std::string_view action);

}  // namespace GuideActionService
