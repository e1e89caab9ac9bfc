/*
 * Builds buttons, tabs, checkboxes and input fields on nodes that the caller supplies, adding the
 * picture, the label and the widget. Text buttons and tabs share TwoLooks, which watches a
 * condition and swaps picture and label colour when it changes, so code that switches a button off
 * or selects a tab changes only that state. Selection is the active flag of a child "Selected",
 * which SetSelected flips for tabs and selectable cards alike. The remaining builders are thin
 * layers over these: close and back buttons are icon buttons that also answer Escape.
 */
#include "ui/kit/buttons.h"

#include "base/lists.h"
#include "engine/render/sprite.h"
#include "engine/scene/back_key.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/texts.h"
#include "ui/shell/module_help_ui.h"
#include "ui/shell/toast_ui.h"

namespace kit {
namespace {

constexpr Color kPressed{0.88f, 0.88f, 0.88f, 1};
/// Told when a field leaves out what the player typed.
constexpr std::string_view kUndrawable = "表情符号等游戏字体无法显示的字符不能输入";
/// How far a letter's box may reach into the rim that a button's face draws: the letter itself is drawn inside it.
constexpr float kRimTouch = 4;

struct Skin {
    std::string_view picture;
    Color label;
};

constexpr Skin kSwitchedOff{"Kit/button_disabled", kIvory};

/// Dresses a button in `on` or in `off` as its `condition` changes.
class TwoLooks final : public Behaviour {
public:
    // `showsOn` starts out true and nothing is painted here, so the face and the label must
    // already wear `on` when this is added.
    TwoLooks(Image& face, Text& label, Skin on, Skin off, std::function<bool()> condition)
        : face(face), label(label), on(on), off(off), condition(std::move(condition)) {}

private:
    // Checks at once when the node is shown, so that a change made while it was hidden does not
    // leave the old look up until the next late update.
    void OnEnable() override { OnLateUpdate(); }

    void OnLateUpdate() override {
        // Repaints only when the condition flips. A colour set on the label from elsewhere
        // therefore lasts until the next flip.
        if (condition() == showsOn) return;
        showsOn = !showsOn;
        const Skin& skin = showsOn ? on : off;
        face->SetPicture(Picture(skin.picture));
        label->SetColor(skin.label);
    }

