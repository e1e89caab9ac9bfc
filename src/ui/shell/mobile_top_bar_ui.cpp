/*
 * Copies the game state into the labels of the top bar. Refresh rewrites them all, while OnUpdate
 * touches the stamina countdown alone, at most once per `kCountdownInterval`, because that text
 * changes with time even when the state does not. Both go through RefreshStaminaCountdown, so the
 * two paths show the same text.
 */
#include "ui/shell/mobile_top_bar_ui.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "growth/rules/cultivation_economy.h"
#include "growth/rules/realm_progression_service.h"

namespace {

constexpr float kCountdownInterval = 0.2f;

}  // namespace

void MobileTopBarUI::Refresh() {
    const GameState& state = Game::State();
    view.nameText->SetText(state.playerName);
    view.realmText->SetText(fmt::format("{}·{}", Game::Configs().Realm(state.realmIndex).name,
                                        RealmProgressionService::StageName(state.realmIndex, state.realmStage)));
    view.stoneText->SetText(FormatNumber(state.spiritStones));
    view.staminaText->SetText(fmt::format("{}/{}", state.stamina, state.maxStamina));
    view.tokenText->SetText(std::to_string(state.fateTokens));
    RefreshStaminaCountdown();
}

void MobileTopBarUI::OnUpdate() {
    if (FrameClock::Now() < nextCountdownRefresh) return;
    nextCountdownRefresh = FrameClock::Now() + kCountdownInterval;
    RefreshStaminaCountdown();
}

void MobileTopBarUI::RefreshStaminaCountdown() {
    const GameState& state = Game::State();
    if (state.stamina >= state.maxStamina) {
        view.staminaRecoveryText->SetText("真元已满");
        return;
    }
    // Rounding up turns 59.2 s into 01:00, and a part of a second still shows as 00:01. At zero or
    // below, the recovery time from the economy rules is shown in place of 00:00.
    int seconds = CeilToInt(Game::Root().StaminaSecondsRemaining());
    if (seconds <= 0) seconds = CultivationEconomy::StaminaRecoverySeconds(state);
    view.staminaRecoveryText->SetText(fmt::format("下次恢复 {:02}:{:02}", seconds / 60, seconds % 60));
}
