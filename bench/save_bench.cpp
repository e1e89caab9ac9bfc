#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/crypto.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/state_json.h"
#include "support/running_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The pages that the process, on any of its threads, has touched for the first time so far.
double PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

/// The state of AMBREVAST_RING_SAVE, a folder made as bench/drawn_frames.sh readies its save.
std::optional<GameState> RingState() {
    const char* folder = std::getenv("AMBREVAST_RING_SAVE");
    if (!folder) return std::nullopt;
    const std::string path = fmt::format("{}/{}", folder, SaveService::FileName);
    if (!std::filesystem::exists(path)) return std::nullopt;
    TestHost host(folder);
    auto contents = SaveEnvelope::Open(host.ReadFile(path));
    return std::move(contents.state);
}

/// What one save spends, part by part, on the writing thread alone, and then the envelope sealed with the lanes.
void SaveParts(benchmark::State& run) {
    auto state = RingState();
    if (!state) return run.SkipWithError("AMBREVAST_RING_SAVE names no save folder");
    TestHost host;
    double pretty = 0, compact = 0, seal = 0, laned = 0, hmac = 0, utf8 = 0, copy = 0, escape = 0;
    for (auto _ : run) {
        auto start = Clock::now();
        const std::string text = StateToJson(*state, JsonLayout::Pretty);
        pretty += MillisecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(StateToJson(*state, JsonLayout::Compact));
        compact += MillisecondsSince(start);
        start = Clock::now();
        const std::string sealed = SaveEnvelope::Seal(*state, 1);
        seal += MillisecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(HmacSha256("key", text));
        hmac += MillisecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(ToJson(text));
        escape += MillisecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(IsValidUtf8(sealed));
        utf8 += MillisecondsSince(start);
        start = Clock::now();
        GameState snapshot = *state;
        benchmark::DoNotOptimize(snapshot);
        copy += MillisecondsSince(start);
    }
    // Apart from the parts: the memory that the lanes wrote last is in their cores' caches, and what comes after them
    // is handed that memory. Timed among the parts, it made the copy of the state twice as slow and the printing a
    // quarter slower.
    SaveEnvelope::SealLanes lanes;
    for (int save = 0; save < run.iterations(); ++save) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(SaveEnvelope::SealChecked(*state, 1, &lanes));
        laned += MillisecondsSince(start);
    }
    const double n = static_cast<double>(run.iterations());
    run.counters["pretty_ms"] = pretty / n;
    run.counters["compact_ms"] = compact / n;
    run.counters["seal_ms"] = seal / n;
    run.counters["seal_laned_ms"] = laned / n;
    run.counters["hmac_ms"] = hmac / n;
    run.counters["utf8_ms"] = utf8 / n;
    run.counters["copy_ms"] = copy / n;
    run.counters["escape_ms"] = escape / n;
}
BENCHMARK(SaveParts)->Unit(benchmark::kMillisecond)->Iterations(20);

/// One save of the full ring, as the window makes it: the state repaired and copied on the main thread, then written on
/// the save's own thread, until a frame would find it in place and until that thread is done with it. Beside it, in the
/// same run, a bare write of the same bytes, read back, renamed into place and its folder flushed, and the save written
/// at once, as `drive` and the tests make it. `synced` waits for the disk, as the game does.
void SaveRing(benchmark::State& run, bool synced) {
    auto state = RingState();
    if (!state) return run.SkipWithError("AMBREVAST_RING_SAVE names no save folder");
    TestHost host;
    host.durable = synced;
    SaveService saves;
    saves.Save(*state);
    const std::string bytes = host.ReadFile(saves.MainPath());
    const std::string bare = saves.MainPath() + ".bare";
    double held = 0, inPlace = 0, whole = 0, atOnce = 0, write = 0, mostHeld = 0, wholeFaults = 0, atOnceFaults = 0;
    for (auto _ : run) {
        host.backgroundSaves = true;
        double faults = PageFaults();
        auto start = Clock::now();
        const SaveNumber save = saves.SaveInBackground(*state);
        const double main = MillisecondsSince(start);
        // As a frame finds it: what is left of the write once the save is in place comes after.
        for (saves.Collect(); !saves.Ended(save); saves.Collect()) std::this_thread::yield();
        inPlace += MillisecondsSince(start);
        saves.Flush();
        whole += MillisecondsSince(start);
        // What a step left for the file system's journal, such as a removal after the save was in place, is committed
        // before the next is timed, as it would be by the time of a save that comes seconds later.
        host.SyncFolder(saves.MainPath());
        wholeFaults += PageFaults() - faults;
        held += main;
        mostHeld = std::max(mostHeld, main);

        host.backgroundSaves = false;
        faults = PageFaults();
        start = Clock::now();
        saves.Save(*state);
        atOnce += MillisecondsSince(start);
        atOnceFaults += PageFaults() - faults;
        host.SyncFolder(saves.MainPath());

        start = Clock::now();
        host.WriteFile(bare + ".tmp", bytes);
        benchmark::DoNotOptimize(host.ReadFile(bare + ".tmp") == bytes);
        host.MoveFile(bare + ".tmp", bare);
        host.SyncFolder(bare);
        write += MillisecondsSince(start);
    }
    const double n = static_cast<double>(run.iterations());
    run.counters["main_ms"] = held / n;
    run.counters["main_most_ms"] = mostHeld;
    run.counters["in_place_ms"] = inPlace / n;
    run.counters["whole_ms"] = whole / n;
    run.counters["at_once_ms"] = atOnce / n;
    run.counters["bare_ms"] = write / n;
    run.counters["in_place_over_bare"] = inPlace / write;
    run.counters["whole_over_bare"] = whole / write;
    run.counters["at_once_over_bare"] = atOnce / write;
    run.counters["whole_faults"] = wholeFaults / n;
    run.counters["at_once_faults"] = atOnceFaults / n;
    run.counters["file_mb"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK_CAPTURE(SaveRing, synced, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(SaveRing, unsynced, false)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
