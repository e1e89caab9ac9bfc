/*
 * Checks what a day, a week and the cave pay out, using small configs and exact figures. One test
 * drives a running game through restarts, midnight and the following Monday; the others alter a
 * GameState and call the rule services on it directly. State carries over from step to step within
 * a test, so later expectations rest on the claims made before them.
 */
#include <gmock/gmock.h>

#include "base/numbers.h"
#include "modes/adventure/rules/cave_economy.h"
#include "modes/adventure/rules/cave_facility_service.h"
#include "modes/adventure/rules/daily_task_service.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/adventure/rules/sign_in_service.h"
#include "modes/adventure/rules/tower_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// One adventure win is enough for the second task and both goals, while the first task stays out
// of reach at 1'000'000. The chest's 40 points are one finished task (30) plus the sign-in (10),
// so neither opens it alone.
GameConfigs DailyConfigs() {
    GameConfigs configs = SmallConfigs();
    configs.Dailies = {{.reward2 = "stone:10", .target1 = 1'000'000, .target2 = 1, .target3 = 1}};
    configs.DailyActivities = {{.title = "小匣", .reward = "ore:1", .target = 40, .bit = 3}};
    configs.Progressions = {
        {.group = "weekly", .title = "勤战", .metric = "weeklyBattles", .reward = "herb:1", .target = 1, .bit = 7},
        {.group = "achievement", .metric = "adventureWins", .reward = "jade:1", .target = 1, .bit = 31}};
    return configs;
}

/// Wins a battle, then tries every claim, and names those that paid.
std::string ClaimEverything(RunningGame& game) {
    const GameConfigs& configs = game.Configs();
    // The win is repeated on every call, so a second round on the same day pays nothing because
    // the claims are spent, not for want of progress. weeklyBattles, which the weekly goal
    // measures, is not written here: the game's own code has to raise it.
    game.Root().Change([](GameState& state) {
        state.towerHighestFloor = 1;
        ++state.adventureWins;
        ++state.dailyAdventureProgress;
    });
    game.Wait(Seconds(1));
    return game.Root().Change([&](GameState& state) {
        std::string paid;
        // The sign-in comes before the chest because its 10 points lift the finished task's 30 to
        // the 40 needed.
        if (SignInService::Claim(state)) paid += "sign ";
        if (DailyTaskService::Claim(state, configs, 1)) paid += "task ";
        if (ProgressionService::ClaimDailyActivity(state, configs.Daily(1), configs.DailyActivities[0]))
            paid += "chest ";
        if (TowerService::ClaimDailyReward(state, TowerService::DailyRewardKey(state))) paid += "tower ";
        if (ProgressionService::Claim(state, configs.Progressions[0])) paid += "goal ";
        if (ProgressionService::Claim(state, configs.Progressions[1])) paid += "achievement ";
        return paid;
    });
}

TEST(DailyPlay, EveryClaimPaysOnceAcrossRestartsMidnightAndMonday) {
    RunningGame game(DailyConfigs());
    EXPECT_EQ(ClaimEverything(game), "sign task chest tower goal achievement ");
    game.Kill();
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(ClaimEverything(game), "");
    game.Restart(Hours(11) + Minutes(59));
    EXPECT_EQ(ClaimEverything(game), "");

    game.Wait(Minutes(2));
    // From day 2 to day 7 the weekly goal is spent and the achievement is gone for good, so the
    // four daily claims remain. Each pass ends a day later; after the seventh day it is Monday
    // again, and the weekly goal pays once more.
    for (int day = 2; day <= 7; ++day) {
        EXPECT_EQ(ClaimEverything(game), "sign task chest tower ") << day;
        EXPECT_EQ(ClaimEverything(game), "");
        game.Restart(Days(1));
    }
    EXPECT_EQ(ClaimEverything(game), "sign task chest tower goal ");
}

