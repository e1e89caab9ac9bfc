/*
 * Builds the pages shown before the game proper: startup, login and the status of the identity
 * check. The title art goes straight onto the root, so it is common to all three pages. The caller
 * gets the page roots and decides which one is visible.
 */
#include "platform/gate/gate_layout.h"

#include "ui/kit/kit.h"

namespace {

void AddTitle(Node& root) {
    kit::Backdrop(root, "startup");
    kit::Icon(root.AddChild("Logo").PlaceAt(Anchor::Top, {0, -70}, {230, 230}), "Art/Logo");
    kit::Label(root.AddChild("Title").DockTop(130, {.top = 296}), "Ambrevast", 104, kit::kInk)
        .SetBold()
        .SetOutline(kit::kIvory, 4);
}

// Called once for the login page and once for the status card, so the view collects these buttons
// in lists. Code that wires them must go through every element, or one page's buttons stay dead.
void AddWaysOut(Node& parent, float bottom, GateView& view) {
    Node& row = parent.AddChild("Links").PlaceAt(Anchor::Bottom, {0, bottom}, {560, kit::kSmallButtonHeight});
    row.Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});
    view.privacyButtons.emplace_back(kit::SmallButton(row.AddChild("Privacy"), "隐私政策"));
    view.quitButtons.emplace_back(kit::SmallButton(row.AddChild("Quit"), "退出游戏"));
}

}  // namespace

GateView BuildGate(Node& root) {
    AddTitle(root);
    GateView view{.startupRoot = root.AddChild("StartupPage"),
                  .loginRoot = root.AddChild("LoginPage"),
                  .gateRoot = root.AddChild("StatusPage")};
    kit::Banner(view.startupRoot->AddChild("Motto").DockBottom(100, {90, 200, 90, 0}), "被忘掉的，都还在路上等你");

    Node& login = *view.loginRoot;
    view.loginButton = kit::IconButton(login.AddChild("Login").PlaceAt(Anchor::Bottom, {0, 360}, {690, 165}),
                                       "Art/KB_button_460x110_1");
    // Starts at 210 and is 116 high, so it ends at 326, below the login button at 360.
    kit::Banner(login.AddChild("Tip").DockBottom(116, {60, 210, 60, 0}),
                "登录后将进行实名认证与防沉迷校验\n未通过认证时无法进入游戏");
    AddWaysOut(login, 90, view);

    Node& card = kit::Panel(view.gateRoot->AddChild("Card").PlaceAt(Anchor::Bottom, {0, 80}, {940, 620}));
    kit::Plaque(card.AddChild("TitlePlaque").PlaceAt(Anchor::Top, {0, 50}, {640, 112}), "实名认证与防沉迷");
    view.statusText = kit::Title(card.AddChild("Status").DockTop(76, {50, 0, 50, 90}));
    view.detailText = kit::Body(card.AddChild("Detail").DockTop(160, {70, 0, 70, 176}), "", Align::Center);
    view.retryButton = kit::PrimaryButton(
        card.AddChild("Retry").PlaceAt(Anchor::Bottom, {0, 156}, {440, kit::kButtonHeight}), "重新登录");
    // The offset counts from the card's bottom edge here, not the page's.
    AddWaysOut(card, 50, view);
    return view;
}
