#include "core/time/device_time_guard_service.h"

#include <algorithm>

#include "base/host.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"

namespace DeviceTimeGuardService {
namespace {

constexpr Ticks kLongestAbsence = Days(180);
/// How far the uptime and the device clock may honestly part in an hour: far more than a device's oscillator and the
/// network time that sets its clock ever disagree, and far less than a clock pushed on by hand gains.
constexpr Ticks kDriftPerHour = Seconds(1);

void SetAnchor(GameState& state, Ticks trusted, int64_t uptimeMilliseconds) {
    state.lastTrustedUtcTicks = std::max<Ticks>(0, trusted);
    state.timeGuardUptimeMilliseconds = std::max<int64_t>(0, uptimeMilliseconds);
}

void BeginReckoning(GameState& state, Ticks trusted, int64_t uptimeMilliseconds) {
    state.timeGuardBootUtcTicks = std::max<Ticks>(0, trusted);
    state.timeGuardBootUptimeMilliseconds = std::max<int64_t>(0, uptimeMilliseconds);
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

/// Whether the state holds this boot's reckoning, from which the uptime alone tells the time.
bool Reckons(const GameState& state, int64_t uptime) {
    const int64_t from = state.timeGuardBootUptimeMilliseconds;
    return state.timeGuardBootUtcTicks > 0 && from > 0 && from <= state.timeGuardUptimeMilliseconds &&
           state.timeGuardUptimeMilliseconds <= uptime;
}

/// Whether the device clock lies within the tolerance of the time that the uptime reckons since the reckoning began.
/// Measured from there rather than from the last reading, steps within the tolerance cannot add up.
bool AgreesWithReckoning(const GameState& state, Ticks system, int64_t uptime) {
    const Ticks run = Milliseconds(uptime - state.timeGuardBootUptimeMilliseconds);
    const Ticks reckoned = EconomyValueService::Add(state.timeGuardBootUtcTicks, run);
    const Ticks tolerance = kTolerance + run / (Hours(1) / kDriftPerHour);
    return system - reckoned >= -tolerance && system - reckoned <= tolerance;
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
    if (restarted || (state.timeAnomalyDetected && state.timeAnomalyHeldAtStart)) {
        const bool believable = ahead >= -kTolerance && ahead <= kLongestAbsence;
        return believable ? Trust(state, system) : Distrust(state, system, expected, restarted);
    }
    const bool believable = Reckons(state, uptime) ? AgreesWithReckoning(state, system, uptime)
                                                   : ahead >= -kTolerance && ahead <= kTolerance;
    return believable ? Trust(state, system) : Distrust(state, system, expected, false);
}

}  // namespace

int64_t CurrentUptimeMilliseconds() { return std::max<int64_t>(0, Host::Get().UptimeMilliseconds()); }

bool IsAutomaticTimeEnabled() { return Host::Get().AutomaticTimeEnabled(); }

Reading Evaluate(GameState& state, Ticks systemUtc, int64_t uptimeMilliseconds, bool automaticTimeEnabled) {
    // A reading that the uptime cannot check against an earlier one of this boot, or that believes the device clock as
    // at a restart, begins the reckoning that later readings are held to: from the device clock where it was believed,
    // though the game's time may stay ahead of it, else from the time served in its place.
    const bool reckons = state.lastTrustedUtcTicks > 0 && Reckons(state, uptimeMilliseconds);
    const bool held = state.timeAnomalyDetected && state.timeAnomalyHeldAtStart;
    const Reading reading = Judge(state, systemUtc, uptimeMilliseconds, automaticTimeEnabled);
    if (!reckons || (held && reading.anomalyRecovered)) {
        BeginReckoning(state, state.timeAnomalyDetected ? reading.trustedUtc : systemUtc, uptimeMilliseconds);
    }
    SetAnchor(state, reading.trustedUtc, uptimeMilliseconds);
    return reading;
}

void ResetForImportedDevice(GameState& state, Ticks trustedUtc, int64_t uptimeMilliseconds) {
    ClearAnomaly(state);
    BeginReckoning(state, trustedUtc, uptimeMilliseconds);
    SetAnchor(state, trustedUtc, uptimeMilliseconds);
}

void AdoptBoot(GameState& state) {
    const std::string boot = Host::Get().BootId();
    if (state.timeGuardBootId == boot) return;
    state.timeGuardBootId = boot;
    state.timeGuardUptimeMilliseconds = 0;
}

}  // namespace DeviceTimeGuardService
