/*
 * Times a full refresh of the red dots on a late state. The driver enters the game and the state
 * is set up before the loop, which then repeats the refresh with no change in between.
 */
#include <benchmark/benchmark.h>

#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "drive/driver.h"
#include "ui/red_dots/red_dot_system.h"
#include "ui/shell/game_screen.h"

namespace {

/// With everything owned and nothing affordable, no rule can stop early.
void RedDotPass(benchmark::State& run) {
    Driver driver;
    driver.Run("enter \n set realmIndex 7 \n set mainStageClears 150 \n set spiritStones 0 \n set fateTokens 0");
    Game::Change([](GameState& state) {
        for (const auto& fellow : Game::Configs().Fellows) state.fellows.emplace_back(fellow.id, true);
    });
    // Looked up once, so that the search through the scene is not timed.
    RedDotSystem& dots = *Scene::Current().First<RedDotSystem>();
    for (auto _ : run) dots.RefreshAll();
}
BENCHMARK(RedDotPass)->Unit(benchmark::kMicrosecond);

}  // namespace
