/*
 * Rolls dated counters over to a given day. Refresh builds one Today and takes it through the
 * sign-in, the week and then the counters, which carry dates of their own and so can fall due
 * separately. Restamping a date sets the changed flag that Refresh returns.
 * ForceRecoverAbnormalTime restarts the clocks first and then refreshes by the same instant.
 */
#include "core/time/calendar_reset_service.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "core/time/device_time_guard_service.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/realms/rules/realm_calendar.h"

namespace CalendarResetService {
namespace {

constexpr int kSignInDays = 7;

/// One refresh: the day it is for, and whether it has changed anything so far.
struct Today {
    Ticks midnight;
    std::string key;
    bool changed = false;

    void Store(std::string& stored, const std::string& value) {
        if (stored == value) return;
        stored = value;
        changed = true;
    }

    /// Stamps a counter's date with today and says whether the counter is due for its reset.
    bool RollOver(std::string& date) {
        if (date == key) return false;
        // With today at 2024-05-08, a date of 2024-05-07 is stamped and due; 2024-05-10 is stamped
        // but not due, so its counter keeps its value. Text that does not parse is treated like
        // the future date.
        const auto stored = ParseDateKey(date);
        const bool due = date.empty() || (stored && *stored < midnight);
        Store(date, key);
        return due;
    }
};

void AdvanceSignIn(GameState& state, Today& today) {
    // The old date must be read before the store below overwrites it. One that does not parse is
    // only stamped.
    if (const auto last = ParseDateKey(state.lastLoginDate); last && *last < today.midnight) {
        // Three days after the last login, days is 3: two days in between were missed, and a
        // loginDay of 5 stops at 7 instead of reaching 8.
        const int days = static_cast<int>((today.midnight - *last) / kTicksPerDay);
        state.missedSignDays += days - 1;
        state.loginDay = std::min(kSignInDays, state.loginDay + days);
    }
    today.Store(state.lastLoginDate, today.key);
}

void RefreshWeek(GameState& state, Today& today) {
    const auto stored = ParseDateKey(state.weeklyKey);
    if (state.weeklyKey.empty() || (stored && *stored <= today.midnight)) {
        // The service is handed the state and not Today, so a new key shows only by comparison.
        const std::string before = state.weeklyKey;
        ProgressionService::RefreshWeek(state, today.midnight);
        today.changed |= state.weeklyKey != before;
    } else {
        today.Store(state.weeklyKey, WeekKey(today.midnight));
    }
    today.changed |= WeeklyGuardService::RefreshWeek(state, today.midnight);
}

// Runs for dailyKey and again for meditationBonusDate; a second run on the same day changes
// nothing more. While a bonus is pending, the cycle count outlives the reset and only the claimed
// count is cleared.
void ResetMeditationBonus(GameState& state) {
    const bool bonusPending = state.pendingOfflineCultivationBonus > 0 || state.pendingOfflineStaminaBonus > 0;
    if (!bonusPending) state.meditationBonusCyclesToday = 0;
    state.meditationBonusClaimedCyclesToday = 0;
}

void ResetDailyTasks(GameState& state) {
    state.dailyRewardClaimed = state.dailySigned = false;
    state.dailyQuestProgress = state.dailyCultivationProgress = 0;
    state.dailyAdventureProgress = state.dailyGrowthProgress = 0;
    state.sweepRewardCountToday = state.dailyPracticeWins = 0;
    state.dailyClaimMask = state.dailyActivityClaimMask = 0;
    ResetMeditationBonus(state);
}

void ResetMarket(GameState& state) {
    state.marketRefreshCount = state.marketPurchaseMask = state.ghostPurchaseMask = state.marketBountyMask = 0;
    state.marketDailyPurchases.clear();
}

}  // namespace

bool Refresh(GameState& state, Ticks chinaNow) {
    Today today{StartOfDay(chinaNow), DateKey(chinaNow)};
    AdvanceSignIn(state, today);
    RefreshWeek(state, today);
    if (today.RollOver(state.dailyKey)) ResetDailyTasks(state);
    if (today.RollOver(state.tianjiDate)) state.tianjiUsesToday = 0;
    if (today.RollOver(state.adDate)) state.adViewsToday = 0;
    if (today.RollOver(state.marketDate)) ResetMarket(state);
    if (today.RollOver(state.meditationBonusDate)) ResetMeditationBonus(state);
    // An empty optional compares less than any value, so a date that does not parse is left alone,
    // as is a past one.
    if (ParseDateKey(state.towerDailyRewardDate) > today.midnight) today.Store(state.towerDailyRewardDate, today.key);
    if (today.RollOver(state.mortalJourneyRewardDate)) state.mortalJourneyRewardClaimsToday = 0;
    for (auto& usage : state.pillUsages) {
        if (today.RollOver(usage.day)) usage.dayCount = 0;
    }
    for (auto& fellow : state.fellows) {
        if (today.RollOver(fellow.danAbsorbDate)) fellow.danAbsorbedToday = 0;
    }
    return today.changed;
}

void RestartClocks(GameState& state, Ticks utc, int64_t uptimeMilliseconds) {
    DeviceTimeGuardService::ResetForImportedDevice(state, utc, uptimeMilliseconds);
    state.lastExitUtcTicks = state.lastCultivationUtcTicks = state.lastStaminaUtcTicks = utc;
    state.fieldLastCollectUtcTicks = state.stoneLastCollectUtcTicks = state.fateTokenLastCollectUtcTicks = utc;
}

void ForceRecoverAbnormalTime(GameState& state, Ticks systemUtc, int64_t uptimeMilliseconds) {
    RestartClocks(state, systemUtc, uptimeMilliseconds);
    Refresh(state, ToChinaTime(systemUtc));
}

}  // namespace CalendarResetService
