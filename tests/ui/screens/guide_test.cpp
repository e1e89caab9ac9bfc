#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/hands.h"
#include "modes/adventure/rules/cave_economy.h"
#include "support/running_game.h"
#include "ui/guide/guide_action_service.h"

namespace {

TEST(GuideActions, StonesAreGrantedOnceButTopUpsRepeat) {
    GameState state = NewState();
    const GuideConfig battle{.targetPath = "Map/Challenge", .condition = "battle_win"};
    state.stamina = 0;
    EXPECT_TRUE(GuideActionService::PrepareStep(state, SmallConfigs(), battle, 0));
    EXPECT_FALSE(GuideActionService::PrepareStep(state, SmallConfigs(), battle, 0));
    state.stamina = 1;
    EXPECT_TRUE(GuideActionService::PrepareStep(state, SmallConfigs(), battle, 0));
    EXPECT_EQ(state.stamina, 2);
    EXPECT_EQ(state.spiritStones, 800);
}

TEST(GuideActions, TheCaveIsFilledWithAnHoursIncomeOnce) {
    RunningGame game;
    const GuideConfig income{.condition = "cave_collected"};
    EXPECT_TRUE(GuideActionService::PrepareStep(game.State(), game.Configs(), income, game.host.utc));
    EXPECT_EQ(game.State().stoneLastCollectUtcTicks, game.host.utc - Hours(1));
    EXPECT_FALSE(GuideActionService::PrepareStep(game.State(), game.Configs(), income, game.host.utc + Hours(5)));
}

/// The game with a guide of these rows.
Driver GuidedBy(const std::string& rows) {
    return Driver({.arrange = [rows](TestHost& host) {
        host.resources["Veyrhold/Configs/guide.csv"] =
            "step,title,body,module,targetPath,condition,mode,advance,scope\n" + rows;
    }});
}

void Play(Driver& driver, std::string_view script) {
    const Outcome played = driver.Run(script);
    ASSERT_TRUE(played) << played.message;
}

TEST(Guide, AStrongStepLetsOnlyItsTargetThroughAndMetStepsArePassed) {
    Driver driver = GuidedBy(
        "0,看日课,,,全局顶栏/Daily,,strong,click,global\n"
        "1,已做过,,,全局顶栏/Naji,panel_日课,strong,condition,global\n"
        "2,去吧,,,,,info,click,panel\n");
    Play(driver, "login \n see 看日课");
    EXPECT_FALSE(Hands::TryTap(driver.Session(), "游历"));
    Play(driver, "tap 全局顶栏/Daily \n wait 0.2 \n see 3/3 \n tap 完成指引 \n see 问道指引完成 \n expect guideStep 3");
}

TEST(Guide, AWindowOverTheTargetHoldsTheMaskBackUntilItIsClosed) {
    Driver driver = GuidedBy(
        "0,看设置,,,全局顶栏/Settings,,strong,click,global\n"
        "1,看日课,,,全局顶栏/Daily,,strong,click,global\n");
    Play(driver, "login \n tap 全局顶栏/Settings \n wait 0.5 \n not 看日课 \n tap 全局设置窗口/Card/Close");
    Play(driver, "waitfor 看日课 \n tap 全局顶栏/Daily \n wait 0.2 \n expect guideStep 2");
}

TEST(Guide, AStepWhoseTargetIsLostCanStillBeSkipped) {
    Driver driver = GuidedBy("0,迷途,,游历,Nowhere,,strong,click,panel\n");
    Play(driver, "login \n wait 5 \n not 跳过指引 \n wait 6 \n tap 跳过指引 \n expect guideStep 1");
}

}  // namespace
