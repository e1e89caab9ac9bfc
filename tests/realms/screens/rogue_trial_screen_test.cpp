/*
 * Plays the trial screen through scripts and reads back its texts, costs and button states. A test
 * enters the game, fixes clears and stamina, opens a domain by way of the map, then alternates
 * `set` lines on secretRogueRun with checks. The screen's node is looked up anew for every
 * reading, so a check sees what the last script left. The state carries over inside a test: later
 * steps build on the stages, buffs and stamina set before them.
 */
#include <gmock/gmock.h>

#include "core/tables/game_configs.h"
#include "engine/ui.h"
#include "modes/realms/screens/secret_rogue_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"
#include "ui/shell/game_screen.h"

using testing::HasSubstr;

namespace {

/// The fifth tier, whose stages cost 3 stamina each, far beyond a new player.
class RogueTrialScreen : public PlayedGame {
protected:
    // The domain counts from zero, so Open(4) taps the card of the fifth tier. The game must have
    // been entered and enough main stages cleared beforehand, or that card cannot be used.
    void Open(int domain) {
        Play(fmt::format(R"(tap 游历
                            tap MainMap/SecretRealm
                            tap 秘境总览/ContentFrame/Tab1
                            tap Domain{}/Card)",
                         domain));
    }

    Node& Window() { return The<SecretRogueModule>().GetNode(); }
    bool Pressable(std::string_view button) { return Window().FindDeep(button)->Get<Button>()->Interactable(); }
    // The text comes back with its colour tags, which lets the tests tell a sufficient amount from
    // a short one.
    std::string Cost() { return Window().FindDeep("Cost")->Get<Text>()->GetText(); }
    ScreenReading Screen() { return ScreenReading(Window()); }
};

// The run counts stages from zero and the labels from one. With rewardedStages [0,2] and stage 2,
// the first stage is paid, the second is won without pay, and the third is being fought again for
// nothing.
TEST_F(RogueTrialScreen, AStageWaitsForItsStaminaAndALostOneCanBeTriedAgain) {
    Play("enter \n set mainStageClears 40 \n set stamina 2");
    Open(4);
    EXPECT_FALSE(Pressable("Challenge"));
    EXPECT_FALSE(Pressable("Reset")) << "nothing is locked yet";
    // With 2 of 3 stamina the owned figure is red; at exactly 3 it turns green and the button
    // opens.
    EXPECT_EQ(Cost(), "<color=#000000>消耗：真元（</color><color=#a32d2d>2</color><color=#000000>/3）</color>");
    Play("set stamina 3");
    EXPECT_TRUE(Pressable("Challenge"));
    EXPECT_THAT(Cost(), HasSubstr("<color=#3b6d11>3</color>"));

    Play("tap 锁定并挑战");
    EXPECT_FALSE(Pressable("Challenge")) << "a battle is under way";
    EXPECT_FALSE(Pressable("Reset"));
    // The loss gives nothing back: the 3 stamina paid at the start leave 0.
    Play(R"(tap BattleTop/Skip
            waitfor 战斗回合
            wait 0.3
            tap BattleResultPanel/Card/Confirm
            see 第 1 关　挑战失败，可重试
            see 第5域　进度 0/10　当前关可重试
            expect stamina 0)");
    // The stage may be retried, but a retry needs stamina too, so the button stays shut at 0.
    EXPECT_FALSE(Pressable("Challenge"));
    EXPECT_TRUE(Pressable("Reset"));

    // Further on, with the first and third stages paid.
    Play(R"(set secretRogueRun.failed false
            set secretRogueRun.rewardedStages [0,2]
            set secretRogueRun.stage 2
            see 第 1 关　已通关领奖
            see 第 2 关　已通关无奖励
            see 第 3 关　当前重挑战，无奖励
            set secretRogueRun.completed true
            see 第 3 关　已领奖，可重打
            see 第 4 关　敌阵已生成)");
}

