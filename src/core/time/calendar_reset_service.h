#pragma once

#include <cstdint>

#include "base/ticks.h"

struct GameState;

/// The daily and weekly resets. A stored date that lies in the future never causes one: it just becomes today.
namespace CalendarResetService {

/// Brings the sign-in and every daily and weekly counter up to the given day. True when anything changed.
bool Refresh(GameState& state, Ticks chinaNow);

/// Sets the guard and every progress clock to `utc` and closes any anomaly, so that nothing is paid for the time
/// before it.
void RestartClocks(GameState& state, Ticks utc, int64_t uptimeMilliseconds);

/// The time repair: takes the device's clock on trust and refreshes the calendar by it.
void ForceRecoverAbnormalTime(GameState& state, Ticks systemUtc, int64_t uptimeMilliseconds);

}  // namespace CalendarResetService
