#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/rewards/offline_reward_service.h"
#include "core/save/state_json.h"
#include "core/time/calendar_reset_service.h"
#include "support/running_game.h"

namespace {

/// Aim: 20 ms.
void LoadAllTables(benchmark::State& run) {
    TestHost host;
    for (auto _ : run) benchmark::DoNotOptimize(GameConfigs::Load());
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

/// A save of 1 MB, with its read-back. Aim: 15 ms. The test host does not wait for the disk.
void SaveLargeState(benchmark::State& run) {
    TestHost host;
    SaveService saves;
    GameState state = NewState();
    while (StateToJson(state).size() < 1'000'000) {
        for (int i = 0; i < 100; ++i) {
            const std::string instance = fmt::format("gear_{}", state.nextEquipmentInstanceId++);
            state.inventory.emplace_back("eq_wood_sword", 1, instance);
            state.equipmentRolls.push_back({instance, "eq_wood_sword", "锋锐", "坚韧"});
        }
    }
    for (auto _ : run) benchmark::DoNotOptimize(saves.Save(state));
}
BENCHMARK(SaveLargeState)->Unit(benchmark::kMillisecond);

/// One frame of the root's clocks, the autosave aside. Aim: 5 µs.
void FrameClocks(benchmark::State& run) {
    RunningGame game;
    for (auto _ : run) {
        game.host.Advance(Milliseconds(16));
        game.Root().Update(0.f);
    }
}
BENCHMARK(FrameClocks)->Unit(benchmark::kMicrosecond);

/// The calendar and the offline pools after 30 days away. Aim: 1 ms.
void SettleAMonthAway(benchmark::State& run) {
    RunningGame game;
    const Ticks now = game.host.utc + Days(30);
    for (auto _ : run) {
        GameState state = game.State();
        CalendarResetService::Refresh(state, ToChinaTime(now));
        benchmark::DoNotOptimize(OfflineRewardService::Capture(state, game.Configs(), now, 30 * 24 * 3600));
    }
}
BENCHMARK(SettleAMonthAway)->Unit(benchmark::kMicrosecond);

}  // namespace
