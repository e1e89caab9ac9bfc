#include <gtest/gtest.h>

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

TEST(SoulStarRefinement, TheRollIsOnDiskBeforeItIsShown) {
    // In the window a change is written on the save's own thread. A roll is written at once, as one that quitting
    // could still undo might be drawn again and again.
    Driver driver;
    const Outcome ready = driver.Run(kToTheCost);
    ASSERT_TRUE(ready) << ready.message;
    std::optional<GameState> saved;
    {
        const HeldSaveThread held(driver.Session().GetHost());
        const Outcome rolled = driver.Run("tap 确认消耗");
        ASSERT_TRUE(rolled) << rolled.message;
        saved = SaveEnvelope::Open(driver.Session().GetHost().ReadFile(Game::Root().Saves().MainPath())).state;
    }
    ASSERT_TRUE(saved);
    EXPECT_FALSE(Fellow().pendingSoulStarEffects.empty());
    EXPECT_EQ(Entries(saved->FindFellow("fellow_luqingya")->pendingSoulStarEffects),
              Entries(Fellow().pendingSoulStarEffects));
}

}  // namespace
