/*
 * Builds the frames that windows, full pages and panels share, and shows the finished ones. Window
 * and Page switch their root off before adding anything to it, so nothing appears or animates
 * during the build; the caller fills the body and later calls Open. Switching the root on is also
 * what starts a window's pop.
 */
#include "ui/kit/windows.h"

#include "engine/scene/easing.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "ui/guide/holds_guide_back.h"
#include "ui/kit/buttons.h"
#include "ui/kit/surfaces.h"

namespace kit {
namespace {

constexpr Vec2 kRoundButton{kRoundButtonSize, kRoundButtonSize};
constexpr float kHeaderInset = 20;
// 20 + 84 + 12 = 116: the inset, the button and a gap after it.
constexpr float kRoomForRoundButton = kHeaderInset + kRoundButtonSize + 12;

// Grows the card from 0.94 of its size to full size each time it is shown. The easing is quick at
// first: halfway through, OutCubic gives 0.875 and the scale is already 0.9925. Disabling sets the
// scale to 1, so a window hidden in mid-pop is not left small.
class PopIn final : public Behaviour {
    void OnEnable() override { Start(Play()); }
    void OnDisable() override { SetScale(1); }

    Routine Play() {
        co_await Tween(0.14f, [this](float t) { SetScale(0.94f + 0.06f * Ease::OutCubic(t)); });
    }
};

// An empty title means that there is no help, and no "Help" child is added.
void AddHelp(Node& parent, std::string_view helpTitle, Vec2 anchor, Vec2 offset) {
    if (!helpTitle.empty()) HelpButton(parent.AddChild("Help").PlaceAt(anchor, offset, kRoundButton), helpTitle);
}

Text& AddPlaque(Node& parent, std::string_view title, float rise) {
    return Plaque(parent.AddChild("TitlePlaque").PlaceAt(Anchor::Top, {0, rise}, {620, 112}), title);
}

}  // namespace

Frame Window(Node& root, std::string_view title, Vec2 size, std::string_view helpTitle) {
    root.SetActive(false).Add<Image>(kShade);
    root.Add<HoldsGuideBack>();
    Node& card = root.AddChild("Card").PlaceAt(Anchor::Center, {}, size);
    card.Add<Image>(Picture("Kit/window"));
    card.Add<PopIn>();
    Frame frame{.card = card, .body = card.AddChild("Inner").Fill(kWindowInsets), .title = AddPlaque(card, title, 40)};
    frame.close = CloseButton(card.AddChild("Close").PlaceAt(Anchor::TopRight, {10, 22}, kRoundButton));
    AddHelp(card, helpTitle, Anchor::TopLeft, {-10, 22});
    return frame;
}

Frame Page(Node& root, std::string_view title, std::string_view backdrop, std::string_view helpTitle) {
    Backdrop(root.SetActive(false), backdrop);
    root.Add<HoldsGuideBack>();
    Node& card = root.AddChild("ContentFrame");
    Node& body = card.AddChild("Inner").Fill({kMargin, kMargin, kMargin, kHeaderHeight + kGap});
    Node& close = card.AddChild("Close").PlaceAt(Anchor::TopLeft, {kHeaderInset, -kHeaderInset}, kRoundButton);
    return {.card = card, .body = body, .title = PanelHeader(card, title, helpTitle), .close = BackButton(close)};
}

Text& PanelHeader(Node& panel, std::string_view title, std::string_view helpTitle) {
    AddHelp(panel, helpTitle, Anchor::TopRight, {-kHeaderInset, -kHeaderInset});
    // A negative rise sets the plaque below the panel's top edge: it spans 8 to 120, within the
    // header's 124.
    return AddPlaque(panel, title, -8);
}

std::vector<Ref<Button>> PanelTabs(Node& panel, std::initializer_list<std::string_view> labels,
                                   std::string_view helpTitle, bool leavesRoomForBack) {
    AddHelp(panel, helpTitle, Anchor::TopRight, {-kHeaderInset, -kHeaderInset});
    // The tabs start 116 from the left where a back button stands and 28 where none does; the
    // right side depends on help in the same way.
    return TabRow(panel, labels,
                  {.left = leavesRoomForBack ? kRoomForRoundButton : kMargin,
                   .right = helpTitle.empty() ? kMargin : kRoomForRoundButton,
                   .top = 16});
}

void Open(Node& root) {
    // A window that opens over a field being edited, as a notice of the save may, takes the keys from it, as a tap
    // outside the field would: they must not type into what the window covers.
    ::Input& input = Scene::Current().GetInput();
    // A field inside `root` keeps the focus.
    if (const Component* focus = input.Focus(); focus && !focus->GetNode().IsWithin(root)) input.SetFocus(nullptr);
    root.BringToFront().SetActive(true);
}

}  // namespace kit
