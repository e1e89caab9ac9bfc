/*
 * Puts a read-only report on screen and on the clipboard. Build creates the window and its
 * settings entry, whose click runs Open; Open takes the report once, and CopyLog reuses that text.
 */
#include "core/screens/offline_diagnostic_module.h"

#include "base/host.h"
#include "core/root/offline_diagnostic_service.h"
#include "core/screens/settings_entry.h"
#include "ui/kit/windows.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/toast_ui.h"

OfflineDiagnosticModule& OfflineDiagnosticModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("离线收益诊断窗口");
    auto& module = root.Add<OfflineDiagnosticModule>(BuildOfflineDiagnostic(root));
    AddSettingsEntry(canvas, "OfflineDiagnostic", "离线收益诊断", "[离线诊断] 设置窗口尚未生成，无法补充诊断入口",
                     [&module] { module.Open(); });
    return module;
}

void OfflineDiagnosticModule::OnCreate() {
    view.copyButton->OnClick([this] { CopyLog(); });
    for (Button* close : view.closeButtons) close->OnClick([this] { SetActive(false); });
}

void OfflineDiagnosticModule::Open() {
    // A second click on the entry while the window is up must not replace the report being read.
    if (IsActive()) return;
    kit::Open(*this);
    view.log.Show(OfflineDiagnosticService::BuildReport(Game::State(), Game::Configs()));
    view.statusText->SetText("");
}

void OfflineDiagnosticModule::CopyLog() {
    // Copies what is on screen instead of building a new report, so the player sends exactly what
    // was shown.
    Host::Get().SetClipboard(view.log.text->GetText());
    view.statusText->SetText("诊断已复制到剪贴板，请粘贴发给官方客服（微信/QQ群）。");
    Toast("离线诊断已复制，请粘贴发给官方客服");
}
