/*
 * Times a scroll or a change of selection on the sect's world map together with the frame that
 * follows. OnDiscoveredMap plays a script up to the map's tab, then passes each step a rising turn
 * number.
 */
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "sect/screens/world/sect_map_view.h"

namespace {

/// Times `step`, and the frame after it, on a world map without fog.
void OnDiscoveredMap(benchmark::State& run, void (*step)(int turn)) {
    Driver driver;
    const Outcome arranged = driver.Run(
        "enter\n set realmIndex 2\n set mainStageClears 30\n tap 宗门入口\n tap Founding/Found\n tap "
        "宗门底部导航/Tab4");
    if (!arranged) return run.SkipWithError(arranged.message.c_str());
    Game::Change([](GameState& state) {
        for (SectWorldNodeState& node : state.sect.nodes) node.discovered = true;
    });
    int turn = 0;
    for (auto _ : run) {
        step(turn++);
        driver.Session().RunFrames(1);
    }
}

/// Budget: 2 ms.
void Drag(int turn) {
    // Both axes move together: turns 0 to 99 give 0 to 0.99, and turn 100 starts again at 0.
    const float share = static_cast<float>(turn % 100) / 100;
    SectScreen::Find<SectMapView>().GetNode().Get<ScrollView>()->SetNormalizedPosition({share, share});
}

/// Budget: 8 ms.
void Redraw(int turn) {
    // Even turns pick the first node and odd ones the second, so the selection moves on every
    // turn.
    Game::Change([turn](GameState& state) { state.sect.selectedNodeId = state.sect.nodes[turn % 2].id; }, false);
}

BENCHMARK_CAPTURE(OnDiscoveredMap, Drag, Drag)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OnDiscoveredMap, Redraw, Redraw)->Unit(benchmark::kMillisecond);

}  // namespace
