/*
 * Times the storage ring's window with 2,000 pieces made for it: opening it again, and turning its
 * page. Both benchmarks enter the game and fill the ring before timing, then lay the window out
 * inside the loop, so that layout is part of the figure.
 */
#include <benchmark/benchmark.h>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "drive/driver.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/screens/naji_module.h"

namespace {

/// The storage ring, open on 2,000 pieces.
Node& OpenFullRing(Driver& driver) {
    driver.Run("enter \n tap 全局顶栏/Naji");
    Game::Change([](GameState& state) {
        const auto& items = Game::Configs().Items;
        // Goes round the item table, which must not be empty: with 300 items, piece 300 is made
        // from the first again.
        for (int i = 0; i < 2000; ++i) EquipmentBuildService::Create(state, items[i % Count(items)], i);
    });
    return driver.Session().GetScene().First<NajiModule>()->GetNode();
}

/// Budget: a frame.
void OpenStorageRing(benchmark::State& run) {
    Driver driver;
    Node& ring = OpenFullRing(driver);
    for (auto _ : run) ring.SetActive(false).SetActive(true).LayoutNow();
}
BENCHMARK(OpenStorageRing)->Unit(benchmark::kMillisecond);

/// Budget: a frame.
void TurnStorageRingPage(benchmark::State& run) {
    Driver driver;
    Node& ring = OpenFullRing(driver);
    // Flipped before each click, so the first is on Next, the second on Previous, and the ring
    // moves between two neighbouring pages.
    bool forward = false;
    for (auto _ : run) {
        forward = !forward;
        ring.FindDeep(forward ? "Next" : "Previous")->Get<Button>()->Click();
        ring.LayoutNow();
    }
}
BENCHMARK(TurnStorageRingPage)->Unit(benchmark::kMillisecond);

}  // namespace
