/*
 * Compares today's date key with the one kept in each of two daily runs, and refreshes both if
 * either differs. When both match it returns before Game::Change, so repeated calls cost little.
 */
#include "modes/realms/screens/daily_realms.h"

#include "core/state/game_state.h"
#include "core/time/game_clock.h"
#include "modes/realms/rules/realm_calendar.h"
#include "ui/shell/game_screen.h"

void BringDailyRealmsToToday() {
    const std::string today = GameClock::CurrentDateKey();
    const auto& current = Game::State();
    if (current.secretRogueRun.dateKey == today && current.endlessSecretRealmRun.dateKey == today) return;
    Game::Change([&](GameState& state) {
        SecretRogueService::RefreshDate(state, today);
        EndlessSecretRealmService::RefreshDate(state, today);
    });
}
