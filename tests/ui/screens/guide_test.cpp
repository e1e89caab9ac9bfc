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
Driver GuidedBy(const std::string& rows,
                const std::string& header = "step,title,body,module,targetPath,condition,mode,advance,scope") {
    return Driver({.arrange = [rows, header](TestHost& host) {
        host.resources["Veyrhold/Configs/guide.csv"] = header + "\n" + rows;
    }});
}

/// With the name of what to do, which the tip shows after "目标：".
Driver GuidedWithTargetsBy(const std::string& rows) {
    return GuidedBy(rows, "step,title,body,target,module,targetPath,condition,mode,advance,scope");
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

TEST(Guide, TheLoneSkipButtonStandsAsideWhileABattleIsShown) {
    Driver driver = GuidedBy("0,迷途,,游历,Nowhere,,strong,click,panel\n");
    Play(driver, "login \n wait 11 \n see 跳过指引 \n tap 游历/Challenge \n wait 0.3 \n not 跳过指引");
    Play(driver, "tap BattleTop/Skip \n wait 2 \n tap BattleResultPanel/Card/Confirm \n wait 0.2 \n see 跳过指引");
}

TEST(Guide, AfterARestartItPointsTheWayBackIntoTheWindowOrTabThatHoldsTheTarget) {
    const struct {
        std::string rows;
        std::string script;
    } cases[] = {
        {"0,去养成,,打开养成,修炼,GrowthEntry,,strong,click,panel\n"
         "1,挑一门,,选择功法,,修行养成窗口/Panel/Categories/Category5,,strong,click,global\n",
         "waitfor 目标：打开养成 \n tap GrowthEntry \n waitfor 目标：选择功法 \n restart 60 \n login \n waitfor "
         "目标：打开养成 \n"
         "waitfor 目标：打开养成 \n tap GrowthEntry \n waitfor 目标：选择功法 \n not 目标：打开养成 \n tap Category5"},
        {"0,看契缘,,打开契缘,阵容,Tab1,,strong,click,panel\n"
         "1,写名字,,单次契缘,阵容,RecruitPage/Single,,strong,click,panel\n",
         "waitfor 目标：打开契缘 \n tap 阵容/Tab1 \n waitfor 目标：单次契缘 \n restart 60 \n login \n waitfor "
         "目标：打开契缘 \n"
         "tap 阵容/Tab1 \n waitfor 目标：单次契缘 \n tap RecruitPage/Single"},
    };
    for (const auto& [rows, script] : cases) {
        Driver driver = GuidedWithTargetsBy(rows);
        Play(driver, "login \n" + script + "\n wait 0.2 \n expect guideStep 2");
    }
}

TEST(Guide, TheBreakthroughStepWaitsForTheRealmToRiseAndCannotBeWavedThrough) {
    Driver driver = GuidedWithTargetsBy(
        "0,突破,,突破境界,修炼,Breakthrough,realm_breakthrough,strong,condition,panel\n"
        "1,之后,,,,,info,click,panel\n");
    Play(driver,
         "login \n waitfor 目标：突破境界 \n not 知道了 \n set cultivation 0 \n tap 修炼/Breakthrough \n wait 0.3");
    Play(driver, "expect realmStage 0 \n expect guideStep 0 \n see 目标：突破境界");
    Play(driver,
         "set cultivation 60 \n tap 修炼/Breakthrough \n wait 0.3 \n expect realmStage 1 \n expect guideStep 1");
}

TEST(GuideActions, TheFirstBreakthroughIsToldByTheRealm) {
    GameState state = NewState();
    EXPECT_FALSE(GuideActionService::IsComplete(state, "realm_breakthrough"));
    state.realmStage = 1;
    EXPECT_TRUE(GuideActionService::IsComplete(state, "realm_breakthrough"));
    state.realmStage = 0;
    state.realmIndex = 1;
    EXPECT_TRUE(GuideActionService::IsComplete(state, "realm_breakthrough"));
}

TEST(Guide, AStepOnAnotherPanelIsNoWayBack) {
    Driver driver = GuidedWithTargetsBy(
        "0,去修炼,,打开养成,修炼,GrowthEntry,,strong,click,panel\n"
        "1,迷途,,无处,游历,Nowhere,,strong,click,panel\n");
    Play(driver,
         "login \n waitfor 目标：打开养成 \n tap GrowthEntry \n wait 3 \n not 目标：打开养成 \n expect guideStep 1");
}

// The skip pill sits in the tip's own row of buttons, so it covers nothing that the tip leaves to be read, whether the
// tip lies below a hole at the top or above one at the foot, with "知道了" or without.
TEST(Guide, TheSkipPillStaysInsideTheTipAndOffItsText) {
    const char* steps[] = {
        "0,看日课,很长很长的一段话，一直写到提示的最右边再折到下一行，看看它会不会和按钮相叠。,,"
        "全局顶栏/Daily,,strong,click,global\n",
        "0,去修炼,修为攒满便可突破。,,底部导航/导航_修炼,,soft,click,global\n"};
    for (const char* rows : steps) {
        SCOPED_TRACE(rows);
        Driver driver = GuidedBy(rows);
        Play(driver, "login \n wait 0.5 \n see 跳过指引");
        const Node& layer = *driver.Session().GetScene().Root().Find("主界面/新手引导/FocusLayer");
        const Rect tip = layer.Find("TipPanel")->RectIn(layer);
        const Rect text = layer.Find("TipPanel/Text")->RectIn(layer);
        const Rect skip = layer.Find("SkipGuide")->RectIn(layer);
        EXPECT_EQ(tip.Intersection(skip), skip);
        EXPECT_FALSE(text.Overlaps(skip));
        if (const Node* next = layer.Find("TipPanel/Next"); next->IsShown()) {
            EXPECT_FALSE(next->RectIn(layer).Overlaps(skip));
        }
    }
}

}  // namespace
