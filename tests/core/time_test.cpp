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
    int openings = 0;
    for (const auto& look : looks) {
        const bool wasOpen = state.timeAnomalyDetected;
        openings += !wasOpen && look.anomaly != 0;
        const auto reading = DeviceTimeGuardService::Evaluate(state, kAnchor + look.device,
                                                              look.uptime / kTicksPerMillisecond, look.automatic);
        EXPECT_EQ(reading.trustedUtc - kAnchor, look.trusted);
        EXPECT_EQ(state.lastTrustedUtcTicks - kAnchor, look.trusted);
        EXPECT_EQ(state.timeAnomalyDirection, look.anomaly);
        EXPECT_EQ(reading.anomalyStarted, !wasOpen && look.anomaly != 0);
        EXPECT_EQ(reading.anomalyRecovered, wasOpen && look.anomaly == 0);
    }
    EXPECT_EQ(state.timeAnomalyCount, openings);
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
        // Measured from the boot's first reading, nudges within the tolerance do not add up, while a clock that the
        // network sets right after days of running, by what an oscillator drifts in that time, is still believed.
        {"nudged on by 9 s a second",
         {{Seconds(10), Hours(1) + Seconds(1), Seconds(10), 0},
          {Seconds(20), Hours(1) + Seconds(2), Seconds(11), 1},
          {Seconds(30), Hours(1) + Seconds(3), Seconds(12), 1}}},
        {"set right after ten days", {{Days(10) + Minutes(1), Hours(1) + Days(10), Days(10) + Minutes(1), 0}}},
        // The game's last time was a little ahead of the real one; the clock believed after the restart is what later
        // corrections are measured from, not the game's time that it had not caught up with.
        {"rebooted a little behind, then set back a little",
         {{-Seconds(8), Minutes(1), 0, 0},
          {Minutes(1) - Seconds(8), Minutes(2), Minutes(1) - Seconds(8), 0},
          {Minutes(2) - Seconds(11), Minutes(3), Minutes(2) - Seconds(11), 0}}},
        {"too far ahead after ten days", {{Days(10) + Minutes(4) + Seconds(11), Hours(1) + Days(10), Days(10), 1}}},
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

TEST(DeviceTimeGuard, AClockWrongAtAStartIsBelievedOnceItIsRight) {
    // A start that holds the trusted time at the last trusted instant leaves it behind the real time by the time the
    // device was off. In each story the device starts again at three hours after the anchor, real time.
    const std::pair<const char*, std::vector<Look>> stories[] = {
        {"behind at a start, then set right",
         {{-Hours(2), Minutes(1), 0, -1},
          {-Hours(2) + Minutes(1), Minutes(2), Minutes(1), -1},
          {Hours(3) + Minutes(2), Minutes(3), Hours(3) + Minutes(2), 0},
          {Days(1) + Hours(3), Minutes(1), Days(1) + Hours(3), 0}}},
        {"far ahead at a start, then set right",
         {{Days(365), Minutes(1), 0, 1}, {Hours(3) + Minutes(1), Minutes(2), Hours(3) + Minutes(1), 0}}},
        {"manual time at a start, then automatic",
         {{Hours(3), Minutes(1), 0, 1, false}, {Hours(3) + Minutes(1), Minutes(2), Hours(3) + Minutes(1), 0}}},
        // The restart holds the time, as a clock that was set ahead has not come back; the next look believes it.
        {"set ahead a day, then restarted two days on with the clock right",
         {{Days(1) + Minutes(1), kAnchorUptime + Minutes(1), Minutes(1), 1},
          {Days(2), Minutes(1), Minutes(1), 1},
          {Days(2) + Seconds(1), Minutes(1) + Seconds(1), Days(2) + Seconds(1), 0},
          {Days(2) + Seconds(2), Minutes(1) + Seconds(2), Days(2) + Seconds(2), 0}}},
        {"set back, restarted with the clock still back, then set right",
         {{Minutes(1) - Days(1), kAnchorUptime + Minutes(1), Minutes(1), -1},
          {Hours(3) - Days(1), Minutes(1), Minutes(1), -1},
          {Hours(3) + Minutes(1), Minutes(2), Hours(3) + Minutes(1), 0}}},
        // Believed no further than a restart would believe it, and only once.
        {"behind at a start, then too far either way",
         {{-Hours(2), Minutes(1), 0, -1},
          {Minutes(1) - Seconds(11), Minutes(2), Minutes(1), -1},
          {Minutes(2) + Days(180) + Seconds(1), Minutes(3), Minutes(2), 1},
          {Minutes(3) + Days(180), Minutes(4), Minutes(3) + Days(180), 0},
          {Minutes(4), Minutes(5), Minutes(4) + Days(180), -1},
          {Minutes(5) + Days(210), Minutes(6), Minutes(5) + Days(180), 1}}},
    };
    for (const auto& [name, looks] : stories) {
        SCOPED_TRACE(name);
        Replay(looks);
    }
}

TEST(DeviceTimeGuard, AnImportForgetsAnAnomalyHeldAtAStart) {
    // An imported save may bring an anomaly that a start held. Anchored anew, it has no lag left to make up: a clock a
    // month ahead of the new anchor is a wrong clock, as on any save played here.
    GameState state;
    DeviceTimeGuardService::Evaluate(state, kAnchor, kAnchorUptime / kTicksPerMillisecond, true);
    DeviceTimeGuardService::Evaluate(state, kAnchor - Days(1), Minutes(1) / kTicksPerMillisecond, true);
    ASSERT_TRUE(state.timeAnomalyHeldAtStart);

    DeviceTimeGuardService::ResetForImportedDevice(state, kAnchor + Hours(1), Minutes(2) / kTicksPerMillisecond);
    const auto ahead =
        DeviceTimeGuardService::Evaluate(state, kAnchor + Hours(1) + Days(30), Minutes(3) / kTicksPerMillisecond, true);
    EXPECT_EQ(ahead.trustedUtc, kAnchor + Hours(1) + Minutes(1));
    EXPECT_TRUE(ahead.anomalyStarted);
    EXPECT_EQ(state.timeAnomalyCount, 2);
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
