/*
 * Turns a UTC time into a cycle number, a phase and a countdown by plain division of Unix seconds.
 * Nothing is stored: the same time and settings give the same answer. PhaseEnd holds the phase
 * boundaries, and Phase, the countdown and the bidding start and end times are derived from it.
 */
#include "modes/trade_story/rules/auction_clock.h"

#include "base/text.h"
#include "core/tables/game_configs.h"

namespace AuctionService {
namespace {

int64_t NowUnix(Ticks utcNow) { return (utcNow - kUnixEpoch) / kTicksPerSecond; }

int64_t SecondsIntoCycle(const GameConfigs& configs, Ticks utcNow) { return NowUnix(utcNow) % CycleSeconds(configs); }

/// How many seconds into a cycle the phase ends.
int64_t PhaseEnd(const GameConfigs& configs, AuctionPhase phase) {
    // With a 10 minute preview and 40 minutes of bidding, the preview ends at second 600, bidding
    // at 3000, and settlement takes the rest of the cycle.
    if (phase == AuctionPhase::Settlement) return CycleSeconds(configs);
    const int64_t preview = std::max(0, configs.MarketSettings.auctionPreviewMinutes);
    const int64_t bidding = std::max(1, configs.MarketSettings.auctionBiddingMinutes);
    return 60 * (phase == AuctionPhase::Preview ? preview : preview + bidding);
}

Ticks PhaseEndUtc(const GameConfigs& configs, int64_t cycle, AuctionPhase phase) {
    return kUnixEpoch + Seconds(cycle * CycleSeconds(configs) + PhaseEnd(configs, phase));
}

}  // namespace

int64_t CycleSeconds(const GameConfigs& configs) {
    // The floor of five minutes also keeps the divisor in CycleIndex and SecondsIntoCycle above
    // zero.
    return int64_t{60} * std::max(5, configs.MarketSettings.auctionCycleMinutes);
}

int64_t CycleIndex(const GameConfigs& configs, Ticks utcNow) { return NowUnix(utcNow) / CycleSeconds(configs); }

Ticks BiddingStartUtc(const GameConfigs& configs, int64_t cycle) {
    return PhaseEndUtc(configs, cycle, AuctionPhase::Preview);
}

Ticks BiddingEndUtc(const GameConfigs& configs, int64_t cycle) {
    return PhaseEndUtc(configs, cycle, AuctionPhase::Bidding);
}

AuctionPhase Phase(const GameConfigs& configs, Ticks utcNow) {
    const int64_t offset = SecondsIntoCycle(configs, utcNow);
    if (offset < PhaseEnd(configs, AuctionPhase::Preview)) return AuctionPhase::Preview;
    return offset < PhaseEnd(configs, AuctionPhase::Bidding) ? AuctionPhase::Bidding : AuctionPhase::Settlement;
}

std::string_view PhaseText(const GameConfigs& configs, Ticks utcNow) {
    constexpr std::string_view kNames[] = {"展示期", "竞价期", "结算期"};
    return kNames[static_cast<int>(Phase(configs, utcNow))];
}

std::string RemainingText(const GameConfigs& configs, Ticks utcNow) {
    // Minutes don't roll over into hours, so 3725 seconds left reads "62:05".
    const int64_t left = PhaseEnd(configs, Phase(configs, utcNow)) - SecondsIntoCycle(configs, utcNow);
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace AuctionService
