#include "app/game_root.h"

#include "app/main_scene.h"
#include "base/host.h"
#include "base/settings_store.h"
#include "battle_screen/battle_module.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene.h"
#include "platform/gate/platform_compliance.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/toast_ui.h"

namespace {

/// A message of the save waits for the gate to open and for a battle to end, and never takes the place of a question
/// that the player has still to answer.
bool ShowSaveNotice(std::string_view text, std::function<void()> seen) {
    if (!PlatformCompliance::IsAuthorized()) return false;
    if (const BattleModule* battle = BattleModule::Find(); battle && battle->IsActive()) return false;
    CommonConfirmWindow* dialog = CommonConfirmWindow::Find();
    if (!dialog) {
        Toast(text, ToastUI::DefaultHoldDuration);
        seen();
        return true;
    }
    if (dialog->IsActive()) return false;
    // The settings file's notices wait with the save's, but are not about the save.
    dialog->ShowNotice(SettingsStore::IsItsNotice(text) ? "设置提示" : "存档提示", text, "知道了", std::move(seen));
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

bool GameRoot::OnCloseRequested() {
    const Written written = game.SaveBeforeClose();
    if (written == Written::Yes) return true;
    // Before the gate has first opened the player has done nothing that could be lost. Once it has, the player is
    // asked even while the gate stands again, as when the minor protection ends the day's play.
    CommonConfirmWindow* dialog = CommonConfirmWindow::Find();
    if (!dialog || !PlatformCompliance::HasBeenAdmitted()) return true;
    const bool unconfirmed = written == Written::Unflushed;
    dialog->ShowUrgent(unconfirmed ? "存档未能确认" : "存档未能保存",
                       unconfirmed
                           ? "存档已写入，但存储设备仍未确认保存。现在关闭游戏，若随后断电，可能回到之前的进度。\n\n"
                             "留在游戏中，游戏会继续尝试保存；也可以先检查存储设备，再关闭游戏。"
                           : "存档仍然无法写入。现在关闭游戏，上次成功保存之后的进度将会丢失。\n\n"
                             "留在游戏中，游戏会继续尝试保存；也可以先腾出存储空间或检查存档文件夹，再关闭游戏。",
                       "仍然关闭", "留在游戏", [] { Host::Get().Quit(); });
    return false;
}
