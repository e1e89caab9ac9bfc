#pragma once

#include <string_view>

#include "base/ticks.h"

struct EndlessSecretRealmRunState;
struct GameState;

// How the daily and weekly realms start over. The calendar calls these; so do the modes, before they begin a run.

namespace SecretRogueService {

/// Starts a new trial unless the run already belongs to that day. Says whether it did.
bool RefreshDate(GameState& state, std::string_view dateKey);

}  // namespace SecretRogueService

namespace EndlessSecretRealmService {

/// Starts a new run unless the run already belongs to that day. Says whether it did.
bool RefreshDate(GameState& state, std::string_view dateKey);

/// Restarts a run from before the twelve domains, or any run when forced, and forgets its best floor.
bool MigrateLegacyDifficulty(EndlessSecretRealmRunState& run, std::string_view dateKey, bool force);

}  // namespace EndlessSecretRealmService

namespace WeeklyGuardService {

/// Keys the run to the current week, and says whether its key changed. Only a key that is an earlier Monday resets
/// the run and the fellows' weekly dao-seal points.
bool RefreshWeek(GameState& state, Ticks chinaNow);

}  // namespace WeeklyGuardService
