/*
 * Runs a battle on behalf of a mode's screen and tracks, in one flag, whether it still awaits
 * settlement. The flag is cleared either by completion, which settles, or by a closed battle,
 * which reports an interruption.
 */
#include "battle_screen/mode_screen.h"

#include <utility>

#include "battle_screen/battle_module.h"

bool ModeScreen::Fight(const EncounterConfig& encounter, Settle settle, std::optional<AutoBattleResult> prepared) {
    auto* battle = BattleModule::Find();
    if (!battle) return false;
    const auto complete = [this, battle, settle = std::move(settle)](bool, const EncounterConfig&) {
        // Cleared before settling, so the callback may call Close and a later activity change is
        // not taken for an interruption.
        resolving = false;
        settle(battle->LastResult());
    };
    // A battle that is closed from outside never completes.
    battleClosed = battle->ActivityChanged.Subscribe([this] { StopResolving(); });
    resolving = prepared ? battle->StartBattle(encounter, std::move(*prepared), complete)
                         : battle->StartBattle(encounter, complete);
    return resolving;
}

bool ModeScreen::BattleShown() {
    const auto* battle = BattleModule::Find();
    return battle && battle->IsActive();
}

void ModeScreen::Close() {
    if (!resolving) SetActive(false);
}

void ModeScreen::StopResolving() {
    // Reads and clears the flag in one step, so repeated notifications report one interruption at
    // most.
    if (!std::exchange(resolving, false)) return;
    OnBattleInterrupted();
    if (IsLive()) Refresh();
}
