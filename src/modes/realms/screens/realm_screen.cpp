/*
 * Ties a screen to the battle it started. The resolving flag is set while that battle runs, and it
 * blocks Close; the battle ends either in the completion callback, which settles it, or in
 * StopResolving, which treats it as interrupted.
 */
#include "modes/realms/screens/realm_screen.h"

#include "battle_screen/battle_module.h"
#include "core/state/game_state.h"
#include "core/time/game_clock.h"
#include "modes/realms/rules/realm_calendar.h"

bool RealmScreen::Fight(const EncounterConfig& encounter, Settle settle, std::optional<AutoBattleResult> prepared) {
    auto* battle = BattleModule::Find();
    if (!battle) return false;
    const auto complete = [this, battle, settle = std::move(settle)](bool, const EncounterConfig&) {
        // Cleared before settling, so that a later activity change finds nothing to interrupt and
        // a finished battle is not handled twice.
        resolving = false;
        settle(battle->LastResult());
    };
    // A battle that is closed from outside never completes.
    battleClosed = battle->ActivityChanged.Subscribe([this] { StopResolving(); });
    // The subscription is already in place here, but activity changes during the start are
    // ignored, because resolving is still false.
    resolving = prepared ? battle->StartBattle(encounter, std::move(*prepared), complete)
                         : battle->StartBattle(encounter, complete);
    return resolving;
}

bool RealmScreen::BattleShown() {
    const auto* battle = BattleModule::Find();
    return battle && battle->IsActive();
}

void RealmScreen::Close() {
    if (!resolving) SetActive(false);
}

void RealmScreen::StopResolving() {
    // Reads and clears the flag in one step, so further activity changes do not interrupt the same
    // battle again.
    if (!std::exchange(resolving, false)) return;
    OnBattleInterrupted();
    if (IsLive()) Refresh();
}

void BringDailyRealmsToToday() {
    const std::string today = GameClock::CurrentDateKey();
    const auto& current = Game::State();
    if (current.secretRogueRun.dateKey == today && current.endlessSecretRealmRun.dateKey == today) return;
    Game::Change([&](GameState& state) {
        SecretRogueService::RefreshDate(state, today);
        EndlessSecretRealmService::RefreshDate(state, today);
    });
}
