/*
 * Builds small assemblies on nodes that the caller owns, and redraws them later. A builder such as
 * ItemSlot or PagerRow adds named children to its node and hands back references to the parts that
 * change; the Show methods then write through those references and build nothing. The build has to
 * come first, and the built nodes have to outlive the calls to Show. A pager is also tied to the
 * node above its own: the wheel there becomes taps on the same two arrows that Pager::Show
 * switches on and off.
 */
#include "ui/kit/widgets.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/input.h"
#include "engine/scene/pointer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_view.h"
#include "engine/widgets/layouts.h"
#include "ui/kit/buttons.h"
#include "ui/kit/item_display.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/texts.h"
#include "ui/kit/vertical_text_scroll.h"

namespace kit {
namespace {

constexpr Color kNoQuality = Color::Hex(0xb9a77e);
// The share of ivory in a slot's ground: at 0.74 the ground keeps 26 percent of its quality's
// colour, so that the frame, in the full colour, stands out from it.
constexpr float kGroundPaleness = 0.74f;

/// Turns a list's pages with the wheel, a page a notch, by tapping its pager's arrows: where an arrow is switched off
/// at the first or last page, that notch does nothing. What scrolls inside keeps the wheel, even at its end; a scroll
/// view that shows all it holds, such as a card's text that fits, does not.
class PageWheel final : public Component, public WheelHandler {
public:
    PageWheel(Button& previous, Button& next) : previous(previous), next(next) {}

    /// So that the wheel over a gap between the list's rows, or beside its pager's arrows, still turns the page.
    bool TakesPointer() const override { return true; }

