/*
 * Builds the node trees of the guide's card and of its focus overlay, and hands back references to
 * the parts that change later. Step texts, click handlers and the overlay's moving positions are
 * set by the classes that receive these views.
 */
#include "ui/guide/guide_layout.h"

#include "ui/kit/kit.h"

namespace {

constexpr float kBorderWidth = 6;

Node& AddFocusFrame(Node& layer) {
    Node& frame = layer.AddChild("FocusFrame");
    for (Node* edge :
         {&frame.AddChild("BorderTop").DockTop(kBorderWidth), &frame.AddChild("BorderBottom").DockBottom(kBorderWidth),
          &frame.AddChild("BorderLeft").DockLeft(kBorderWidth),
          &frame.AddChild("BorderRight").DockRight(kBorderWidth)}) {
        // The edges let taps through, so the frame never gets in the way of the target it
        // surrounds.
        edge->Add<Image>(Color{1, 0.77f, 0.2f, 0.96f}).SetTakesPointer(false);
    }
    return frame;
}

}  // namespace

GuideCardView BuildGuideCard(Node& root) {
    // Clear and open to taps until an info card is presented, which darkens it and makes it catch
    // them.
    Image& shade = root.Add<Image>(kClear).SetTakesPointer(false);
    Node& card = root.AddChild("Card").SetActive(false).PlaceAt(Anchor::Center, {}, {920, 1140});
    card.Add<Image>(kit::Picture("Kit/window"));
    kit::Scenery(card.AddChild("Scene").DockTop(380, {44, 0, 44, 44}), "Regions/region_00");
    kit::Plaque(card.AddChild("Plaque").PlaceAt(Anchor::Top, {0, 40}, {620, 112}), "问道指引");
    kit::Divider(card.AddChild("Divider").DockTop(36, {100, 0, 100, 524}));

    Node& actions = card.AddChild("Actions").DockBottom(kit::kButtonHeight, {90, 70, 90, 0});
    actions.Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});
    // Built ahead of the list below, which runs in field order with nextButton first; this makes
    // Skip the earlier child of the row.
    Button& skip = kit::SecondaryButton(actions.AddChild("Skip"), "跳过指引");
    return {.rootShade = shade,
            .infoCard = card,
            .stepText = kit::SceneryLabel(card.AddChild("Step").PlaceAt(Anchor::TopRight, {-64, -366}, {160, 50}), "",
                                          35, Align::Right),
            .titleText = kit::Title(card.AddChild("Title").DockTop(76, {70, 0, 70, 444})),
            .bodyText = kit::Label(card.AddChild("Body").Fill({84, 196, 84, 576}), "", 35, kit::kInk, Align::TopLeft)
                            .SetLineSpacing(1.08f),
            // "开始指引" or "完成指引": skipping gives up the whole guide, so Escape reads the card as read.
            .nextButton = kit::TappedByEscape(kit::PrimaryButton(actions.AddChild("Next"))),
            .skipButton = skip};
}

GuideFocusView BuildGuideFocus(Node& layer) {
    GuideFocusView view;
    // The order is fixed: GuideFocusOverlay::PlaceMask places these by index as top, bottom, left
    // and right.
    for (int side = 0; const char* name : {"BlockTop", "BlockBottom", "BlockLeft", "BlockRight"}) {
        view.blockers[side++] = layer.AddChild(name).Add<Image>(kClear);
    }
    view.focusFrame = AddFocusFrame(layer);

    view.pointer = kit::DarkCard(layer.AddChild("Pointer").PlaceAt(Anchor::Center, {}, {280, 76}));
    view.pointerText = kit::Label(view.pointer->AddChild("Label"), "点击此处", 35, kWhite);

    // Gets no place or size here, since both depend on the text and the hole and are worked out
    // while the overlay shows.
    view.tipPanel = kit::Ornament(layer.AddChild("TipPanel"), "Main/tk").GetNode();
    view.tipText = view.tipPanel->AddChild("Text")
                       .Add<Text>("", 35, Color{0.16f, 0.12f, 0.08f}, Align::TopLeft)
                       .SetLineSpacing(1.08f);
    // "知道了" takes the tip as read, as the card's button does, so Escape reads it too.
    view.nextButton = kit::TappedByEscape(
        kit::PrimaryButton(view.tipPanel->AddChild("Next").PlaceAt(Anchor::Bottom, {0, 28}, {250, 76}), "知道了"));
    // A child of the layer and not of the tip, so that it can still be shown when the tip is
    // hidden.
    view.skipButton = kit::SmallButton(layer.AddChild("SkipGuide"), "跳过指引");
    return view;
}
