/*
 * Plays the adventure's screens through short scripts that tap buttons, set fields of the game's
 * state and look for text on display, then checks the widgets themselves. Setting a field brings a
 * situation about without playing up to it, and the open screen is expected to follow. The figures
 * come from the game's real tables, so a change of balance there can call for new numbers here. In
 * a raw string \n remains two characters and belongs to the text sought, while in an ordinary
 * string it ends a command.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "engine/ui.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

class AdventureScreens : public PlayedGame {
protected:
    /// The first node below the root whose path ends in `path`.
    Node& At(std::string_view path) {
        // The added slash makes the match start at a whole node name: "Row1/Claim" cannot be met
        // by "OtherRow1/Claim". A short path may fit several nodes, and then the first in tree
        // order wins, so tests add parent names where it matters.
        Node* found = Below(driver.Session().GetScene().Root(), '/' + std::string(path));
        if (!found) throw std::runtime_error(fmt::format("nothing at {}", path));
        return *found;
    }
    // Tells whether the button accepts presses, not whether it is shown; a node's visibility is
    // asked through IsActive instead.
    bool Pressable(std::string_view button) { return At(button).Get<Button>()->Interactable(); }
    std::string Label(std::string_view button) { return At(button).Get<Button>()->Label()->PlainText(); }
    std::string StageLabel(int stage) {
        return At(fmt::format("MainMap/Stage{}/Sign/Label", stage)).Get<Text>()->PlainText();
    }
    bool Dotted(std::string_view button) { return At(std::string(button) + "/RedDot").IsActive(); }

private:
    // Depth first, testing a child before its descendants. The starting node itself is not tested,
    // and null means that nothing below it fits.
    static Node* Below(Node& node, const std::string& path) {
        for (Node* child : node.Children()) {
            if (('/' + child->Path()).ends_with(path)) return child;
            if (Node* found = Below(*child, path)) return found;
        }
        return nullptr;
    }
};

TEST_F(AdventureScreens, TheRegionButtonsStopAtTheEnds) {
    Play("enter \n see 青岚谷 · 晨雾 \n see \"当前阵力 \" \n see \"　有效战力 \" \n see 敌方五行：木×1　推荐克制：");
    EXPECT_FALSE(Pressable("游历/Previous")) << "the first region";
    EXPECT_TRUE(Pressable("游历/Next")) << "pressed, it says why the next region is locked";
    EXPECT_EQ(Label("游历/Next"), "下一域");
    EXPECT_EQ(Label("MainMap/Tower"), "问道塔\n未解锁·主线4关");
    // The refusal stays in the result line once its toast is gone.
    Play("tap 游历/Next \n settle \n see 下一域「落霞山」尚未解锁：需先通关「青岚谷」全部主线（0/5）");
    // Setting the region directly skips the unlock rule that has just refused the move.
    Play("set currentRegion 1 \n see 落霞山 · 晚晴");
    EXPECT_TRUE(Pressable("游历/Previous"));
    // Regions count from 0, so 29 is the thirtieth and last.
    Play("set currentRegion 29 \n see 关卡进度 0/5   ·   地域进度 30/30");
    EXPECT_TRUE(Pressable("游历/Previous"));
    EXPECT_FALSE(Pressable("游历/Next")) << "the last region";
}

TEST_F(AdventureScreens, AClearedStageOffersItsSweepsAndSaysSoWhileStaminaLasts) {
    // Ample stamina leaves the missing first clear as the reason for the disabled sweeps.
    Play("enter \n set stamina 20 \n see 敌方五行： \n not 已开放扫荡");
    EXPECT_FALSE(Pressable("SweepOne"));
    EXPECT_FALSE(Pressable("SweepFive"));

    // The number before 150 is the stage's place in the mainline, not a count of clears: the
    // eleventh region's second stage reads 52/150 with a single stage cleared.
    Play(R"(set completedEncounters ["enc_01_fox"]
            see "主线进度 1/150 · 赤尾灵狐"
            see " · 已开放扫荡")");
    EXPECT_TRUE(Pressable("SweepOne"));
    EXPECT_TRUE(Pressable("SweepFive"));
    Play("set stamina 1");
    EXPECT_FALSE(Pressable("SweepOne")) << "a sweep costs 2";
    EXPECT_FALSE(Pressable("SweepFive"));
    // Two stamina are exactly one sweep. The button for five asks no more than that either: tapped
    // with 3 stamina further down, it makes one sweep and says so.
    Play("set stamina 2");
    EXPECT_TRUE(Pressable("SweepOne"));

    // Five sweeps paid in full, then five asked for with stamina for one.
    Play(R"(set stamina 10
            tap SweepFive
            waitfor "赤尾灵狐 × 5"
            see 扫荡结算
            not 仅完成
            see 消耗真元 10，奖励已实时入账。今日扫荡 5 次，完整收益。
            tap SweepResultPanel/Card/Confirm
            set stamina 3
            tap SweepFive
            waitfor "赤尾灵狐 × 1"
            see 扫荡结算 · 真元不足，仅完成1次
            tap SweepResultPanel/Card/Confirm
            expect stamina 1)");
}

TEST_F(AdventureScreens, StaminaExactlyAtTheCostChallengesAndOneShortOnlyPractises) {
    Play(R"(enter
            set currentRegion 10
            set stamina 2
            see 挑战消耗：2 真元
            not 真元不足)");
    EXPECT_EQ(Label("游历/Challenge"), "挑战");
    // One short of the cost, the same button offers practice instead of going dead, and the cost
    // line gives way to the explanation.
    Play(R"(set stamina 1
            see 真元不足：可进行阵法推演（无消耗）
            see 真元不足：可进行阵法推演，每日前三次胜利有练阵奖励，不推进主线。
            not 挑战消耗)");
    EXPECT_EQ(Label("游历/Challenge"), "推演");
    EXPECT_TRUE(Pressable("游历/Challenge")) << "practice is free";
}

TEST_F(AdventureScreens, OnlyAWonBattleMovesTheSelectionOn) {
    // The first stage of the eleventh region is cleared, and far beyond a new player.
    Play(R"(enter
            set completedEncounters ["enc_11_yaksha"]
            set currentRegion 10
            set stamina 20
            see "主线进度 52/150 · 砗磲力士"
            tap Stage0
            see "主线进度 51/150 · 巡海夜叉"
            see 挑战消耗：2 真元
            tap 游历/Challenge
            tap BattleTop/Skip
            waitfor 战斗失败
            tap BattleResultPanel/Card/Confirm
            see "主线进度 51/150 · 巡海夜叉"
            expect stamina 18)");
    // Node names count from 0 and the labels from 1. Clearing Stage0 opens Stage1, and Stage2 has
    // to wait for Stage1. The lost rematch cost the full 2 stamina, 20 down to 18, and left the
    // selection where it was.
    EXPECT_EQ(StageLabel(0), "第1关 · 巡海夜叉\n已通关");
    EXPECT_EQ(StageLabel(1), "第2关 · 砗磲力士\n可挑战");
    EXPECT_EQ(StageLabel(2), "第3关 · 泣珠鲛人\n未解锁");
    EXPECT_TRUE(Pressable("MainMap/Stage1"));
    EXPECT_FALSE(Pressable("MainMap/Stage2"));
    EXPECT_TRUE(At("MainMap/Stage0/Selected").IsActive());
    EXPECT_FALSE(At("MainMap/Stage1/Selected").IsActive());
    // A lost first attempt gives one stamina back.
    Play(R"(tap Stage1
            tap 游历/Challenge
            tap BattleTop/Skip
            waitfor "首通战败，真元已返还 1"
            tap BattleResultPanel/Card/Confirm
            see "主线进度 52/150 · 砗磲力士"
            expect stamina 17
            tap Stage0)");

    // Stage0 was selected again just before, so this is the same rematch as the first, now won
    // through overwhelming attack and health. The selection moves to Stage1 even though the stage
    // had been cleared already.
    Play(R"(set attack 500000
            set maxHp 5000000
            set hp 5000000
            tap 游历/Challenge
            tap BattleTop/Skip
            waitfor 战斗胜利
            tap BattleResultPanel/Card/Confirm
            see "主线进度 52/150 · 砗磲力士")");
}

TEST_F(AdventureScreens, ADailyTaskIsClaimedOnceItsProgressIsReached) {
    // Five adventures against a target of 3 must read 3 / 3, since progress is capped for display.
    // The one finished task gives 30 points before its reward is claimed; three tasks and the
    // sign-in add up to the 100.
    Play(R"(enter
            set dailyAdventureProgress 5
            tap 全局顶栏/Daily
            see "第 1 日 · 初入山门"
            see 今日签语：路远不怕，先把鞋穿好。
            see "静修日课 · 静坐吐纳12周天"
            see 奖励：修为 200、灵草 4
            see "今日活跃 30/100 · 完成日课可得30点，签到可得10点"
            see "进度 0 / 12"
            not "进度 0 / 12 · 已完成"
            see "进度 3 / 3 · 已完成"
            not "进度 5 / 3")");
    EXPECT_FALSE(Pressable("Task0/Claim"));
    EXPECT_EQ(Label("Task0/Claim"), "进行中");
    EXPECT_TRUE(Pressable("Task1/Claim"));
    EXPECT_EQ(Label("Task1/Claim"), "领取");
    Play("tap Task1/Claim \n see 领取日课奖励：");
    EXPECT_FALSE(Pressable("Task1/Claim"));
    EXPECT_EQ(Label("Task1/Claim"), "已领取");

    // The chest for 30 points is ready, the one for 60 is not.
    EXPECT_TRUE(Pressable("Chest0"));
    EXPECT_EQ(Label("Chest0"), "30 活跃\n灵石 500\n契缘符 3");
    EXPECT_FALSE(Pressable("Chest1"));
    EXPECT_EQ(Label("Chest1"), "60 活跃\n灵草 10\n丹药 2");
    Play("tap Chest0");
    EXPECT_FALSE(Pressable("Chest0"));
    EXPECT_EQ(Label("Chest0"), "已领取");
}

TEST_F(AdventureScreens, AReadyGoalComesFirstWithItsDot) {
    // Counted from the tables, so that adding an achievement does not break the texts below.
    const int achievements = CountIf(Game::Configs().Progressions,
                                     [](const ProgressionConfig& entry) { return entry.group == "achievement"; });
    // The two texts put together at run time are owned strings, because a string_view would
    // outlive the temporary it points to. "ready" follows a "see " in the script and brings its
    // further commands along after line breaks.
    const struct {
        std::string_view tab, page, arrange;
        std::string ready;
        std::string_view unfinishedLabel;
        std::string claimedSummary;
    } groups[] = {
        // The week begins on the Monday the game starts on.
        {"日课/Tab1", "WeeklyPage", "set weeklyCultivation 15000",
         "【修行】蒲团生温 \n see 奖励：修为 6000、灵草 20 \n see 本周吐纳一万二千周天。  12000/12000", "未完成",
         "本周修行总览：吐纳 15000 周天 · 历练 0 次 · 养成 0 次\\n周一重置，距下次重置约 7 "
         "天。已领取的长期成就不会重置。"},
        // A claimed achievement is still counted as reached.
        {"日课/Tab2", "AchievementPage", "set realmIndex 1",
         fmt::format("【修行】一缕入怀 \n see 踏入炼气境。  1/1 \n see 问道成就 0/{} 已领取 · 1 项已达成",
                     achievements),
         "未达成",
         fmt::format("问道成就 1/{} 已领取 · 1 项已达成\\n成就永久累计，覆盖修行、历练、收集、游历、秘境、尘缘与坊市。",
                     achievements)},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.page);
        Play(fmt::format("enter \n {} \n tap 全局顶栏/Daily \n tap {} \n see {}", group.arrange, group.tab,
                         group.ready));
        const std::string ready = fmt::format("{}/Row0/Claim", group.page);
        const std::string unfinished = fmt::format("{}/Row1/Claim", group.page);
        EXPECT_TRUE(Pressable(ready));
        EXPECT_EQ(Label(ready), "领取");
        EXPECT_TRUE(Dotted(ready));
        EXPECT_FALSE(Pressable(unfinished));
        EXPECT_EQ(Label(unfinished), group.unfinishedLabel);
        EXPECT_FALSE(Dotted(unfinished));

        // Claimed, it goes to the end of the list.
        Play(fmt::format("tap {} \n see {}", ready, group.claimedSummary));
        // The same path now means a different goal: the claimed one has moved to the end and the
        // first unfinished one fills Row0. Hence the other label, and no dot.
        EXPECT_EQ(Label(ready), group.unfinishedLabel);
        EXPECT_FALSE(Dotted(ready));
        Play("tap 全局顶栏/Daily");
    }
}

TEST_F(AdventureScreens, TheWeeklyGoalsTurnThreeToAPage) {
    Play("enter \n tap 全局顶栏/Daily \n tap 日课/Tab1 \n see 1 / 3");
    EXPECT_FALSE(Pressable("WeeklyPage/Pager/Previous"));
    EXPECT_TRUE(Pressable("WeeklyPage/Pager/Next"));
    Play("tap WeeklyPage/Pager/Next \n tap WeeklyPage/Pager/Next \n see 3 / 3");
    EXPECT_TRUE(Pressable("WeeklyPage/Pager/Previous"));
    EXPECT_FALSE(Pressable("WeeklyPage/Pager/Next"));
    // Eight goals: the last page shows two.
    EXPECT_TRUE(At("WeeklyPage/Row1").IsActive());
    // Eight goals at three a page make pages of 3, 3 and 2. The spare row is hidden but still in
    // the tree; were it removed, At would throw here.
    EXPECT_FALSE(At("WeeklyPage/Row2").IsActive());
}

TEST_F(AdventureScreens, CollectingWaitsForAnythingReadyFateTokensAlone) {
    Play("enter \n tap 导航_洞府 \n see 等级 1阶");
    const Ticks now = GameClock::CurrentUtc();
    // A collect time of 0 means that production has not begun, so stones and herbs stay at 0
    // however late it is. The tokens have begun, but only just. Nothing is ready, and the button
    // stays off.
    Play(fmt::format(R"(set stoneLastCollectUtcTicks 0
                        set fieldLastCollectUtcTicks 0
                        set fateTokenLastCollectUtcTicks {}
                        see "灵脉收益：待收 0 / "
                        see "契缘符待收：0 / 80 枚"
                        see "灵田待收：0 / 12 株"
                        see "产出速度：每小时 ")",
                     now));
    EXPECT_FALSE(Pressable("Production/Collect"));
    // Half an hour at one token per six minutes gives 5. They alone must be enough to enable
    // collecting.
    Play(fmt::format("set fateTokenLastCollectUtcTicks {} \n see \"契缘符待收：5 / 80 枚\"", now - Minutes(30)));
    EXPECT_TRUE(Pressable("Production/Collect"));
}

TEST_F(AdventureScreens, TheTreasureMapsTiersStopAtTheEndsAndARunSaysWhenItsStepsAreSpent) {
    // 50 clears open the treasure map's entry, which asks for 8. Entering is free, so the stamina
    // still reads 20/24 once the run has begun.
    Play(R"(enter
            set mainStageClears 50
            set stamina 20
            tap MainMap/TreasureMap
            see 探宝寻踪
            see 樵夫的炭画　可以进入　真元 20/24
            see 免费进入 樵夫的炭画
            see 樵夫的炭画\n5×5｜行动 14｜寻龙印 2｜宝匣 1｜凶兽 1｜核心 5 真元\n可以进入)");
    EXPECT_FALSE(Pressable("Route/PreviousTier")) << "the first tier";
    EXPECT_TRUE(Pressable("Route/NextTier"));
    EXPECT_TRUE(Pressable("探宝窗口/ContentFrame/Enter"));
    // The second tier asks for a realm; the third, the second first.
    Play("tap 下一图 \n see 驼队的羊皮图　需要境界：金丹　真元 20/24");
    // A locked tier can still be looked at: the arrows go by position alone, while the enter
    // button is disabled and carries the reason as its label.
    EXPECT_TRUE(Pressable("Route/PreviousTier"));
    EXPECT_TRUE(Pressable("Route/NextTier"));
    EXPECT_FALSE(Pressable("探宝窗口/ContentFrame/Enter"));
    EXPECT_EQ(Label("探宝窗口/ContentFrame/Enter"), "需要境界：金丹");
    Play("tap 下一图 \n see 珀中山河图　请先解锁上一图阶");
    EXPECT_FALSE(Pressable("Route/NextTier")) << "the last tier";
    EXPECT_FALSE(Pressable("探宝窗口/ContentFrame/Enter"));

    Play(R"(tap 上一图
            tap 上一图
            tap 探宝窗口/ContentFrame/Enter
            see 凡·残图
            see 行走与折返免费；开启宝匣、挑战凶兽、夺取核心消耗真元。先收集寻龙印，再前往顶端。
            see 路线探索中　行动 14　真元 20/24
            see "　护符 0　气血 "
            set treasureMapRun.stepsLeft 0
            see 行动力耗尽　行动 0　真元
            not 路线探索中)");
    EXPECT_EQ(Label("探宝窗口/ContentFrame/Extract"), "携宝撤离并结算");
}

TEST_F(AdventureScreens, TheTowerIsOpenToTheNextFloorAndTheClearedOnes) {
    const std::string challenge = "问道塔窗口/ContentFrame/Challenge";
    Play("enter \n set mainStageClears 4 \n tap MainMap/Tower \n see 每日奖励：通关第1层后开放");
    EXPECT_TRUE(Pressable(challenge)) << "four first clears open the first floor";
    EXPECT_FALSE(Pressable("ResultPanel/DailyReward")) << "nothing to claim before the first floor";
    // Changed while the tower window is open, so the button has to be refreshed in place.
    Play("set mainStageClears 3");
    EXPECT_FALSE(Pressable(challenge)) << "the mainline first";

    // Name and formation are taken from the table, so this test does not depend on who guards the
    // floor. The table separates the members by "|", the screen by "、".
    const TowerFloorConfig* next = Game::Configs().TowerFloor(13);
    ASSERT_TRUE(next);
    // A page shows five floors. Floor 13 lies on page (13 - 1) / 5 + 1 = 3 of 30, in slot (13 - 1)
    // % 5 = 2, hence Floor2. Floor1 beside it is floor 12, the highest cleared.
    Play(fmt::format(R"(tap 问道塔窗口/ContentFrame/Close
                        set mainStageClears 20
                        set towerHighestFloor 12
                        tap MainMap/Tower
                        see "最高通关 第12层 / 150层    当前阵力 "
                        see 3/30
                        see "第13层 · {}"
                        see 敌方阵容：{}\n推荐阵力：
                        see 首通奖励\n灵石
                        not 首通奖励已领取
                        see "每日奖励 · 最高 12 层：灵石 +3400，契灵精魄 +5")",
                     next->name, ReplaceAll(next->formation, "|", "、")));
    EXPECT_TRUE(Pressable("问道塔窗口/ContentFrame/Floor2")) << "the next floor";
    EXPECT_FALSE(Pressable("问道塔窗口/ContentFrame/Floor3")) << "the one after it";
    EXPECT_TRUE(Pressable(challenge));

    // The highest floor cleared is fought again for nothing.
    Play(R"(tap 问道塔窗口/ContentFrame/Floor1
            see 首通奖励已领取\n重温不消耗真元，也不重复发放奖励。)");
    EXPECT_TRUE(Pressable(challenge));
    EXPECT_TRUE(At("问道塔窗口/ContentFrame/Floor1/Selected").IsActive());
    EXPECT_FALSE(At("问道塔窗口/ContentFrame/Floor2/Selected").IsActive());
    Play("tap DailyReward \n see \"每日奖励（今日已领取） · 最高 12 层：灵石 +3400，契灵精魄 +5\"");
    EXPECT_FALSE(Pressable("ResultPanel/DailyReward"));

    // A new page starts at its first floor.
    Play("tap 问道塔窗口/ContentFrame/Pager/Next \n see 4/30");
    // Page 4 starts with floor 16, far above the highest cleared one. It is selected all the same,
    // for choosing a floor does not require that it is open.
    EXPECT_TRUE(At("问道塔窗口/ContentFrame/Floor0/Selected").IsActive());
    EXPECT_FALSE(At("问道塔窗口/ContentFrame/Floor1/Selected").IsActive());

    // A boss floor names the mechanic that guards it.
    const TowerFloorConfig* boss = Game::Configs().TowerFloor(10);
    // The pointer is tested first, as the mechanic is read through it. An empty mechanic would
    // leave the last "see" below with a bare heading to find. Floor 10 is the fifth of page 2,
    // hence Floor4 after two steps back from page 4.
    ASSERT_TRUE(boss && !boss->bossMechanic.empty());
    Play(fmt::format(R"(tap 问道塔窗口/ContentFrame/Pager/Previous
                        tap 问道塔窗口/ContentFrame/Pager/Previous
                        see 2/30
                        tap 问道塔窗口/ContentFrame/Floor4
                        see \n镇守机制：{})",
                     boss->bossMechanic));
}

TEST_F(AdventureScreens, ARunTellsItsGoalAndOnlyTheNeighboursCanBeSteppedOn) {
    // The layout is written out so that the cells around the player are known. The 25 cells run
    // row by row from the top, five to a row: the player stands on 22 in the last row, 17 is
    // directly above, 23 to the right, and 18 touches only at a corner.
    Play(R"(enter
            set mainStageClears 50
            set stamina 20
            tap MainMap/TreasureMap
            tap 探宝窗口/ContentFrame/Enter
            set treasureMapRun.cellType [1,1,8,1,1, 1,1,1,1,1, 1,1,1,3,1, 1,1,1,4,1, 1,1,1,3,1]
            see 当前目标　再找 2 枚寻龙印，开启核心入口
            see 宝匣 1 真元｜凶兽 1 真元｜核心 5 真元
            see 宝匣\n1 真元
            see 古迹志　尚无收录
            see \n寻龙印 0/2　护符 0)");
    EXPECT_TRUE(Pressable("Grid/Cell23")) << "beside the player";
    EXPECT_TRUE(Pressable("Grid/Cell17")) << "above the player";
    EXPECT_FALSE(Pressable("Grid/Cell18")) << "a corner away";
    EXPECT_FALSE(Pressable("Grid/Cell22")) << "where the player stands";
    // Out of action points, only the way back stays open.
    Play("tap Cell21 \n set treasureMapRun.stepsLeft 0");
    // The player has moved to 21, so 22 is the cell just left and 16 the one above. With no steps
    // left a new cell is closed, while turning back costs none.
    EXPECT_TRUE(Pressable("Grid/Cell22"));
    EXPECT_FALSE(Pressable("Grid/Cell16"));
    Play("set treasureMapRun.tier 1 \n see 灵·灵图 \n set treasureMapRun.tier 2 \n see 仙·古图");

    // Leaving before the core opens no higher tier.
    Play(R"(set treasureMapRun.tier 0
            tap 探宝窗口/ContentFrame/Extract
            waitfor "樵夫的炭画 · 主动撤离"
            see 奖励已全部入账，点击确定返回游历。)");
}

TEST_F(AdventureScreens, TheFacilityDetailsShowTheFiguresNowAndAfterTheNextLevel) {
    // The four facilities at level 1 add up to the rating of 4. For the field, 30 minutes a herb
    // make 2 an hour and 15 minutes make 4, and the store grows from 12 to 8 + 4 × 2 = 16. Most
    // other figures are left out of the text sought, which ends at their labels. The details share
    // one popup path, so each is closed before the next is opened.
    Play(R"(enter
            tap 导航_洞府
            see 洞府总评 · 4阶
            see "% · 真元恢复 "
            tap Facility0/Detail
            see 当前等级：1阶\n灵石/时：
            see \n真元上限：24\n恢复：
            tap FacilityDetailPopup/Card/Close
            tap Facility2/Detail
            see 当前等级：1阶\n炼丹造诣：
            see \n每炉成丹：
            see \n更高造诣可参悟新丹方
            tap FacilityDetailPopup/Card/Close
            tap Facility1/Detail
            see 当前等级：1阶\n成熟：30分\n储量：12株\n效率：2株/时
            see 升级后：2阶\n成熟：15分\n储量：16株\n效率：4株/时
            tap FacilityDetailPopup/Card/Close
            tap Facility3/Detail
            see 当前等级：1阶\n炼器造诣：
            see \n可打造品阶随炼器造诣提升\n更高造诣可参悟灵兵、护具与法宝图纸)");
}

TEST_F(AdventureScreens, AFacilityIsUpgradedWhileItCanBePaidUntilItsTopLevel) {
    // The last step, from 24 to 25, costs 288000 stones and 24 ore. The ore is there from the
    // start, so a single missing stone is what disables the button.
    Play(R"(enter
            set spiritFieldLevel 24
            set spiritStones 287999
            set ore 24
            tap 导航_洞府
            tap Facility1/Detail
            see 百草灵田详情
            see 升级消耗：)");
    EXPECT_FALSE(Pressable("FacilityDetailPopup/Card/Upgrade")) << "a stone short";
    EXPECT_EQ(Label("FacilityDetailPopup/Card/Upgrade"), "升级");
    Play("set spiritStones 288000");
    EXPECT_TRUE(Pressable("FacilityDetailPopup/Card/Upgrade"));
    // The popup stays open through the upgrade. At the top level there is neither a next price nor
    // a preview, so both places must say so, and the button turns off for the level and not for
    // the emptied purse.
    Play(R"(tap FacilityDetailPopup/Card/Upgrade
            see 百草灵田提升至 25阶
            settle
            see 升级消耗：已达满级
            see 已达满级，无升级预览。
            expect spiritStones 0
            expect ore 0)");
    EXPECT_FALSE(Pressable("FacilityDetailPopup/Card/Upgrade"));
    EXPECT_EQ(Label("FacilityDetailPopup/Card/Upgrade"), "已达满级");
}

}  // namespace
