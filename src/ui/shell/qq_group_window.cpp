/*
 * Shows the number of the players' group and offers one button to join it. Refresh words the text
 * and the button from the app settings, and CopyGroup reads the same settings again at the click.
 * A join that fails falls back to copying the number to the clipboard.
 */
#include "ui/shell/qq_group_window.h"

#include "base/host.h"
#include "base/text.h"
#include "core/tables/game_configs.h"
#include "ui/kit/kit.h"
#include "ui/shell/community_links.h"
#include "ui/shell/toast_ui.h"

using QQGroupLauncher::IsConfigured;

QQGroupWindow& QQGroupWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("QQ加群窗口");
    const auto frame = kit::Window(root, "仙友会", {880, 780});
    kit::Icon(frame.body->AddChild("Icon").PlaceAt(Anchor::Top, {0, -10}, {220, 220}), "Icons/community");
    Text& body = kit::Body(frame.card->AddChild("Body").Fill({80, 190, 80, 340}), "", Align::Center);
    Button& copy =
        kit::PrimaryButton(frame.card->AddChild("Copy").PlaceAt(Anchor::Bottom, {0, 66}, {420, kit::kButtonHeight}));

    // The component is added before the handlers are set, because they hold a reference to it.
    auto& window = root.Add<QQGroupWindow>(body, copy);
    copy.OnClick([&window] { window.CopyGroup(); });
    frame.close->OnClick([&window] { window.SetActive(false); });
    return window;
}

void QQGroupWindow::Open() {
    kit::Open(*this);
    Game::ReportPopupOpened("friend_group");
}

void QQGroupWindow::Refresh() {
    const auto& app = Game::Configs().AppSettings;
    const bool hasNumber = IsConfigured(app.qqGroupNumber);
    groupBody->SetText(hasNumber ? fmt::format("官方交流群\n群号：{}\n{}", app.qqGroupNumber, app.qqGroupNotice)
                                 : "官方交流群尚未配置\n请在 app_settings.csv 中填写 qqGroupNumber 与 qqGroupKey。");
    copyGroupButton->SetInteractable(hasNumber);
    // Three cases: no number gives a disabled button that says so, a number with a key offers to
    // join, and a number alone offers the copy.
    copyGroupButton->SetLabel(!hasNumber ? "群号待配置" : IsConfigured(app.qqGroupKey) ? "一键加入QQ群" : "复制群号");
}

void QQGroupWindow::CopyGroup() {
    const auto& app = Game::Configs().AppSettings;
    if (!IsConfigured(app.qqGroupNumber)) return Toast("官方群号尚未配置");
    // On failure the window stays open and the toast gives both the reason and the copied number;
    // on success the window closes.
    if (const Outcome joined = QQGroupLauncher::TryJoin(app.qqGroupKey); !joined) {
        Host::Get().SetClipboard(app.qqGroupNumber);
        return Toast(fmt::format("{}；群号 {} 已复制", joined.message, app.qqGroupNumber));
    }
    SetActive(false);
    Toast("正在打开手机QQ，请在QQ内确认加入群聊");
}
