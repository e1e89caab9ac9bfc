/*
 * Turns elapsed time into whole cultivation cycles and stamina points. Advance wraps each pair of
 * anchors, one saved in the state and one held here on uptime, in an IntervalClock that writes
 * back through references. Rebase rebuilds the uptime anchors from the saved ones, so it has to
 * follow any change made to those outside Advance.
 */
#include "core/time/online_clocks.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "growth/rules/cultivation_economy.h"

namespace {

/// One recurring interval as seen in one frame, on both time lines.
class IntervalClock {
public:
    IntervalClock(Ticks& utcStart, Ticks& uptimeStart, Ticks now, Ticks uptime, Ticks interval)
        : utcStart(utcStart), uptimeStart(uptimeStart), now(now), uptime(uptime), interval(interval) {
        // An anchor of 0 or less counts as unset and starts at the present, so the first look pays
        // nothing.
        if (utcStart <= 0) utcStart = now;
        if (uptimeStart <= 0) uptimeStart = uptime;
    }

    /// Moves past the intervals that have ended and returns how many they were.
    int TakeWholeIntervals() {
        const int count = SaturateToInt(Elapsed() / interval);
        if (count < 1) return 0;
        // Moving by whole intervals keeps the remainder: 12 s on a 5 s interval gives 2 and leaves
        // 2 s running. Both anchors move alike to stay in phase.
        utcStart += count * interval;
        if (uptime > 0) uptimeStart += count * interval;
        return count;
    }

    void Restart() {
        utcStart = now;
        if (uptime > 0) uptimeStart = uptime;
    }

    float SecondsRemaining() const { return static_cast<float>(std::max(0.0, TotalSeconds(interval - Elapsed()))); }

private:
    Ticks Elapsed() const { return uptime > 0 ? uptime - uptimeStart : now - utcStart; }

    Ticks& utcStart;
    Ticks& uptimeStart;
    Ticks now;
    Ticks uptime;
    Ticks interval;
};

Ticks StaminaInterval(const GameState& state) { return Seconds(CultivationEconomy::StaminaRecoverySeconds(state)); }

void PayCycles(GameState& state, const GameConfigs& configs, int cycles) {
    const int64_t gain = CultivationEconomy::GainPerCycle(state);
    state.cultivation = EconomyValueService::Add(state.cultivation, cycles * gain);
    CultivationEconomy::ClampStoredCultivation(state, configs);
    state.breathingCycles += cycles;
    state.dailyQuestProgress += cycles;
    state.dailyCultivationProgress += cycles;
}

/// As far behind `uptime` as the progress clock is behind `now`, but by less than one interval.
Ticks RecoveryUptimeAnchor(Ticks uptime, Ticks now, Ticks progressClock, Ticks interval) {
    if (uptime <= 0) return 0;
    if (progressClock >= now || progressClock <= 0) return uptime;
    // The cap of one tick under an interval keeps time away from being paid again: 12 s behind on
    // a 5 s interval becomes just under 5 s. The floor of 1 matters soon after boot, since 0 would
    // read as unset.
    return std::max<Ticks>(1, uptime - std::min(interval - 1, now - progressClock));
}

}  // namespace

bool OnlineClocks::Advance(GameState& state, const GameConfigs& configs, Ticks now, Ticks uptime) {
    IntervalClock cultivation(state.lastCultivationUtcTicks, lastCultivationUptimeTicks, now, uptime,
                              kCultivationCycle);
    const int cycles = cultivation.TakeWholeIntervals();
    if (cycles > 0) PayCycles(state, configs, cycles);
    cultivationSecondsRemaining = cultivation.SecondsRemaining();

    IntervalClock stamina(state.lastStaminaUtcTicks, lastStaminaUptimeTicks, now, uptime, StaminaInterval(state));
    // At full stamina the interval keeps restarting, so no time is saved up towards the first
    // point after some is spent.
    if (state.stamina >= state.maxStamina) stamina.Restart();
    const int points = stamina.TakeWholeIntervals();
    if (points > 0) CultivationEconomy::AddStamina(state, points);
    staminaSecondsRemaining = state.stamina < state.maxStamina ? stamina.SecondsRemaining() : 0.f;

    return cycles > 0 || points > 0;
}

void OnlineClocks::Rebase(const GameState& state, Ticks now, Ticks uptime) {
    // Full stamina has no interval under way, so its anchor starts at the present uptime.
    const Ticks staminaClock = state.stamina < state.maxStamina ? state.lastStaminaUtcTicks : now;
    lastCultivationUptimeTicks = RecoveryUptimeAnchor(uptime, now, state.lastCultivationUtcTicks, kCultivationCycle);
    lastStaminaUptimeTicks = RecoveryUptimeAnchor(uptime, now, staminaClock, StaminaInterval(state));
}
