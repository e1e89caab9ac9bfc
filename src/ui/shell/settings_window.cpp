/*
 * Runs the settings window: Bind ties the controls to handlers, the handlers change a preference
 * and confirm it with a toast, and Refresh writes the current values back into the rows. Most
 * preferences live in GameState and are altered through Game::Change. The red-dot switch is held
 * by the red-dot system instead and takes a path of its own.
 */
#include "ui/shell/settings_window.h"

#include "base/text.h"
#include "core/rewards/redeem_code_service.h"
#include "core/state/game_state.h"
#include "platform/gate/compliance_module.h"
#include "ui/kit/windows.h"
#include "ui/red_dots/red_dot_system.h"
#include "ui/shell/community_links.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

std::string_view Switched(bool on) { return on ? "已开启" : "已关闭"; }

void ShowSwitch(const OptionView& option, std::string_view name, bool on) {
    option.value->SetText(fmt::format("{} · {}", name, Switched(on)));
    // The value tells the present state, while the button names the opposite, which is what a
    // click will bring.
    option.button->SetLabel(on ? "关闭" : "开启");
}

// The pointer to a member lets one function serve music, sound and the summon animation. The toast
// reads the state after the change, so it reports the new value.
void Flip(bool GameState::*preference, std::string_view name) {
    Game::Change([&](GameState& state) { state.*preference = !(state.*preference); });
    Toast(fmt::format("{}{}", name, Switched(Game::State().*preference)));
}

void OpenBugReport() {
    if (const Outcome opened = TapTapBugReportLauncher::TryOpen(); !opened) Toast(opened.message);
}

}  // namespace

SettingsWindow& SettingsWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("全局设置窗口");
    return root.Add<SettingsWindow>(BuildSettingsWindow(root));
}

void SettingsWindow::Bind() {
    view.speed.button->OnClick([this] { CycleBattleSpeed(); });
    view.music.button->OnClick([] { Flip(&GameState::musicEnabled, "背景音乐"); });
    view.sound.button->OnClick([] { Flip(&GameState::soundEnabled, "音效"); });
    view.redDots.button->OnClick([this] { ToggleRedDots(); });
    view.summonFlip.button->OnClick([] { Flip(&GameState::summonFlipEnabled, "结缘动画"); });
    view.redeemCodeInput->OnChange([this](const std::string& typed) { KeepLettersAndDigits(typed); });
    view.redeemButton->OnClick([this] { RedeemCode(); });
    view.complianceButton->OnClick([this] { OpenCompliance(); });
    view.bugReportButton->OnClick(OpenBugReport);
    view.close->OnClick([this] { Close(); });
}

void SettingsWindow::Open() {
    kit::Open(*this);
    Game::ReportPopupOpened("settings");
}

void SettingsWindow::Refresh() {
    const GameState& state = Game::State();
    view.speed.value->SetText(fmt::format("默认战斗速度 · {}倍", state.battleSpeedPreference));
    ShowSwitch(view.music, "背景音乐", state.musicEnabled);
    ShowSwitch(view.sound, "游戏音效", state.soundEnabled);
    ShowSwitch(view.redDots, "红点提示", RedDotBadge::IsGloballyEnabled());
    ShowSwitch(view.summonFlip, "结缘动画", state.summonFlipEnabled);
}

void SettingsWindow::CycleBattleSpeed() {
    Game::Change([](GameState& state) {
        int& speed = state.battleSpeedPreference;
        // The speeds go round 1, 2, 4 and back to 1; a stored value other than 1 or 2 also becomes
        // 1.
        speed = speed == 1 ? 2 : speed == 2 ? 4 : 1;
    });
    Toast(fmt::format("默认战斗速度已设为 {}倍", Game::State().battleSpeedPreference));
}

void SettingsWindow::ToggleRedDots() {
    const bool enabled = !RedDotBadge::IsGloballyEnabled();
    RedDotSystem::SetGloballyEnabled(enabled);
    // This switch is not changed through Game::Change, so the window redraws its rows itself.
    Refresh();
    Toast(fmt::format("红点提示{}", Switched(enabled)));
}

void SettingsWindow::KeepLettersAndDigits(const std::string& typed) {
    std::string code = typed;
    // Bytes from 0x80 up are dropped before the letter test, which removes every byte of a
    // multi-byte UTF-8 character. "AB-1" becomes "AB1". The field is rewritten only if something
    // was removed, so a call with the cleaned text ends here.
    if (std::erase_if(code, [](unsigned char byte) { return byte >= 0x80 || !IsLetterOrDigit(byte); }) > 0) {
        view.redeemCodeInput->SetText(code);
    }
}

void SettingsWindow::RedeemCode() {
    const std::string code = view.redeemCodeInput->GetText();
    if (IsBlank(code)) return Toast("请先输入兑换码");
    // The field is cleared on success alone; a refused code stays there for the player to correct.
    if (Game::Act([&](GameState& state) { return RedeemCodeService::TryRedeem(state, Game::Configs(), code); })) {
        view.redeemCodeInput->SetText("");
    }
    view.redeemCodeInput->EndEditing();
}

void SettingsWindow::OpenCompliance() {
    // The settings close first, so they are gone even when the centre is missing and a toast
    // appears instead.
    Close();
    auto* centre = Scene::Current().First<ComplianceModule>();
    if (MissingWidget::PresentOrToast(centre, "合规中心尚未绑定")) centre->OpenCenter();
}