    bool OnWheel(Vec2 point, Vec2 notches) override {
        // The climb ends below this component's own node, so a scroll view that holds the whole
        // list does not stop the pages from turning.
        for (const Node* under = Scene::Current().View().HitTest(point); under && under != &GetNode();
             under = under->Parent()) {
            if (ScrollView* scroll = under->Get<ScrollView>(); scroll && scroll->Overflows()) return false;
        }
        // A touchpad sends fractions of a notch.
        unturned += notches.y;
        // Only whole notches turn pages, and the rest waits for the next move. Three moves of 0.4
        // add up to 1.2, which taps the previous arrow once and leaves 0.2; moves of -0.4 gather
        // towards the next arrow in the same way.
        const int turns = TruncateToInt(unturned);
        unturned -= static_cast<float>(turns);
        for (int turn = 0; turn < std::abs(turns); ++turn) {
            const Button* arrow = turns > 0 ? previous.Get() : next.Get();
            if (arrow) Scene::Current().GetInput().Tap(*arrow);
        }
        // A move that is purely sideways is not claimed.
        return notches.y != 0;
    }

private:
    Ref<Button> previous;
    Ref<Button> next;
    float unturned = 0;
};

// The content hangs from the top with no height of its own, and the fitter then gives it the
// height that its layout asks for.
ScrollView& ScrollContent(Node& node, Node& content) {
    content.DockTop(0).Add<SizeFitter>();
    return node.Add<ScrollView>(content);
}

}  // namespace

// Leaving out `text` empties the label rather than keeping what it said before.
void Bar::Show(double current, double total, std::string_view text) const {
    slider->SetValue(current, total);
    label->SetText(text);
}

Bar ProgressBar(Node& node, Color color) {
    Ornament(node, "Kit/bar_track");
    Image& fill = Ornament(node.AddChild("FillArea").Fill(Insets::All(4)).AddChild("Fill"), "Kit/bar_fill", color);
    Text& label = SceneryLabel(node.AddChild("Label"), "", 26).SetOutline(kNight, 2);
    return {.slider = node.Add<Slider>(fill.GetNode()), .fill = fill, .label = label};
}

// A rank of 0 or less takes the neutral colour. The ground has no reference in Slot and is found
// by its name on each call, so the name here and the one in ItemSlot must stay the same.
void Slot::Show(const Sprite* picture, int rank, std::string_view countText) const {
    const Color color = rank > 0 ? QualityColor(rank) : kNoQuality;
    frame->SetColor(color);
    node->Find<Image>("Ground")->SetColor(Lerp(color, kIvory, kGroundPaleness));
    icon->SetSprite(picture).SetActive(picture != nullptr);
    count->SetText(countText);
}

Slot ItemSlot(Node& node) {
    Ornament(node.AddChild("Ground").Fill(Insets::All(3)), "Kit/rounded", Lerp(kNoQuality, kIvory, kGroundPaleness));
    // Braced initializers run in order, so the children are added as Quality, Icon and Count,
    // after Ground.
    return {.node = node,
            .frame = Ornament(node.AddChild("Quality"), "Kit/slot_frame", kNoQuality),
            .icon = Icon(node.AddChild("Icon").Place(0.1f, 0.1f, 0.9f, 0.9f)),
            .count =
                SceneryLabel(node.AddChild("Count").DockBottom(36, {2, 6, 8, 0}), "", 28, Align::Right).SetWrap(false)};
}

Text& Amount(Node& node, std::string_view picture, Color color) {
    Icon(node.SetMinSize({0, 52}).AddChild("Icon").DockLeft(52), picture);
    return Label(node.AddChild("Value").Fill({.left = 60}), "", kBodySize, color, Align::Left);
}

// With five stars, a `lit` of 3 lights indices 0 to 2. A value above the number of stars lights
// them all, and 0 or less lights none.
void Stars::Show(int lit) const {
    for (int i = 0; i < Count(stars); ++i) stars[i]->SetPicture(Picture(i < lit ? "Kit/star_on" : "Kit/star_off"));
}

Stars StarRow(Node& node, int count) {
    node.Add<RowLayout>(StackOptions{.equal = true});
    Stars row;
    for (int i = 0; i < count; ++i)
        row.stars.emplace_back(Icon(node.AddChild(fmt::format("Star{}", i)), "Kit/star_off"));
    return row;
}

void Pager::Show(int page, int pageCount) const {
    label->SetText(fmt::format("{} / {}", page + 1, pageCount));
    previous->SetInteractable(page > 0);
    next->SetInteractable(page + 1 < pageCount);
}

void Pager::ShowUnspaced(int page, int pageCount) const {
    // Show sets the arrows; the label that it writes is then replaced.
    Show(page, pageCount);
    label->SetText(fmt::format("{}/{}", page + 1, pageCount));
}

Pager PagerRow(Node& node, float labelWidth) {
    constexpr Vec2 kArrow{110, 72};
    node.SetMinSize({0, kArrow.y});
    // Half an arrow is 55 wide, so 57 leaves a gap of 2 beside the label. A label of 186 puts the
    // arrows' centres 150 from the middle.
    const float arrowX = labelWidth / 2 + 57;
    Pager pager{
        .previous =
            IconButton(node.AddChild("Previous").PlaceAt(Anchor::Center, {-arrowX, 0}, kArrow), "Kit/arrow_left"),
        .label = Label(node.AddChild("Page").PlaceAt(Anchor::Center, {}, {labelWidth, 60})),
        .next = IconButton(node.AddChild("Next").PlaceAt(Anchor::Center, {arrowX, 0}, kArrow), "Kit/arrow_right")};
    // The pager's holder is its list's too.
    if (Node* holder = node.Parent()) holder->Add<PageWheel>(*pager.previous, *pager.next);
    return pager;
}

ScrollView& ScrollColumn(Node& node, float spacing, Insets padding) {
    return ScrollContent(node, node.AddChild("Content").Add<ColumnLayout>(spacing, padding));
}

ScrollView& ScrollGrid(Node& node, int columns, float cellHeight, float spacing) {
    const GridOptions options{columns, {0, cellHeight}, {spacing, spacing}, Insets::All(10)};
    return ScrollContent(node, node.AddChild("Content").Add<GridLayout>(options));
}

void LongText::Show(std::string_view value) const {
    text->SetText(value);
    scroll->ScrollToTop();
}

LongText ScrollingBody(Node& node) {
    Text& text = Body(node.AddChild("Text"));
    // Ensure moves the text into the new viewport, so it is no longer a direct child of `node`;
    // the reference to it still holds.
    return {.text = text, .scroll = VerticalTextScroll::Ensure(text, "Viewport")};
}

}  // namespace kit
