#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/scene/node.h"
#include "modes/adventure/rules/adventure_map_service.h"
#include "support/running_game.h"
#include "ui/red_dots/red_dot_rule_service.h"

namespace {

class RedDots : public testing::Test {
protected:
    bool Lit(RedDotKey key, int argument = -1) {
        return RedDotRuleService::IsActive(key, state, game.Configs(), argument);
    }

    void ClearRegion(int region) {
        for (const auto* stage : AdventureMapService::Stages(game.Configs(), region)) {
            state.completedEncounters.push_back(stage->id);
        }
        state.currentRegion = region;
    }

    RunningGame game;
    GameState& state = game.State();
};

TEST_F(RedDots, TheRoadIsLitWhileThereIsSomewhereToGo) {
    state.stamina = 1;
    EXPECT_FALSE(Lit(RedDotKey::AdventureChallenge));
    state.stamina = 2;
    EXPECT_TRUE(Lit(RedDotKey::AdventureChallenge));
    EXPECT_FALSE(Lit(RedDotKey::AdventureNextRegion));

    ClearRegion(0);
    EXPECT_FALSE(Lit(RedDotKey::AdventureChallenge));
    EXPECT_TRUE(Lit(RedDotKey::AdventureNextRegion));
    ClearRegion(AdventureMapService::LastRegion(game.Configs()));
    EXPECT_FALSE(Lit(RedDotKey::AdventureNextRegion));
}

TEST_F(RedDots, AFacilityNeedsItsWholeCost) {
    state.furnaceLevel = 3;
    for (const auto& [stones, ore, lit] : {std::tuple{5400, 8, true}, {5399, 8, false}, {5400, 7, false}}) {
        state.spiritStones = stones;
        state.ore = ore;
        EXPECT_EQ(Lit(RedDotKey::CaveUpgrade, 2), lit) << stones << " " << ore;
    }
    EXPECT_FALSE(Lit(RedDotKey::CaveUpgrade));
}

TEST_F(RedDots, AClaimedTaskGoesDark) {
    state.dailyAdventureProgress = 999;
    EXPECT_TRUE(Lit(RedDotKey::DailyTask, 1));
    EXPECT_FALSE(Lit(RedDotKey::DailyTask));
    state.dailyClaimMask = 0b010;
    EXPECT_FALSE(Lit(RedDotKey::DailyTask, 1));
}

TEST(RedDotsOfFellows, ABeastGrowsOnPillsNotOnEssence) {
    GameConfigs configs = SmallConfigs();
    auto& beast = configs.Fellows.emplace_back();
    beast.id = "fox";
    beast.type = "灵兽";
    GameState state = NewState();
    state.inventory.clear();
    state.companionEssence = 100'000;
    FellowState fellow;
    fellow.id = "fox";
    fellow.acquired = true;

    EXPECT_FALSE(RedDotRuleService::CanGrowFellow(state, configs, fellow));
    beast.type = "器灵";
    EXPECT_TRUE(RedDotRuleService::CanGrowFellow(state, configs, fellow));
}

TEST(RedDotsOnScreen, ADotLeadsToItsRewardObeysTheSwitchAndGoesOnceClaimed) {
    Driver driver;
    const auto dotAfter = [&](std::string_view script, const std::string& button) {
        const Outcome played = driver.Run(script);
        EXPECT_TRUE(played) << played.message;
        const Node* dot = driver.Session().GetScene().Root().Find("主界面/" + button + "/RedDot");
        EXPECT_NE(dot, nullptr) << button;
        return dot && dot->IsShown();
    };
    const std::string signIn = "模块容器/日课/DailyPage/DailyHeader/SignIn";

    EXPECT_TRUE(dotAfter("enter", "全局顶栏/Daily"));
    EXPECT_TRUE(dotAfter("tap 全局顶栏/Daily", signIn));
    EXPECT_FALSE(dotAfter("tap 全局顶栏/Settings \n tap RedDots", signIn));
    EXPECT_TRUE(dotAfter("tap RedDots \n tap 全局设置窗口/Card/Close", signIn));
    EXPECT_FALSE(dotAfter("tap SignIn", signIn));
}

}  // namespace
