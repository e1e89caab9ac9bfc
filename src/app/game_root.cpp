#include "app/game_root.h"

#include "app/main_scene.h"
#include "battle_screen/battle_module.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene.h"
#include "platform/gate/platform_compliance.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/toast_ui.h"

namespace {

/// A message of the save waits for the gate to open and for a battle to end, and never takes the place of a question
/// that the player has still to answer.
bool ShowSaveNotice(std::string_view text) {
    if (!PlatformCompliance::IsAuthorized()) return false;
    if (const BattleModule* battle = BattleModule::Find(); battle && battle->IsActive()) return false;
    CommonConfirmWindow* dialog = CommonConfirmWindow::Find();
    if (!dialog) {
        Toast(text, ToastUI::DefaultHoldDuration);
        return true;
    }
    if (dialog->IsActive()) return false;
    dialog->ShowNotice("存档提示", text, "知道了");
    return true;
}

}  // namespace

Outcome GameRoot::StartGame() {
    game.showToast = [](std::string_view text, float seconds) {
        // The game says nothing until the start-up gate has opened.
        if (!PlatformCompliance::IsAuthorized()) return false;
        Toast(text, seconds);
        return true;
    };
    game.showNotice = ShowSaveNotice;
    return game.Start() ? Success() : Failure(game.StartupError());
}

void GameRoot::OnStart() {
    if (game.Initialized()) InstallFirstFrameModules(*Scene::Current().Find(kMainCanvas));
}

void GameRoot::OnUpdate() { game.Update(FrameClock::Delta()); }