TEST_F(RogueTrialScreen, ABuffChoiceCostsNothingAndHidesTheCounterUntilTaken) {
    Play("enter \n set mainStageClears 40 \n set stamina 0");
    Open(4);
    EXPECT_EQ(Screen().TextOf("Title"), "太初幻境·茧梦幻境");
    EXPECT_EQ(Screen().TextOf("Status"), "第5域　尚未锁定");
    EXPECT_EQ(Screen().TextOf("Detail"), "今日敌阵：十关已生成　奖励：首次通关关卡发放");
    EXPECT_EQ(Screen().TextOf("Build"), "临时构筑：尚未取得");
    EXPECT_EQ(Screen().LabelOf("Challenge"), "锁定并挑战");
    EXPECT_EQ(Screen().TextOf("Stage0/Label"), "第 1 关　当前可挑战");
    EXPECT_EQ(Screen().TextOf("Stage9/Label"), "第 10 关　敌阵已生成");

    // Tier 4 and stage 1 read as the fifth domain with one stage won, so the second row is the one
    // waiting. Two buffs are offered, hence two choice buttons and no third.
    Play(R"(set secretRogueRun.selectedTier 4
            set secretRogueRun.active true
            set secretRogueRun.stage 1
            set secretRogueRun.buffs ["rogue_anchor_stone"]
            set secretRogueRun.awaitingChoice true
            set secretRogueRun.offeredBuffs ["rogue_blood_jade","rogue_sunk_boats"])");
    EXPECT_EQ(Screen().ReadOf("Build"), "临时构筑：泰山石敢当");
    EXPECT_EQ(Screen().TextOf("Status"), "第5域　进度 1/10");
    EXPECT_EQ(Screen().TextOf("Stage1/Label"), "第 2 关　等待选择构筑");
    EXPECT_EQ(Cost(), "选择构筑：无消耗");
    EXPECT_EQ(Screen().LabelOf("Challenge"), "选择临时构筑");
    EXPECT_TRUE(Pressable("Challenge")) << "a choice needs no stamina";
    EXPECT_TRUE(Screen().Shown("Choice1"));
    EXPECT_FALSE(Screen().Shown("Choice2"));
    const auto& configs = Game::Configs();
    EXPECT_EQ(Screen().ReadOf("Choice0/Label"),
              "临时法宝·血沁古玉\n" + configs.SecretRogueBuff("rogue_blood_jade")->description);
    EXPECT_EQ(Screen().ReadOf("Choice1/Label"),
              "临时祝福·破釜\n" + configs.SecretRogueBuff("rogue_sunk_boats")->description);

    // Taking a buff ends the wait, and the stage's price applies again: at 0 stamina the challenge
    // shuts.
    Play("tap Choice0");
    EXPECT_THAT(Screen().ReadOf("Build"), testing::StartsWith("临时构筑：泰山石敢当、血沁古玉\n当前关针对："));
    EXPECT_EQ(Screen().LabelOf("Challenge"), "挑战");
    EXPECT_FALSE(Pressable("Challenge"));
    EXPECT_FALSE(Screen().Shown("Choice0"));

    Play("set secretRogueRun.completed true");
    EXPECT_EQ(Screen().TextOf("Status"), "第5域　今日已通关");
    EXPECT_EQ(Screen().ReadOf("Build"), "临时构筑：泰山石敢当、血沁古玉");
    EXPECT_EQ(Cost(), "今日挑战已完成");
    EXPECT_EQ(Screen().LabelOf("Challenge"), "今日已通关");
    // Plenty of stamina shows that the finished day, not a shortage, keeps the challenge shut.
    Play("set stamina 90");
    EXPECT_FALSE(Pressable("Challenge"));
    EXPECT_TRUE(Pressable("Reset"));
    Play("expect secretRogueRun.buffs [\"rogue_anchor_stone\",\"rogue_blood_jade\"]");
}

}  // namespace
