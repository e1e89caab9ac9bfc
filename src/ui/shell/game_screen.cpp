/*
 * Gives screens a short way to the running game and ties their redrawing to its state. Reads and
 * changes go through Root, which throws if the game has not started. A GameScreen subscribes to
 * state changes once, when created, and then calls Bind; each time it is enabled it runs OnShow
 * and then Refresh.
 */
#include "ui/shell/game_screen.h"

#include "base/build_settings.h"
#include "core/root/game_bootstrap.h"
#include "core/save/tamper_easter_egg_service.h"
#include "core/time/game_clock.h"
#include "engine/scene/frame_clock.h"
#include "ui/shell/toast_ui.h"

namespace Game {

GameBootstrap& Root() {
    if (!GameBootstrap::Instance()) throw std::logic_error("the game has not started");
    return *GameBootstrap::Instance();
}

const GameState& State() { return Root().State(); }
const GameConfigs& Configs() { return Root().Configs(); }

void Change(const std::function<void(GameState&)>& mutation, bool save) { Root().Change(mutation, save); }

Outcome Apply(const std::function<Outcome(GameState&)>& rule) { return Root().Change(rule); }

bool Act(const std::function<Outcome(GameState&)>& rule) {
    const Outcome outcome = Apply(rule);
    Toast(outcome.message);
    return outcome.ok;
}

void ReportPopupOpened(std::string_view popupId) {
    TamperEasterEggService::TryShowOnPopupOpen(popupId, BuildSettings::AppVersion(), GameClock::CurrentDateKey(),
                                               FrameClock::Now(), FrameClock::Count(), Toast);
}

}  // namespace Game

void GameScreen::OnCreate() {
    Listen(Game::Root().StateChanged, [this] {
        // A screen that is not live skips the redraw; OnEnable makes up for it when it next
        // appears.
        if (IsLive()) Refresh();
    });
    Bind();
}

void GameScreen::OnEnable() {
    OnShow();
    Refresh();
}
