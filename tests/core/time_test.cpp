#include <gtest/gtest.h>

#include "base/test_host.h"
#include "core/state/game_state.h"
#include "core/time/calendar_reset_service.h"
#include "core/time/device_time_guard_service.h"

namespace {

constexpr Ticks kAnchor = TestHost::kDefaultUtc;
constexpr Ticks kAnchorUptime = Hours(1);

/// One look at the clocks. Instants count from the anchor.
struct Look {
    Ticks device;
    Ticks uptime;
    Ticks trusted;
    int anomaly;
    bool automatic = true;
};

/// Looks at the clocks of a state anchored at kAnchor, one look after another, and checks what each look gives.
void Replay(const std::vector<Look>& looks) {
    GameState state;
    DeviceTimeGuardService::Evaluate(state, kAnchor, kAnchorUptime / kTicksPerMillisecond, true);
    for (const auto& look : looks) {
        const bool wasOpen = state.timeAnomalyDetected;
        const auto reading = DeviceTimeGuardService::Evaluate(state, kAnchor + look.device,
                                                              look.uptime / kTicksPerMillisecond, look.automatic);
        EXPECT_EQ(reading.trustedUtc - kAnchor, look.trusted);
        EXPECT_EQ(state.lastTrustedUtcTicks - kAnchor, look.trusted);
        EXPECT_EQ(state.timeAnomalyDirection, look.anomaly);
        EXPECT_EQ(reading.anomalyStarted, !wasOpen && look.anomaly != 0);
        EXPECT_EQ(reading.anomalyRecovered, wasOpen && look.anomaly == 0);
    }
    EXPECT_EQ(state.timeAnomalyCount, looks.front().anomaly != 0 ? 1 : 0);
}

TEST(DeviceTimeGuard, BelievesTheDeviceOnlyWhileItAgreesWithTheUptime) {
    const std::pair<const char*, std::vector<Look>> stories[] = {
        {"closed for hours", {{Hours(3) + Seconds(10), Hours(4), Hours(3) + Seconds(10), 0}}},
        {"slightly behind", {{-Seconds(5), Hours(1), 0, 0}}},
        {"just too far ahead", {{Seconds(10) + 1, Hours(1), 0, 1}}},
        {"ahead and back",
         {{Days(1), Hours(4), Hours(3), 1},
          {Days(1) + Hours(1), Hours(5), Hours(4), 1},
          {Hours(5), Hours(6), Hours(5), 0}}},
        {"behind and forward", {{-Hours(1), Hours(1), 0, -1}, {Seconds(1), Hours(1) + Seconds(1), Seconds(1), 0}}},
        {"rebooted", {{Days(180), Minutes(1), Days(180), 0}}},
        {"rebooted far ahead",
         {{Days(200), Minutes(2), 0, 1}, {Days(201), Minutes(1), 0, 1}, {Days(2), Seconds(9), Days(2), 0}}},
        {"rebooted behind", {{-Minutes(1), Minutes(1), 0, -1}}},
        {"manual time", {{Hours(1), Hours(2), Hours(1), 1, false}, {Days(1), Minutes(1), Hours(1), 1, false}}},
    };
    for (const auto& [name, looks] : stories) {
        SCOPED_TRACE(name);
        Replay(looks);
    }
}

TEST(DeviceTimeGuard, AWrongClockMovedFurtherIsStillWrong) {
    // Each story opens an anomaly a minute after the anchor, then moves the clock to a minute past the right time plus
    // the jump. Without a restart the uptime still tells the right time, so only the right time closes the anomaly.
    const std::pair<const char*, Ticks> starts[] = {{"set back", -Days(1)}, {"set ahead", Days(365)}};
    const std::pair<const char*, Ticks> jumps[] = {{"a minute", Minutes(1)}, {"a day", Days(1)}, {"a month", Days(30)}};
    for (const auto& [start, wrong] : starts) {
        for (const auto& [jump, by] : jumps) {
            SCOPED_TRACE(std::string(start) + ", then ahead by " + jump);
            const int opened = wrong < 0 ? -1 : 1;
            const std::pair<const char*, std::vector<Look>> stories[] = {
                {"running",
                 {{Minutes(1) + wrong, kAnchorUptime + Minutes(1), Minutes(1), opened},
                  {Minutes(2) + by, kAnchorUptime + Minutes(2), Minutes(2), 1},
                  {Minutes(3), kAnchorUptime + Minutes(3), Minutes(3), 0}}},
                // A restart says nothing of the time that passed: a clock from 10 seconds behind the last trusted
                // instant to 180 days ahead of it is believed.
                {"across a restart",
                 {{Minutes(1) + wrong, kAnchorUptime + Minutes(1), Minutes(1), opened},
                  {Minutes(1) + by, Seconds(30), Minutes(1) + by, 0}}},
                {"across a restart, too far ahead",
                 {{Minutes(1) + wrong, kAnchorUptime + Minutes(1), Minutes(1), opened},
                  {Minutes(1) + Days(180) + by, Seconds(30), Minutes(1), opened},
                  {Minutes(1) - Seconds(11), Seconds(20), Minutes(1), opened},
                  {Minutes(2), Seconds(10), Minutes(2), 0}}},
            };
            for (const auto& [name, looks] : stories) {
                SCOPED_TRACE(name);
                Replay(looks);
            }
        }
    }
}

TEST(DeviceTimeGuard, ManualTimeIsAnAnomalyFromTheFirstReading) {
    GameState state;
    const auto reading = DeviceTimeGuardService::Evaluate(state, kAnchor, 5, false);
    EXPECT_EQ(reading.trustedUtc, kAnchor);
    EXPECT_TRUE(reading.anomalyStarted);
}

struct Calendar : testing::Test {
    Calendar() {
        state.pillUsages.emplace_back();
        state.fellows.emplace_back("f", true);
        Refresh("2026-07-29");
        for (int* counter : DailyCounters()) *counter = 1;
        state.weeklyBattles = state.weeklyGuardRun.highestStage = state.fellows[0].daoSealWeekPoints = 1;
    }

