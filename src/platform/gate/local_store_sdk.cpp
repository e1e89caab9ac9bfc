#include "platform/gate/local_store_sdk.h"

#include "base/crypto.h"
#include "base/host.h"
#include "base/text.h"
#include "platform/gate/platform_compliance.h"
#include "ui/kit/kit.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr std::string_view kNameKey = "Ambrevast.LocalLogin.Name";
constexpr int kLongestName = 32;
constexpr int kCancelled = 2002;
constexpr int kUnavailable = 2001;

/// The name as the game shows it, which is the name that the player types on another machine. The name shown is
/// cleaned once more, which drops a blank that the cut to its length leaves at its end.
std::string Shown(std::string_view name) {
    return Trim(PlatformCompliance::NormalizeTapTapNickname(kit::Drawable(name)));
}

std::string AccountOf(std::string_view name) { return "local-" + ToHex(Sha256(name)); }

}  // namespace

LocalStoreSdk& LocalStoreSdk::Build(Node& parent) {
    Node& root = parent.AddChild("本地模拟登录");
    const auto window = kit::Window(root, "本地模拟登录", {900, 700});
    Node& body = *window.body;
    kit::Body(body.AddChild("Note").DockTop(220, Insets::Symmetric(20, 0)),
              "这是本机的模拟登录：不联网，也不做实名认证或防沉迷校验。\n请为自己取一个道号。在别的电脑上用同一个道号登"
              "录，便能迁移存档。",
              Align::Left);
    auto& sdk = root.Add<LocalStoreSdk>(
        kit::Input(body.AddChild("Name").DockTop(100, {20, 0, 20, 256}), "请输入道号").SetCharacterLimit(kLongestName));

    Node& actions = body.AddChild("Actions").DockBottom(kit::kButtonHeight, Insets::Symmetric(30, 0));
    actions.Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});
    kit::SecondaryButton(actions.AddChild("Cancel"), "取消").OnClick([&sdk] { sdk.Cancel(); });
    kit::PrimaryButton(actions.AddChild("Confirm"), "确认登录").OnClick([&sdk] { sdk.Confirm(); });
    sdk.nameInput->OnSubmit([&sdk](const std::string&) { sdk.Confirm(); });
    window.close->OnClick([&sdk] { sdk.Cancel(); });
    return sdk;
}

void LocalStoreSdk::Initialise(std::string_view, StoreListeners newListeners) {
    if (fault == Fault::Throws) throw std::runtime_error("模拟登录不可用");
    listeners = std::move(newListeners);
    fault == Fault::FailsToStart ? listeners.failed(kUnavailable, "") : listeners.initialised();
}

std::optional<StoreUser> LocalStoreSdk::CurrentUser() {
    const auto name = Host::Get().Settings().GetString(kNameKey);
    if (name.empty()) return std::nullopt;
    // The same name gives the same account on every machine. A name kept by an older build as it was typed still makes
    // its account, and is shown as it is cleaned now; its transfer codes go under the account of the name shown, which
    // is the account that typing that name finds on a new machine.
    const std::string shown = Shown(name);
    return StoreUser{.id = AccountOf(name), .nickname = shown, .transferId = shown == name ? "" : AccountOf(shown)};
}

void LocalStoreSdk::OpenLogin() {
    if (fault == Fault::ReturnsNoUser) return listeners.loggedIn(std::nullopt);
    kit::Open(*this);
    nameInput->SetText("").BeginEditing();
}

void LocalStoreSdk::SwitchAccount() {
    Host::Get().Settings().DeleteKey(kNameKey);
    Host::Get().Settings().Save();
    OpenLogin();
}

void LocalStoreSdk::Confirm() {
    if (IsBlank(nameInput->GetText())) return Toast("请先输入道号");
    // Kept as the game will show it, so that the account is the name the player sees: typing that name again on
    // another machine finds the same account. A name kept by an older build stays as it was, and so its account.
    Host::Get().Settings().SetString(kNameKey, Shown(nameInput->GetText()));
    Host::Get().Settings().Save();
    SetActive(false);
    listeners.loggedIn(CurrentUser());
}

void LocalStoreSdk::Cancel() {
    SetActive(false);
    listeners.failed(kCancelled, "已取消登录。");
}
