/*
 * Times how long each of four realm modes takes to build a floor or stage late in the game.
 * `LateGame` begins all four on one state, and `BuildFloor` then calls a single mode's builder on
 * it over and over. The state is const there, so that iterations work from the same run.
 */
#include <benchmark/benchmark.h>

#include "modes/realms/rules/endless_secret_realm_service.h"
#include "modes/realms/rules/secret_realm_service.h"
#include "modes/realms/rules/secret_rogue_service.h"
#include "modes/realms/rules/weekly_guard_service.h"
#include "support/random_formation.h"
#include "support/running_game.h"

namespace {

constexpr int kLastDomain = 11;

/// A full formation, under way in all four modes of the last domain.
struct LateGame {
    LateGame() {
        SeededRandom random(1);
        state = RandomFormation(configs, random, 60);
        // Raised before the modes begin, as they are handed the state as it stands.
        state.mainStageClears = state.stamina = 9999;
        SecretRealmService::Begin(state, configs.SecretRealm(kLastDomain), 1);
        SecretRogueService::Begin(state, configs, kLastDomain, "2026-01-05");
        EndlessSecretRealmService::Begin(state, configs, kLastDomain, "2026-01-05");
        WeeklyGuardService::TryLockDomain(state, configs, kLastDomain, true);
        // Set after the endless run has begun, since beginning it later could put the floor back.
        state.endlessSecretRealmRun.currentFloor = 21;
    }

    TestHost host;
    GameConfigs configs = GameConfigs::Load();
    GameState state;
};

/// A floor with its offers and encounters. Aim: 1 ms.
void BuildFloor(benchmark::State& run, auto build) {
    const LateGame game;
    for (auto _ : run) benchmark::DoNotOptimize(build(game.state, game.configs));
}

// Fits the guard's builder, which takes a run and a stage number, to the state and tables that
// `BuildFloor` passes; the stage is fixed at 30.
auto GuardStage(const GameState& state, const GameConfigs& configs) {
    return WeeklyGuardService::BuildEncounterSnapshot(state.weeklyGuardRun, configs, 30);
}

BENCHMARK_CAPTURE(BuildFloor, Expedition, SecretRealmService::Choices)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFloor, RogueTrial, SecretRogueService::BuildEncounter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFloor, EndlessRealm, EndlessSecretRealmService::Routes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFloor, WeeklyGuard, GuardStage)->Unit(benchmark::kMillisecond);

}  // namespace
