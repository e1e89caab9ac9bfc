/*
 * Times one battle resolved against an enemy of equal power, and the power rating that sets that
 * equality. Both benchmarks build their formation from a fixed seed before the timed loop, so that
 * runs compare like with like.
 */
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "base/test_host.h"
#include "battle/auto_battle_engine.h"
#include "support/random_formation.h"

namespace {

// Members are built in the order written, so `state` must stay below `configs` and `random`, from
// which it is made.
struct LateGame {
    TestHost host;
    GameConfigs configs = GameConfigs::Load();
    SeededRandom random{1};
    GameState state = RandomFormation(configs, random, 100);
};

/// Budget: 0.3 ms, building both sides included. The enemies are as strong as the formation, so the fight is long.
void ResolveLateBattle(benchmark::State& run) {
    const LateGame game;
    EncounterConfig encounter = game.configs.Encounters.back();
    encounter.id = "enc_even_match";
    encounter.formation.clear();
    encounter.power = AutoBattleEngine::FormationPower(game.state, game.configs);
    int seed = 0;
    double entries = 0;
    for (auto _ : run) {
        // Seeds run 1, 2, 3 and on, so the figure covers many fights, not one repeated.
        const auto result = AutoBattleEngine::Resolve(game.state, game.configs, encounter, ++seed);
        entries += static_cast<double>(result.actions.size());
    }
    // Shown as an average: 300 actions over 3 iterations give 100.
    run.counters["entries"] = benchmark::Counter(entries, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ResolveLateBattle)->Unit(benchmark::kMicrosecond);

/// Budget: 30 µs.
void RateLateFormation(benchmark::State& run) {
    const LateGame game;
    for (auto _ : run) benchmark::DoNotOptimize(AutoBattleEngine::FormationPower(game.state, game.configs));
}
BENCHMARK(RateLateFormation)->Unit(benchmark::kMicrosecond);

}  // namespace
