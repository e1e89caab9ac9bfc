#include "core/time/device_time_guard_service.h"

#include <algorithm>

#include "base/host.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"

namespace DeviceTimeGuardService {
namespace {

constexpr Ticks kLongestAbsence = Days(180);
constexpr std::string_view kBootKey = "Veyrhold.TimeGuardBootId";

void SetAnchor(GameState& state, Ticks trusted, int64_t uptimeMilliseconds) {
    state.lastTrustedUtcTicks = std::max<Ticks>(0, trusted);
    state.timeGuardUptimeMilliseconds = std::max<int64_t>(0, uptimeMilliseconds);
}

void ClearAnomaly(GameState& state) {
    state.timeAnomalyDetected = false;
    state.timeAnomalyHeldAtStart = false;
    state.timeAnomalyDirection = 0;
    state.timeAnomalySystemUtcTicks = 0;
}

/// Serves `trusted` in place of the device clock, opening an anomaly or continuing the open one. `heldAtStart` says
/// that `trusted` is the last trusted instant, held across a restart.
Reading Distrust(GameState& state, Ticks system, Ticks trusted, bool heldAtStart) {
    const bool started = !state.timeAnomalyDetected;
    if (started) state.timeAnomalyCount = EconomyValueService::Add(state.timeAnomalyCount, 1);
    state.timeAnomalyHeldAtStart = heldAtStart || (!started && state.timeAnomalyHeldAtStart);
    state.timeAnomalyDetected = true;
    state.timeAnomalyDirection = system >= trusted ? 1 : -1;
    state.timeAnomalySystemUtcTicks = system;
    return {.trustedUtc = trusted, .anomalyStarted = started};
}

/// Believes the device clock, though game time never runs backwards.
Reading Trust(GameState& state, Ticks system) {
    const bool recovered = state.timeAnomalyDetected;
    if (recovered) ClearAnomaly(state);
    return {.trustedUtc = std::max(state.lastTrustedUtcTicks, system), .anomalyRecovered = recovered};
}

/// After a restart, where the uptime tells nothing of the time that passed: whether the device clock has moved in the
/// direction that undoes the open anomaly, to a believable time.
bool RecoveredAfterRestart(const GameState& state, Ticks system) {
    const Ticks seen = state.timeAnomalySystemUtcTicks;
    const Ticks ahead = system - state.lastTrustedUtcTicks;
    if (ahead < -kTolerance) return false;
    if (seen <= 0) return ahead <= kTolerance;
    // A clock set back may come back past the right time, but no further than a restart may ever reach.
    if (state.timeAnomalyDirection <= 0) return system - seen > kTolerance && ahead <= kLongestAbsence;
    return seen - system > kTolerance && ahead <= kLongestAbsence;
}

Reading Judge(GameState& state, Ticks system, int64_t uptime, bool automaticTime) {
    const Ticks lastTrusted = state.lastTrustedUtcTicks;
    if (lastTrusted <= 0) return automaticTime ? Reading{.trustedUtc = system} : Distrust(state, system, system, false);

    const int64_t storedUptime = state.timeGuardUptimeMilliseconds;
    const bool restarted = storedUptime <= 0 || storedUptime > uptime;
    const Ticks expected =
        restarted ? lastTrusted : EconomyValueService::Add(lastTrusted, Milliseconds(uptime - storedUptime));
    if (!automaticTime) return Distrust(state, system, expected, restarted);
    if (state.timeAnomalyDetected && restarted) {
        if (RecoveredAfterRestart(state, system)) return Trust(state, system);
        state.timeAnomalyHeldAtStart = true;
        return {.trustedUtc = lastTrusted};
    }

    // Without a restart the uptime says what the time is, so an open anomaly closes only when the device clock is back
    // within the tolerance of it: a clock set back and then far ahead is still wrong. Once a start has held the trusted
    // time, though, it lags the real time by however long the device was off, which the uptime cannot tell: until the
    // anomaly closes, the clock is believed as far as it would be at a restart.
    const Ticks ahead = system - expected;
    const bool asAtRestart = restarted || (state.timeAnomalyDetected && state.timeAnomalyHeldAtStart);
    const bool believable = ahead >= -kTolerance && ahead <= (asAtRestart ? kLongestAbsence : kTolerance);
    return believable ? Trust(state, system) : Distrust(state, system, expected, restarted);
}

}  // namespace

int64_t CurrentUptimeMilliseconds() { return std::max<int64_t>(0, Host::Get().UptimeMilliseconds()); }

bool IsAutomaticTimeEnabled() { return Host::Get().AutomaticTimeEnabled(); }

Reading Evaluate(GameState& state, Ticks systemUtc, int64_t uptimeMilliseconds, bool automaticTimeEnabled) {
    const Reading reading = Judge(state, systemUtc, uptimeMilliseconds, automaticTimeEnabled);
    SetAnchor(state, reading.trustedUtc, uptimeMilliseconds);
    return reading;
}

void ResetForImportedDevice(GameState& state, Ticks trustedUtc, int64_t uptimeMilliseconds) {
    ClearAnomaly(state);
    SetAnchor(state, trustedUtc, uptimeMilliseconds);
}

void ForgetUptimeOfEarlierBoot(GameState& state) {
    auto& host = Host::Get();
    if (host.Settings().GetString(kBootKey) != host.BootId()) state.timeGuardUptimeMilliseconds = 0;
}

void NoteBoot() {
    auto& host = Host::Get();
    host.Settings().SetString(kBootKey, host.BootId());
    host.Settings().Save();
}

}  // namespace DeviceTimeGuardService
