#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/root/game_bootstrap.h"
#include "core/save/save_envelope.h"
#include "core/state/game_state.h"
#include "drive/driver.h"
#include "support/held_save_thread.h"
#include "ui/shell/game_screen.h"

namespace {

using Pair = std::vector<std::pair<std::string, int>>;

Pair Entries(const std::vector<FellowSoulStarEffect>& effects) {
    Pair entries;
    for (const auto& [effect, value] : effects) entries.emplace_back(effect, value);
    return entries;
}

/// An eight-star fellow's refinement opened, its cost shown and not yet confirmed.
constexpr std::string_view kToTheCost = R"(
        enter
        set fellows [{"id":"fellow_luqingya","acquired":true,"stars":8,"shards":500}]
        tap 导航_灵契
        tap RosterScroll/Content/Card0
        tap GrowthTab1
        tap StarUp
        tap 开始洗炼
    )";

const FellowState& Fellow() { return *Game::State().FindFellow("fellow_luqingya"); }

TEST(SoulStarRefinement, ThePairChosenAfterARestartIsTheOneRolledBeforeIt) {
    Driver driver;
    const Outcome rolled = driver.Run(std::string(kToTheCost) + "tap 确认消耗");
    ASSERT_TRUE(rolled) << rolled.message;
    const Pair candidates = Entries(Fellow().pendingSoulStarEffects);
    ASSERT_EQ(candidates.size(), 2);

    const Outcome kept = driver.Run(R"(
        restart
        enter
        tap 导航_灵契
        tap RosterScroll/Content/Card0
        tap GrowthTab1
        tap StarUp
        see 本次命魂已消耗
        tap KeepNew
        restart
        enter
    )");
    ASSERT_TRUE(kept) << kept.message;
    EXPECT_EQ(Entries(Fellow().soulStarEffects), candidates);
    EXPECT_TRUE(Fellow().pendingSoulStarEffects.empty());
}

TEST(SoulStarRefinement, TheRollIsSavedWithoutWaitingForTheDiskAndQuittingWaitsForIt) {
    // In the window the roll and the choice are handed to the save's own thread as they are made, and the tap goes on
    // without waiting for the write. Quitting waits for it, so that no roll can be undone by quitting and drawn again.
    Driver driver;
    const Outcome ready = driver.Run(kToTheCost);
    ASSERT_TRUE(ready) << ready.message;
    TestHost& host = driver.Session().GetHost();
    const auto saved = [&] { return SaveEnvelope::Open(host.ReadFile(Game::Root().Saves().MainPath())).state.value(); };
    const auto savedFellow = [&] { return *saved().FindFellow("fellow_luqingya"); };
    {
        const HeldSaveThread held(host);
        const Outcome rolled = driver.Run("tap 确认消耗");
        ASSERT_TRUE(rolled) << rolled.message;
        ASSERT_FALSE(Fellow().pendingSoulStarEffects.empty());
        EXPECT_TRUE(savedFellow().pendingSoulStarEffects.empty()) << "the tap waited for the write";
    }
    EXPECT_EQ(Entries(savedFellow().pendingSoulStarEffects), Entries(Fellow().pendingSoulStarEffects));

    const Pair chosen = Entries(Fellow().pendingSoulStarEffects);
    HeldSaveThread held(host);
    const Outcome kept = driver.Run("tap KeepNew");
    ASSERT_TRUE(kept) << kept.message;
    EXPECT_FALSE(savedFellow().pendingSoulStarEffects.empty()) << "the tap waited for the write";
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        held.Release();
    });
    Game::Root().OnQuit();
    const GameState quit = saved();
    release.join();
    EXPECT_TRUE(quit.FindFellow("fellow_luqingya")->pendingSoulStarEffects.empty());
    EXPECT_EQ(Entries(quit.FindFellow("fellow_luqingya")->soulStarEffects), chosen);
    EXPECT_EQ(quit.lastExitUtcTicks, Game::State().lastExitUtcTicks);
}

}  // namespace
