/*
 * Starts realm runs over by comparing the key stored in the run with the current day or week. The
 * daily modes share one helper, while the weekly one also clears points kept on the fellows.
 */
#include "modes/realms/rules/realm_calendar.h"

#include "core/state/game_state.h"

namespace {

// Any difference resets the run, even a stored key that is later than `dateKey`.
bool ResetUnlessOfDay(auto& run, std::string_view dateKey) {
    if (run.dateKey == dateKey) return false;
    run.Reset(dateKey);
    return true;
}

}  // namespace

bool SecretRogueService::RefreshDate(GameState& state, std::string_view dateKey) {
    return ResetUnlessOfDay(state.secretRogueRun, dateKey);
}

bool EndlessSecretRealmService::RefreshDate(GameState& state, std::string_view dateKey) {
    return ResetUnlessOfDay(state.endlessSecretRealmRun, dateKey);
}

bool EndlessSecretRealmService::MigrateLegacyDifficulty(EndlessSecretRealmRunState& run, std::string_view dateKey,
                                                        bool force) {
    if (!force && run.difficultyVersion >= EndlessSecretRealmRunState::kDifficultyVersion) return false;
    run.ResetForDifficultyMigration(dateKey);
    return true;
}

bool WeeklyGuardService::RefreshWeek(GameState& state, Ticks chinaNow) {
    auto& run = state.weeklyGuardRun;
    const std::string week = WeekKey(chinaNow);
    // Compared before the key is overwritten below.
    const bool changed = run.weekKey != week;
    const auto stored = ParseDateKey(run.weekKey);
    // A key that is blank, unreadable, not a Monday or not in the past is replaced without wiping
    // the run.
    if (stored && DaysSinceMonday(*stored) == 0 && *stored < StartOfWeek(chinaNow)) {
        run = {};
        for (auto& fellow : state.fellows) {
            fellow.daoSealWeekKey = week;
            fellow.daoSealWeekPoints = 0;
        }
    }
    // Has to follow the reset, which clears the key too.
    run.weekKey = week;
    run.Normalize();
    return changed;
}
