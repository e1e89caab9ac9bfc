#pragma once

#include <string>
#include <string_view>

struct GameConfigs;
struct GameState;

namespace MarketTexts {

/// The player's currencies, and today's bounties and refreshes.
std::string Summary(const GameState& state, const GameConfigs& configs);

/// A described reward, shortened and set two to a line.
std::string CompactBountyRewardText(std::string_view reward);

}  // namespace MarketTexts
