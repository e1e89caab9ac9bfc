#pragma once

#include <cstdint>

#include "base/ticks.h"

struct GameState;

/// Keeps game time honest: it carries the last trusted instant forward by the device's uptime, and believes the
/// device clock only while the two agree.
namespace DeviceTimeGuardService {

/// How far the device clock may stray before it is distrusted.
inline constexpr Ticks kTolerance = Seconds(10);

struct Reading {
    Ticks trustedUtc = 0;
    bool anomalyStarted = false;
    bool anomalyRecovered = false;
};

/// Milliseconds since the device booted; 0 when it cannot tell.
int64_t CurrentUptimeMilliseconds();

bool IsAutomaticTimeEnabled();

/// Judges one look at the device's clocks, opens or closes an anomaly, and moves the state's anchor to the result.
Reading Evaluate(GameState& state, Ticks systemUtc, int64_t uptimeMilliseconds, bool automaticTimeEnabled);

/// Closes any anomaly and anchors the guard afresh, on the boot that the state names.
void ResetForImportedDevice(GameState& state, Ticks trustedUtc, int64_t uptimeMilliseconds);

/// Takes the device's current boot as the one that the state's uptime is read on, and forgets that uptime when it was
/// read on another: the uptime alone would not show a restart once it has grown past the stored value. The boot is
/// kept in the save, whose seal shows an edit.
void AdoptBoot(GameState& state);

}  // namespace DeviceTimeGuardService
