/*
 * Times a five-fold sweep of the last stage and the generation of the last treasure map in the
 * tables. Each benchmark loads the tables and builds its state once, before timing, and then keeps
 * changing that same state in its loop.
 */
#include <benchmark/benchmark.h>

#include "modes/adventure/rules/adventure_map_service.h"
#include "modes/adventure/rules/treasure_grid.h"
#include "support/running_game.h"

namespace {

/// Budget: 1 ms.
void SweepTheLastStageFiveTimes(benchmark::State& bench) {
    TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    GameState state = NewState();
    for (const EncounterConfig& stage : configs.Encounters) state.completedEncounters.push_back(stage.id);
    for (auto _ : bench) {
        // Both are put back before each sweep, so that what earlier iterations did to them does
        // not carry over.
        state.stamina = state.maxStamina;
        state.sweepRewardCountToday = 0;
        benchmark::DoNotOptimize(AdventureMapService::Sweep(state, configs, configs.Encounters.back(), 5));
    }
}
BENCHMARK(SweepTheLastStageFiveTimes)->Unit(benchmark::kMicrosecond);

/// Budget: 1 ms.
void GenerateTheLargestTreasureMap(benchmark::State& bench) {
    TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    GameState state = NewState();
    for (auto _ : bench) {
        // Gives each map a serial of its own, one above the last.
        ++state.treasureMapAttemptSerial;
        TreasureMapService::Generate(state, configs, configs.TreasureMaps.back());
    }
}
BENCHMARK(GenerateTheLargestTreasureMap)->Unit(benchmark::kMicrosecond);

}  // namespace
