#include <benchmark/benchmark.h>

#include "companions/screens/fellow_codex_window.h"
#include "companions/screens/formation_module.h"
#include "drive/driver.h"

namespace {

/// Times showing a screen, and the frame that lays it out, once nearly every fellow has been drawn. Budget: 16 ms.
template <class Screen>
void OpenWithFullRoster(benchmark::State& run) {
    Driver driver;
    const Outcome arranged = driver.Run(
        "enter\n set mainStageClears 150\n grant token:900\n tap 导航_灵契\n"
        "tap 阵容/Tab1\n tap ThousandButton\n tap 阵容/Tab0");
    if (!arranged) return run.SkipWithError(arranged.message.c_str());
    Screen& screen = *Scene::Current().First<Screen>();
    for (auto _ : run) {
        screen.SetActive(false);
        screen.SetActive(true);
        driver.Session().RunFrames(1);
    }
}
BENCHMARK(OpenWithFullRoster<FormationModule>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWithFullRoster<FellowCodexWindow>)->Unit(benchmark::kMillisecond);

}  // namespace
