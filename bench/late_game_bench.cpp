#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "drive/driver.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "playthrough/player.h"

namespace {

/// Half a year of play, made once for all the benchmarks of a run and removed at its end.
const std::string& LateSave() {
    struct Folder {
        Folder() {
            Player player(PlayerOptions{.dataFolder = path});
            for (int visit = 0; visit < 180 * Player::kVisitsPerDay; ++visit) player.Visit();
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::string path =
            (std::filesystem::temp_directory_path() / fmt::format("ambrevast_late_{}", getpid())).string();
    };
    static const Folder folder;
    return folder.path;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A second of the open cultivation screen, as the window runs it: every frame, and a draw list when it changed.
void CultivationScreenLeftOpen(benchmark::State& run) {
    Driver driver({.dataFolder = LateSave()});
    driver.Run("enter \n tap 导航_修炼 \n wait 2");
    Scene& scene = driver.Session().GetScene();
    DrawList list(540, 960);
    int frames = 0, painted = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : run) {
        for (int frame = 0; frame < 60; ++frame, ++frames) {
            scene.RunFrame(1.0 / 60);
            if (!scene.NeedsPaint()) continue;
            scene.Paint(list);
            ++painted;
        }
    }
    // Each iteration is a second of the screen.
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    run.counters["core_percent"] = 100 * spent.count() / static_cast<double>(run.iterations());
    run.counters["painted_share"] = static_cast<double>(painted) / std::max(frames, 1);
}
BENCHMARK(CultivationScreenLeftOpen)->Unit(benchmark::kMillisecond)->Iterations(120);

/// Twenty-four hourly visits to the late save: the screens, a battle, the market and the fellows, then an hour away.
void MemoryOverADay(benchmark::State& run) {
    Driver driver({.dataFolder = LateSave()});
    constexpr std::string_view kVisit =
        "enter \n set stamina 50 \n tap 导航_修炼 \n wait 20 \n tap 导航_游历 \n tap 游历/Challenge \n wait 2 \n"
        "tap BattleTop/Skip \n wait 2 \n tap BattleResultPanel/Card/Confirm \n tap 导航_灵契 \n wait 5 \n"
        "tap 导航_坊市 \n tap 坊市/Tab3 \n wait 5 \n tap 导航_洞府 \n wait 5 \n tap 宗门入口 \n wait 5 \n"
        "tap 返回个人 \n away 3540";
    double firstHeap = 0, firstResident = 0, largestResident = 0;
    int failedVisits = 0;
    for (auto _ : run) {
        for (int hour = 0; hour < 24; ++hour) {
            failedVisits += !driver.Run(kVisit).ok;
            largestResident = std::max(largestResident, ResidentMegabytes());
            if (hour > 0) continue;
            firstHeap = static_cast<double>(mallinfo2().uordblks);
            firstResident = ResidentMegabytes();
        }
    }
    run.counters["heap_kb_gained"] = (static_cast<double>(mallinfo2().uordblks) - firstHeap) / 1024;
    run.counters["resident_mb_gained"] = ResidentMegabytes() - firstResident;
    run.counters["resident_mb_most"] = largestResident;
    run.counters["failed_visits"] = failedVisits;
}
BENCHMARK(MemoryOverADay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