TEST(DailyPlay, OneMissedSignInAWeekCanBeMadeUp) {
    GameState state = NewState();
    const auto claim = [&] { return SignInService::Claim(state); };
    EXPECT_EQ(claim().message, "签到第1日：灵石+200、契缘符+1");
    EXPECT_TRUE(Refuses(state, claim, "今日已经签到"));
    state.missedSignDays = 3;
    EXPECT_TRUE(Refuses(state, claim, "没有可补签的日期"));

    // Today's own sign-in is served first. After it the same call fills the gaps from the oldest
    // on: day 2 now, day 3 once a new week has given back the free chance.
    state.loginDay = 5;
    state.dailySigned = false;
    EXPECT_EQ(SignInService::Label(state), "领取第5日签到");
    EXPECT_THAT(claim().message, StartsWith("签到第5日："));
    EXPECT_EQ(SignInService::Label(state), "免费补签（每周1次）");
    EXPECT_THAT(claim().message, StartsWith("免费补签第2日："));
    EXPECT_TRUE(Refuses(state, claim, "本周免费补签机会已经使用"));
    EXPECT_FALSE(SignInService::CanClaim(state));

    ProgressionService::RefreshWeek(state, *ParseDateKey("2026-01-12"));
    EXPECT_THAT(claim().message, StartsWith("免费补签第3日："));
    // loginDay is still 5 and its reward is already paid, so an unsigned day now brings the
    // smaller daily greeting instead.
    state.dailySigned = false;
    EXPECT_EQ(claim().message, "今日问安：灵石+60、修为+40");
}

TEST(DailyPlay, TheWeekTurnsAtMondayMidnightAndNeverBack) {
    const Ticks monday = *ParseDateKey("2026-01-12");
    GameState state = NewState();
    ProgressionService::RefreshWeek(state, monday - 1);
    EXPECT_EQ(state.weeklyKey, "2026-01-05");

    // Starting with all bits set shows exactly what a new week clears: the low eight bits, which
    // hold the weekly goals. Claimed achievements lie above them and must survive.
    state.progressionClaimMask = -1;
    ProgressionService::RefreshWeek(state, monday);
    EXPECT_EQ(state.progressionClaimMask, ~0xFF);

    state.weeklyBattles = 5;
    ProgressionService::RefreshWeek(state, monday - Days(3));
    EXPECT_EQ(state.weeklyKey, "2026-01-12");
    EXPECT_EQ(state.weeklyBattles, 5);
}

TEST(DailyPlay, UnfinishedClaimsSayHowFarTheyAre) {
    const GameConfigs configs = DailyConfigs();
    GameState state = NewState();
    state.dailyGrowthProgress = 1;
    const auto chest = [&] {
        return ProgressionService::ClaimDailyActivity(state, configs.Daily(1), configs.DailyActivities[0]);
    };
    EXPECT_TRUE(Refuses(state, chest, "今日活跃不足：30/40"));
    EXPECT_TRUE(Refuses(
        state, [&] { return DailyTaskService::Claim(state, configs, 1); }, "日课尚未完成：0/1"));
    EXPECT_TRUE(Refuses(
        state, [&] { return ProgressionService::Claim(state, configs.Progressions[0]); }, "目标尚未完成：0/1"));

    state.dailyCultivationProgress = 1'000'000;
    state.dailyAdventureProgress = 1;
    for (int task = 0; task < 3; ++task) {
        EXPECT_FALSE(state.dailyRewardClaimed);
        EXPECT_TRUE(DailyTaskService::Claim(state, configs, task));
    }
    EXPECT_TRUE(state.dailyRewardClaimed);
}

TEST(DailyPlay, GoalsAreListedReadyThenUnfinishedThenClaimed) {
    GameState state = NewState();
    state.weeklyCultivation = 40000;
    state.weeklyBattles = 69;
    state.weeklyGrowth = 40;
    // Mask 1 marks bit 0, weeklyGrowth, as claimed, so it comes last despite its 40. weeklyTotal,
    // at 34 of 34, leads. Among the unfinished, weeklyComplete at 2 of 3 precedes the unknown
    // metric, which counts as 0.
    state.progressionClaimMask = 1;
    GameConfigs configs;
    configs.Progressions = {{.group = "weekly", .metric = "weeklyTotal", .target = 34, .bit = 5},
                            {.group = "weekly", .metric = "unknown", .target = 1, .bit = 2},
                            {.group = "weekly", .metric = "weeklyComplete", .target = 3, .bit = 1},
                            {.group = "weekly", .metric = "weeklyGrowth", .bit = 0}};
    std::vector<int> progress;
    for (const auto* entry : ProgressionService::DisplayEntries(state, configs, "weekly")) {
        progress.push_back(ProgressionService::Progress(state, *entry));
    }
    EXPECT_THAT(progress, ElementsAre(34, 2, 0, 40));
    EXPECT_TRUE(ProgressionService::HasClaimable(state, configs));
    EXPECT_FALSE(ProgressionService::HasClaimable(state, configs, "achievement"));
}

