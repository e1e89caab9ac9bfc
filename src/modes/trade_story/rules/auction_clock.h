#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ticks.h"

struct GameConfigs;

enum class AuctionPhase { Preview, Bidding, Settlement };

// The auction's cycles, which are aligned to Unix time.
namespace AuctionService {

int64_t CycleSeconds(const GameConfigs& configs);
int64_t CycleIndex(const GameConfigs& configs, Ticks utcNow);
Ticks BiddingStartUtc(const GameConfigs& configs, int64_t cycle);
Ticks BiddingEndUtc(const GameConfigs& configs, int64_t cycle);

AuctionPhase Phase(const GameConfigs& configs, Ticks utcNow);
std::string_view PhaseText(const GameConfigs& configs, Ticks utcNow);
/// What is left of the phase, as "mm:ss".
std::string RemainingText(const GameConfigs& configs, Ticks utcNow);

}  // namespace AuctionService
