/*
 * Plays the mainline, its sweeps and the tower by the rules alone, on a handful of stages and a
 * fresh GameState per test. A battle is planned, begun and settled with a result the test chooses,
 * so no fight is simulated; the other rules are called directly. The expected totals build on the
 * 500 spirit stones, one fate token and one jade that a new state holds.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/text.h"
#include "modes/adventure/rules/adventure_action_economy.h"
#include "modes/adventure/rules/adventure_entry_unlock_service.h"
#include "modes/adventure/rules/adventure_map_service.h"
#include "modes/adventure/rules/adventure_progression_service.h"
#include "modes/adventure/rules/tower_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace AdventureMapService;
using testing::ElementsAre;
using testing::EndsWith;

class Mainline : public testing::Test {
protected:
    // A stage belongs to the region whose index is its day minus one, so the first region has two
    // stages and the second has one. The tower floors stand in reverse order on purpose: they have
    // to be found by number, not by position.
    Mainline() {
        configs.Regions = {{.name = "山村"}, {.name = "落霞山", .index = 1}};
        configs.Encounters = {{.id = "enc_a", .reward = "stone:100|herb:1", .day = 1},
                              {.id = "enc_b", .day = 1},
                              {.id = "enc_c", .day = 2}};
        configs.TowerFloors = {{.floor = 2}, {.firstReward = "stone:50", .floor = 1, .unlockWins = 4}};
    }

    // The plan is made once, before BeginChallenge takes the stamina, and the same plan is
    // settled. Planning again afterwards could turn a paid challenge into practice, since the
    // choice depends on the stamina left.
    ChallengeSettlement Fight(int index, bool win) {
        const EncounterConfig& stage = configs.Encounters[index];
        const StageChallenge challenge = PlanChallenge(state, stage);
        BeginChallenge(state, stage, challenge);
        return SettleChallenge(state, configs, stage, challenge, win);
    }

    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
};

TEST_F(Mainline, ClearingARegionOpensTheNext) {
    EXPECT_TRUE(Refuses(
        state, [&] { return Move(state, configs, -1); }, "已在第一域"));
    EXPECT_FALSE(IsStageUnlocked(state, Stages(configs, 0), 1));

    EXPECT_EQ(Fight(0, true).summary, "主线胜利：灵石 +100、灵草 +1、契灵精魄 +3");
    EXPECT_TRUE(IsStageUnlocked(state, Stages(configs, 0), 1));
    EXPECT_TRUE(Refuses(
        state, [&] { return Move(state, configs, 1); }, "下一域「落霞山」尚未解锁：需先通关「山村」全部主线（1/2）"));

    EXPECT_EQ(Fight(1, true).toast, "已解锁下一域「落霞山」");
    EXPECT_TRUE(Move(state, configs, 1));
    EXPECT_EQ(state.currentRegion, 1);
    EXPECT_TRUE(Refuses(
        state, [&] { return Move(state, configs, 1); }, "已抵达当前版本最后一域"));

    Fight(0, true);
    EXPECT_EQ(state.mainStageClears, 2);
    EXPECT_EQ(state.repeatBattleWins, 1);
    EXPECT_EQ(state.dailyAdventureProgress, 3);
}

TEST_F(Mainline, OnlyALostFirstAttemptIsRefunded) {
    state.completedEncounters = {"enc_b"};
    // Pairs of stage and stamina lost after a defeat. The uncleared stage of the first region ends
    // up costing nothing and that of the second costs 1, while enc_b, already cleared, costs the
    // full 2.
    for (const auto& [stage, netCost] : {std::pair{0, 0}, {2, 1}, {1, 2}}) {
        state.stamina = 10;
        state.hp = 1;
        Fight(stage, false);
        EXPECT_EQ(state.stamina, 10 - netCost) << stage;
        EXPECT_EQ(state.hp, state.maxHp);
    }
}

TEST_F(Mainline, PracticeIsFreeClearsNothingAndPaysThreeTimes) {
    // One stamina is below the cost of a challenge, so PlanChallenge falls back to practice. Three
    // paid wins at 25 stones make 500 + 75 = 575, and the fourth adds nothing.
    state.stamina = 1;
    EXPECT_EQ(Fight(2, true).toast, "推演胜利：灵石 +25、契灵精魄 +2（1/3）；本次不推进主线");
    Fight(2, true);
    Fight(2, true);
    EXPECT_EQ(Fight(2, true).toast, "推演胜利，今日练阵奖励已领完；本次不推进主线");
    EXPECT_EQ(state.spiritStones, 575);
    EXPECT_EQ(state.stamina, 1);
    EXPECT_EQ(state.adventureWins, 0);
    EXPECT_TRUE(state.completedEncounters.empty());
}

TEST_F(Mainline, EveryFourthClearPaysATokenAndTheTwelfthJade) {
    // The stages carry no reward of their own, so the totals show the milestones alone: tokens at
    // clears 4, 8 and 12, jade at 12.
    for (int i = 0; i < 12; ++i)
        AdventureProgressionService::GrantBattleVictory(state, {.id = std::to_string(i)}, true);
    EXPECT_EQ(state.fateTokens, 1 + 3);
    EXPECT_EQ(state.breakthroughJade, 1 + 1);
}

TEST_F(Mainline, WhatTheAdventurePaysStopsAtTheLargestAmount) {
    const EncounterConfig stage = {.id = "enc_full"};
    const std::pair<std::string_view, std::function<void()>> grants[] = {
        {"practice", [&] { AdventureActionEconomy::GrantPracticeVictory(state); }},
        {"twelfth first clear", [&] { AdventureProgressionService::GrantBattleVictory(state, stage, true); }},
        {"repeat", [&] { AdventureProgressionService::GrantBattleVictory(state, stage, false); }},
        {"sweep", [&] { AdventureProgressionService::GrantSweepRewards(state, stage, 1); }},
        {"tower's daily reward", [&] { TowerService::ClaimDailyReward(state, "2026-01-05"); }},
    };
    // With 11 clears behind it, the next first clear is the twelfth and pays both token and jade.
    // The tower's daily reward needs at least one cleared floor.
    state.mainStageClears = 11;
    state.towerHighestFloor = 5;
    for (const auto& [grant, pay] : grants) {
        // Refilled before each grant, so that every one of them meets full amounts, where an
        // unchecked addition would overflow.
        state.companionEssence = state.fateTokens = state.breakthroughJade = kIntMax;
        state.spiritStones = kInt64Max;
        pay();
        EXPECT_EQ(std::tuple(state.companionEssence, state.fateTokens, state.breakthroughJade, state.spiritStones),
                  std::tuple(kIntMax, kIntMax, kIntMax, kInt64Max))
            << grant;
    }
}

TEST_F(Mainline, SweepsStopWithTheStaminaAndPayLessThroughTheDay) {
    const EncounterConfig& stage = configs.Encounters[0];
    EXPECT_EQ(Sweep(state, configs, stage, 5).message, "首次通关后才可扫荡");
    state.completedEncounters = {"enc_a"};
    // Seven stamina pay for three of the five sweeps at 2 apiece. They are the day's 10th, 11th
    // and 12th: the first pays the full 100 stones, the next two half, which gives 200.
    state.sweepRewardCountToday = 9;
    state.stamina = 7;

    const SweepResult sweep = Sweep(state, configs, stage, 5);
    EXPECT_EQ(sweep.message, "灵石 +200、灵草 +1、契灵精魄 +1、今日扫荡已进入递减阶段");
    EXPECT_EQ(SweepTip(state, sweep), "消耗真元 6，奖励已实时入账。今日扫荡 12 次，后续扫荡按50%结算。");
    EXPECT_EQ(Sweep(state, configs, stage, 1).message, "真元不足，无法扫荡");
    EXPECT_EQ(state.stamina, 1);

    // The 20th sweep still pays half, 50 stones, and the 21st a fifth, 20. SweepTip reads the
    // day's count from the state, so it has to run after the sweep it describes.
    state.sweepRewardCountToday = 19;
    state.stamina = 4;
    EXPECT_THAT(SweepTip(state, Sweep(state, configs, stage, 1)), EndsWith("20 次，后续扫荡按50%结算。"));
    EXPECT_THAT(SweepTip(state, Sweep(state, configs, stage, 1)), EndsWith("21 次，后续扫荡按20%结算。"));
    EXPECT_EQ(state.spiritStones, 700 + 50 + 20);
}

TEST_F(Mainline, TheSweepTipNamesTheRateOfTheDaysSweepsSoFar) {
    // The tip goes by the sweeps already made: full up to 10, half from 11 to 20, a fifth from 21.
    // The two middle cases pin both ends of the half rate.
    const SweepResult sweep{.count = 1, .staminaCost = 2};
    for (const auto& [today, rate] :
         {std::pair{10, "完整收益"}, {11, "后续扫荡按50%结算"}, {20, "后续扫荡按50%结算"}, {21, "后续扫荡按20%结算"}}) {
        state.sweepRewardCountToday = today;
        EXPECT_EQ(SweepTip(state, sweep), fmt::format("消耗真元 2，奖励已实时入账。今日扫荡 {} 次，{}。", today, rate));
    }
}

TEST_F(Mainline, SideEntriesOpenByClearsOrByHavingBeenPlayed) {
    using namespace AdventureEntryUnlockService;
    state.mainStageClears = 3;
    EXPECT_TRUE(IsUnlocked(AdventureEntry::SecretRealm, state, configs));
    EXPECT_EQ(EntryLabel(AdventureEntry::Tower, state, configs), "问道塔\n未解锁·主线4关");
    EXPECT_EQ(LockMessage(AdventureEntry::TreasureMap, state, configs),
              "探宝寻踪尚未解锁：主线首次通关需达到 8 关（当前 3/8）");
    state.mapFragments = 1;
    EXPECT_TRUE(IsUnlocked(AdventureEntry::TreasureMap, state, configs));
    EXPECT_FALSE(IsUnlocked(AdventureEntry::MortalJourney, state, configs));
}

TEST_F(Mainline, SmallWorldClearsMoveOverByPositionWithoutPay) {
    configs.Encounters.push_back({.id = "enc_13_a", .reward = "stone:9", .day = 13});
    configs.Encounters.push_back({.id = "enc_13_b", .reward = "stone:9", .day = 13});
    // Position decides the match: ember_b, second in its list, becomes enc_13_b, second of day 13.
    // ember_c is third and has no counterpart, so it is dropped and one move is reported.
    // mainStageClears is recounted from the merged list, which is why it reads 3 though it was
    // never set.
    configs.SmallWorldEncounters = {{.id = "ember_a"}, {.id = "ember_b"}, {.id = "ember_c"}};
    state.completedEncounters = {"enc_a", "enc_b"};
    state.completedSmallWorldEncounters = {"ember_b", "ember_c"};

    EXPECT_EQ(AdventureProgressionService::MigrateHiddenSmallWorldProgress(state, configs), 1);
    EXPECT_THAT(state.completedEncounters, ElementsAre("enc_a", "enc_b", "enc_13_b"));
    EXPECT_TRUE(state.completedSmallWorldEncounters.empty());
    EXPECT_EQ(state.mainStageClears, 3);
    EXPECT_EQ(state.currentRegion, 1);
    EXPECT_EQ(state.spiritStones, 500);
}

TEST_F(Mainline, TheTowerIsClimbedInOrderAndEachFloorPaysOnce) {
    using namespace TowerService;
    const TowerFloorConfig& first = *configs.TowerFloor(1);
    const TowerFloorConfig& second = *configs.TowerFloor(2);
    EXPECT_EQ(CanChallenge(state, configs, &first).message, "主线首次通关需达到 4 关（当前 0）");
    EXPECT_TRUE(Refuses(
        state, [&] { return SettleVictory(state, configs, first); }, "问道塔尚未开放，本次未发放奖励"));

    state.mainStageClears = 4;
    EXPECT_EQ(CanChallenge(state, configs, &second).message, "需先通关第 1 层");
    EXPECT_TRUE(Refuses(
        state, [&] { return SettleVictory(state, configs, second); }, "塔层进度异常，本次未发放奖励"));
    EXPECT_EQ(SettleVictory(state, configs, first).message, "首通第1层：灵石+50");
    EXPECT_TRUE(Refuses(
        state, [&] { return SettleVictory(state, configs, first); }, "重温第1层成功，本层首通奖励已经领取"));
    EXPECT_EQ(NextFloor(state, configs), &second);

    // An empty difficulty and a formation of mere blanks both fall back to the boss defaults, and
    // the floor number is padded to three digits in the id.
    const EncounterConfig boss =
        Encounter({.difficulty = "", .formation = " ", .mechanics = "thorns", .floor = 7, .isBoss = 1});
    EXPECT_THAT((std::array{boss.id, boss.difficulty, boss.formation, boss.towerMechanics}),
                ElementsAre("tower_007", "首领", "守卫|输出|输出|治疗|控制", "thorns"));
}

TEST_F(Mainline, TheTowersDailyRewardGrowsEveryFiveFloors) {
    using namespace TowerService;
    EXPECT_TRUE(Refuses(
        state, [&] { return ClaimDailyReward(state, "2026-01-05"); }, "通关问道塔第1层后才能领取每日奖励"));
    // Every started block of five floors is a step, paying 1000 + 800 × step stones and 2 + step
    // essence. Floor 5 is step 1 (1800, 3), floor 6 step 2 (2600, 4) and floor 146 step 30 (25000,
    // 32). Floor 500 pays no more than that.
    for (const auto& [floor, stones, essence] :
         {std::tuple{5, 1800, 3}, {6, 2600, 4}, {146, 25000, 32}, {500, 25000, 32}}) {
        state.towerHighestFloor = floor;
        // Yesterday's date reopens the claim for each round. Without it the second round would be
        // refused as already claimed.
        state.towerDailyRewardDate = "2026-01-04";
        EXPECT_EQ(ClaimDailyReward(state, "2026-01-05").message,
                  fmt::format("领取今日登塔奖励：灵石 +{}、契灵精魄 +{}", stones, essence));
    }
    EXPECT_EQ(state.spiritStones, 500 + 54400);
    EXPECT_TRUE(Refuses(
        state, [&] { return ClaimDailyReward(state, "2026-01-05"); }, "今日登塔奖励已经领取"));
}

}  // namespace