TEST(Cave, OutputFollowsTheLevel) {
    using namespace CaveEconomy;
    const auto output = [](int level) {
        return std::array<int64_t, 6>{FieldIntervalSeconds(level), FieldCapacity(level), StoneIntervalSeconds(level),
                                      StonePerHour(level),         StoneCapacity(level), AlchemyYield(level)};
    };
    // The field holds 8 + 4 × level, with level 0 counted as 1. Stone capacity is the number of
    // whole intervals in eight hours times the yield of one: at level 10, 28800 / 495 gives 58,
    // and 58 × 140 = 8120, slightly less than 8 × 1018.
    EXPECT_THAT(output(0), ElementsAre(1800, 12, 900, 200, 1600, 1));
    EXPECT_THAT(output(5), ElementsAre(360, 28, 720, 450, 3600, 2));
    EXPECT_THAT(output(10), ElementsAre(300, 48, 495, 1018, 8120, 3));
    EXPECT_THAT(output(25), ElementsAre(300, 108, 300, 3480, 27840, 7));

    GameState state = NewState();
    state.mainStageClears = 17;
    state.realmIndex = 3;
    EXPECT_EQ(ForgeMastery(state, 4), 5);
    state.stamina = kIntMax - 7;
    EXPECT_EQ(GrantAdReward(state), "灵石 +600，真元 +30");
    EXPECT_EQ(state.stamina, kIntMax);
}

TEST(Cave, ProductionWaitsForAtMostEightHours) {
    using namespace CaveEconomy;
    GameState state = NewState();
    const auto ready = [&](Ticks later) {
        const Ticks now = TestHost::kDefaultUtc + later;
        return std::array<int64_t, 3>{StoneReady(state, now), FieldReady(state, now), FateTokenReady(state, now)};
    };
    EXPECT_THAT(ready(Hours(1)), ElementsAre(0, 0, 0));
    CaveFacilityService::StartProduction(state, TestHost::kDefaultUtc);
    EXPECT_THAT(ready(-Hours(1)), ElementsAre(0, 0, 0));
    // Partial intervals give nothing: a tick before the half hour, one stone interval of 900
    // seconds is complete, no field interval of 1800, and four token intervals of six minutes.
    EXPECT_THAT(ready(Minutes(30) - 1), ElementsAre(50, 0, 4));
    EXPECT_THAT(ready(Minutes(30)), ElementsAre(100, 1, 5));
    // Twenty hours count as eight. That makes 32 × 50 stones and 80 tokens; the field would have
    // grown 16 but holds 12.
    EXPECT_THAT(ready(Hours(20)), ElementsAre(1600, 12, 80));
    // At 300 seconds a herb, eight hours grow 96, below the capacity of 108, so here the time
    // limit decides. The tokens rise with the field's level too.
    state.spiritFieldLevel = 25;
    EXPECT_THAT(ready(Hours(20)), ElementsAre(1600, 96, 272));
}

TEST(Cave, AnUpgradeTakesStonesAndOre) {
    using namespace CaveFacilityService;
    GameState state = NewState();
    state.caveLevel = 3;
    state.spiritStones = 4000;
    EXPECT_TRUE(Refuses(
        state, [&] { return Upgrade(state, kSpiritVein); }, "升级需要灵石 3600、玄铁 6"));
    state.ore = 6;
    EXPECT_EQ(Upgrade(state, kSpiritVein).message, "灵脉核心提升至 4阶");
    EXPECT_EQ(std::tuple(state.spiritStones, state.ore, state.maxStamina, state.dailyGrowthProgress),
              std::tuple(400, 0, 26, 1));

    state.spiritFieldLevel = 24;
    EXPECT_TRUE(Refuses(
        state, [&] { return Upgrade(state, kHerbField); }, "升级需要灵石 288000、玄铁 24"));
    EXPECT_TRUE(Refuses(
        state, [&] { return Upgrade(state, kForgeRoom); }, "升级需要灵石 700、玄铁 5"));
    // The cap is reported ahead of the price, which the 400 stones left could not meet either.
    state.furnaceLevel = 25;
    EXPECT_TRUE(Refuses(
        state, [&] { return Upgrade(state, kAlchemyRoom); }, "该洞府设施已达满级，无法继续升级"));
}

}  // namespace
