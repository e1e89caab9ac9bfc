#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "drive/driver.h"
#include "ui/shell/game_screen.h"

namespace {

using Pair = std::vector<std::pair<std::string, int>>;

Pair Entries(const std::vector<FellowSoulStarEffect>& effects) {
    Pair entries;
    for (const auto& [effect, value] : effects) entries.emplace_back(effect, value);
    return entries;
}

const FellowState& Fellow() { return *Game::State().FindFellow("fellow_luqingya"); }

TEST(SoulStarRefinement, ThePairChosenAfterARestartIsTheOneRolledBeforeIt) {
    Driver driver;
    const Outcome rolled = driver.Run(R"(
        enter
        set fellows [{"id":"fellow_luqingya","acquired":true,"stars":8,"shards":500}]
        tap 导航_灵契
        tap RosterScroll/Content/Card0
        tap GrowthTab1
        tap StarUp
        tap 开始洗炼
        tap 确认消耗
    )");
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

}  // namespace