    Ref<Image> face;
    Ref<Text> label;
    Skin on;
    Skin off;
    std::function<bool()> condition;
    bool showsOn = true;
};

/// A label keeps to one line unless it breaks one itself, and shrinks rather than reach into the face's rim.
Button& TextButton(Node& node, std::string_view value, Skin skin, int size, float padding) {
    // The least height is twice the text size, so a label of 38 asks for 76. The width is left to
    // the caller.
    Image& face = node.SetMinSize({0, size * 2.f}).Add<Image>(Picture(skin.picture));
    // A face whose picture is missing counts as having no rim, which leaves the smallest vertical
    // room below.
    const Insets rim = face.GetSprite() ? face.GetSprite()->Rim() : Insets{};
    // The label may enter the rim by kRimTouch but keeps at least 4 from the edge: a rim of 12
    // gives an inset of 8, and a rim of 6 gives 4 rather than 2.
    const Insets room{padding, std::max(rim.bottom - kRimTouch, 4.f), padding, std::max(rim.top - kRimTouch, 4.f)};
    Text& label = Label(node.AddChild("Label").Fill(room), value, size, skin.label).SetBold().SetWrap(false);
    Button& button = node.Add<Button>();
    // The disabled tint stays white because TwoLooks shows that state with a picture of its own,
    // which a tint would darken further.
    button.SetTints({.pressed = kPressed, .disabled = kWhite});
    node.Add<TwoLooks>(face, label, skin, kSwitchedOff, [&button] { return button.Interactable(); });
    return button;
}

}  // namespace

Button& PrimaryButton(Node& node, std::string_view label) {
    return TextButton(node, label, {"Kit/button_primary", Color::Hex(0x43290a)}, 38, 26);
}

Button& SecondaryButton(Node& node, std::string_view label) {
    return TextButton(node, label, {"Kit/button_secondary", kIvory}, 34, 26);
}

Button& DangerButton(Node& node, std::string_view label) {
    return TextButton(node, label, {"Kit/button_danger", kIvory}, 34, 26);
}

Button& SmallButton(Node& node, std::string_view label) {
    return TextButton(node, label, {"Kit/button_secondary", kIvory}, 28, 18);
}

Button& IconButton(Node& node, std::string_view picture) {
    Icon(node, picture);
    return node.Add<Button>();
}

Button& CloseButton(Node& node) { return TappedByEscape(IconButton(node, "Icons/close")); }

Button& BackButton(Node& node) { return TappedByEscape(IconButton(node, "Icons/back")); }

Button& TappedByEscape(Button& button) {
    // The marker goes on the button's own node, so Escape reaches whichever button was passed in.
    button.GetNode().Add<BackKeyTarget>();
    return button;
}

Button& EntryButton(Node& node, std::string_view picture, std::string_view caption) {
    Image& icon = Icon(node.AddChild("Icon").Place(0.06f, 0.3f, 0.94f, 1), picture);
    SceneryLabel(node.AddChild("Label").Place(0, 0, 1, 0.3f), caption);
    Button& button = node.Add<Button>();
    // This button's own node has no image, so the press tint has to be pointed at the icon child.
    button.SetTarget(&icon);
    return button;
}

Button& HelpButton(Node& node, std::string_view helpTitle) {
    Button& button = IconButton(node, "Icons/help");
    node.Add<ModuleHelpEntry>(helpTitle);
    return button;
}

Button& Selectable(Node& node) {
    SelectionFrame(node);
    Button& button = node.Add<Button>();
    button.SetTints({.pressed = kPressed, .disabled = kWhite});
    return button;
}

Button& Tab(Node& node, std::string_view label) {
    constexpr Skin kPlain{"Kit/tab_off", kInk};
    Image& face = node.Add<Image>(Picture(kPlain.picture));
    // This child draws nothing. Its active flag alone records whether the tab is chosen, and it
    // starts inactive to match the plain look put on above.
    Node& mark = node.AddChild("Selected").SetActive(false);
    Text& text = Label(node.AddChild("Label").Fill({14, 2, 14, 8}), label, 34, kPlain.label).SetBold();
    // The condition is negated because the plain skin is passed as `on`: activating the mark makes
    // it false and brings in "Kit/tab_on".
    node.Add<TwoLooks>(face, text, kPlain, Skin{"Kit/tab_on", kPaleGold}, [&mark] { return !mark.IsActive(); });
    return node.Add<Button>();
}

std::vector<Ref<Button>> TabRow(Node& parent, std::initializer_list<std::string_view> labels, Insets margins,
                                std::string_view prefix) {
    constexpr float kHalfGap = 4;
    const float share = 1.f / Count(labels);
    // The margins are shared out along the row, so that every tab is as wide as the others.
    const auto shiftAt = [&](float anchor) { return margins.left - (margins.left + margins.right) * anchor; };
    std::vector<Ref<Button>> tabs;
    for (const auto label : labels) {
        // The count of tabs built so far is the index of this one: with four labels, the third
        // spans 0.5 to 0.75 of the width.
        const float left = share * Count(tabs);
        const float right = left + share;
        Node& node = parent.AddChild(std::string(prefix) + std::to_string(tabs.size())).Place(left, 1, right, 1);
        // With margins of 30 and 10 and four tabs, the first tab's edges shift by 30 and 20, so it
        // loses 10 to the margins and 8 to the half gaps, as does each of the others. Both anchors
        // sit on the parent's top edge, so the negative offsets hang the tab below it.
        node.SetOffsets({shiftAt(left) + kHalfGap, -margins.top - kTabHeight},
                        {shiftAt(right) - kHalfGap, -margins.top});
        tabs.emplace_back(Tab(node, label));
    }
    return tabs;
}

void SelectOnly(const std::vector<Ref<Button>>& buttons, int index) {
    // An index outside the list, such as -1, clears the chosen look from every button.
    for (int i = 0; i < Count(buttons); ++i) SetSelected(*buttons[i], i == index);
}

Toggle& Checkbox(Node& node, std::string_view label) {
    Node& box = Icon(node.AddChild("Box").PlaceAt(Anchor::Left, {}, {60, 60}), "Kit/checkbox");
    Node& tick = Icon(box.AddChild("Tick"), "Kit/tick");
    Label(node.AddChild("Label").Fill({.left = 76}), label, kBodySize, kInk, Align::Left);
    return node.Add<Toggle>(&tick);
}

InputField& Input(Node& node, std::string_view hint) {
    constexpr Insets kPadding = Insets::Symmetric(24, 12);
    node.Add<Image>(Picture("Kit/input"));
    Text& placeholder = Label(node.AddChild("Placeholder").Fill(kPadding), hint, kBodySize, kFadedInk, Align::Left);
    Text& value = node.AddChild("Text").Fill(kPadding).Add<Text>("", kBodySize, kInk, Align::Left);
    InputField& field = node.Add<InputField>(value, &placeholder);
    field.OnRefuse([] { Toast(kUndrawable); });
    return field;
}

}  // namespace kit
