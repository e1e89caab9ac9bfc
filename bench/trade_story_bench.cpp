#include <benchmark/benchmark.h>

#include "modes/trade_story/rules/auction_service.h"
#include "support/running_game.h"

namespace {

/// Budget: 1 ms. Plays out the cycle that was left, and the one that is returned to up to its settlement.
void AuctionCatchesUpOnThirtyDays(benchmark::State& bench) {
    TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    GameState state = NewState();
    state.realmIndex = 4;
    for (auto _ : bench) {
        bench.PauseTiming();
        state.auctionCycle = -1;
        state.auctionLots.clear();
        AuctionService::Advance(state, configs, host.utc);
        bench.ResumeTiming();
        benchmark::DoNotOptimize(AuctionService::Advance(state, configs, host.utc + Days(30) + Minutes(29)));
    }
}
BENCHMARK(AuctionCatchesUpOnThirtyDays)->Unit(benchmark::kMicrosecond);

}  // namespace
