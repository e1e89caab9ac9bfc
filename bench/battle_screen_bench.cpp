/*
 * Plays one long battle on the battle screen again and again, timing its frames and measuring what
 * repeated battles leave behind. `Arena` picks the battle once and replays the stored result, so
 * that each showing has the same actions to get through. One benchmark reports each showing's
 * longest frame as its time; the other compares node count and heap use before and after.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/auto_battle_engine.h"
#include "battle_screen/battle_module.h"
#include "drive/driver.h"
#include "engine/scene/node.h"
#include "support/random_formation.h"
#include "ui/shell/game_screen.h"

namespace {

// Counts the node itself and then its subtrees: a node with two childless children gives 3.
int NodeCount(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += NodeCount(*child);
    return count;
}

/// A game at top speed, and a long battle of full line-ups to show in it.
class Arena {
public:
    Arena() {
        driver.Run("enter \n set battleSpeedPreference 4");
        SeededRandom random(3);
        const GameState player = RandomFormation(Game::Configs(), random, 20);
        for (const EncounterConfig& candidate : Game::Configs().Encounters) {
            auto fought = AutoBattleEngine::Resolve(player, Game::Configs(), candidate, 1);
            // Keeps the fight with the most actions; on a tie the earlier stage stays.
            if (fought.actions.size() <= result.actions.size()) continue;
            encounter = candidate;
            result = std::move(fought);
        }
    }

    /// Returns the seconds that its longest frame took, without drawing. Each frame's seconds go to `frames`.
    double Watch(std::vector<double>* frames = nullptr) {
        bool over = false;
        // The callback writes to a local by reference, which holds because the loop below does not
        // end before it has been called.
        BattleModule::Find()->StartBattle(encounter, result, [&](bool, const EncounterConfig&) { over = true; });
        std::chrono::duration<double> longest{};
        while (!over) {
            const auto start = std::chrono::steady_clock::now();
            driver.Session().RunFrames(1);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took);
            if (frames) frames->push_back(took.count());
        }
        // Comes after the last measured frame, so neither the wait nor the tap can count as the
        // longest.
        driver.Run("wait 0.3 \n tap BattleResultPanel/Card/Confirm");
        return longest.count();
    }

private:
    Driver driver;
    EncounterConfig encounter;
    AutoBattleResult result;
};

void BusiestBattleFrame(benchmark::State& state) {
    Arena arena;
    // One showing outside the timing keeps the cost of first use out of the figures.
    arena.Watch();
    std::vector<double> frames;
    for (auto _ : state) state.SetIterationTime(arena.Watch(&frames));
    std::ranges::sort(frames);
    // With 2,000 frames in all, index 1,980 of the sorted times is read. The index stays below the
    // size for any list that is not empty.
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1e3;
}
BENCHMARK(BusiestBattleFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void HundredBattlesInARow(benchmark::State& state) {
    Arena arena;
    arena.Watch();
    // Counted after the first showing, so what that one sets up for good is not taken for a gain.
    const int nodes = NodeCount(Scene::Current().Root());
    const auto bytes = static_cast<double>(mallinfo2().uordblks);
    for (auto _ : state) arena.Watch();
    state.counters["nodes_gained"] = NodeCount(Scene::Current().Root()) - nodes;
    state.counters["bytes_gained"] = static_cast<double>(mallinfo2().uordblks) - bytes;
}
BENCHMARK(HundredBattlesInARow)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
