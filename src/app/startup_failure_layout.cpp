/*
 * Lays out one window with fixed advice, the reason and a quit button, then shortens the card when
 * the reason leaves room to spare. Both the button and the window's close control quit the game.
 */
#include "app/startup_failure_layout.h"

#include "app/start_refusal.h"

#include "base/host.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vec2 kWindowSize{920, 820};
/// The reason's well is as tall as the reason, no less than this, and no taller than the window allows.
constexpr float kLeastWell = 150;

}  // namespace

void BuildStartupFailure(Node& root, std::string_view reason) {
    kit::Backdrop(root, "startup");
    const auto window = kit::Window(root.AddChild("Notice"), "无法启动", kWindowSize);
    kit::Body(window.body->AddChild("Advice").DockTop(110),
              "游戏数据未能载入，存档没有被改动。\n请重新安装游戏后再试。", Align::Center);
    Node& well = kit::Well(window.body->AddChild("Reason").Fill({.bottom = 130, .top = 126}));
    Text& text =
        kit::Body(well.AddChild("Text").Fill(Insets::All(kit::kMargin)), ShortenLongPaths(reason)).SetMarkup(false);
    const float wanted = std::max(kLeastWell, text.PreferredHeight(text.GetNode().Width()) + 2 * kit::kMargin);
    // The well fills the body between fixed insets, so height taken off the card comes off the
    // well. With a well of 500 and 200 wanted, the card becomes 820 - 300 = 520.
    window.card->SetHeight(kWindowSize.y - std::max(0.f, well.Height() - wanted));

    const auto quit = [] { Host::Get().Quit(); };
    Node& button = window.body->AddChild("Quit").PlaceAt(Anchor::Bottom, {}, {380, kit::kButtonHeight});
    kit::PrimaryButton(button, "退出游戏").OnClick(quit);
    window.close->OnClick(quit);
    kit::Open(*window.card->Parent());
}