    bool Refresh(std::string_view day, Ticks time = 0) {
        return CalendarResetService::Refresh(state, *ParseDateKey(day) + time);
    }

    std::vector<int*> DailyCounters() {
        return {&state.dailyQuestProgress,
                &state.sweepRewardCountToday,
                &state.dailyPracticeWins,
                &state.dailyCultivationProgress,
                &state.dailyAdventureProgress,
                &state.dailyGrowthProgress,
                &state.dailyClaimMask,
                &state.dailyActivityClaimMask,
                &state.meditationBonusCyclesToday,
                &state.meditationBonusClaimedCyclesToday,
                &state.tianjiUsesToday,
                &state.adViewsToday,
                &state.marketRefreshCount,
                &state.marketPurchaseMask,
                &state.ghostPurchaseMask,
                &state.marketBountyMask,
                &state.mortalJourneyRewardClaimsToday,
                &state.pillUsages[0].dayCount,
                &state.fellows[0].danAbsorbedToday};
    }

    void ExpectCounters(int daily, int weekly) {
        for (const int* counter : DailyCounters()) EXPECT_EQ(*counter, daily);
        for (const int counter :
             {state.weeklyBattles, state.weeklyGuardRun.highestStage, state.fellows[0].daoSealWeekPoints}) {
            EXPECT_EQ(counter, weekly);
        }
    }

    GameState state;
};

TEST_F(Calendar, DaysEndAtMidnightAndWeeksOnSunday) {
    EXPECT_FALSE(Refresh("2026-07-29", Days(1) - 1));
    ExpectCounters(1, 1);
    EXPECT_TRUE(Refresh("2026-08-02"));
    ExpectCounters(0, 1);
    EXPECT_EQ(std::pair(state.loginDay, state.missedSignDays), std::pair(5, 3));
    EXPECT_TRUE(Refresh("2026-08-03"));
    ExpectCounters(0, 0);
    EXPECT_EQ(state.weeklyKey, "2026-08-03");
    Refresh("2026-09-03");
    EXPECT_EQ(state.loginDay, 7);
}

TEST_F(Calendar, DatesInTheFutureBecomeTodayWithoutAReset) {
    state.towerDailyRewardDate = "2026-07-29";
    state.adDate = "not a date";
    EXPECT_TRUE(Refresh("2026-07-21"));
    ExpectCounters(1, 1);
    EXPECT_EQ(state.weeklyKey, "2026-07-20");
    EXPECT_EQ(state.adDate, "2026-07-21");
    Refresh("2026-07-22");
    EXPECT_EQ(state.towerDailyRewardDate, "2026-07-21");
}

TEST_F(Calendar, MeditationCyclesStayWhileTheirBonusIsPending) {
    state.pendingOfflineStaminaBonus = 1;
    Refresh("2026-07-30");
    EXPECT_EQ(std::pair(state.meditationBonusCyclesToday, state.meditationBonusClaimedCyclesToday), std::pair(1, 0));
}

}  // namespace
