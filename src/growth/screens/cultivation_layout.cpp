/*
 * Builds the cultivation panel and returns handles to the parts that follow the state. Backdrop,
 * icons and fixed captions are finished here, while the changing texts and bars start empty. The
 * figure and the attributes are placed from the top of the panel, the cycle, the progress card and
 * the actions from its bottom. The detail card is added last and stays hidden until it is asked
 * for.
 */
#include "growth/screens/cultivation_layout.h"

#include "base/lists.h"
#include "base/text.h"
#include "growth/screens/attribute_art.h"
#include "ui/kit/kit.h"

namespace {

/// Crops the backdrop so that its floating rock is under the figure.
constexpr Vec2 kBackdropFocus{0.5f, 0.42f};
// The distance from the top of the panel to the lower edge of the figure. The figure is placed at
// 560 - 850 = -290, so another kFigureSize would still leave it seated at the same depth.
constexpr float kSeatDepth = 850;
constexpr float kFigureSize = 560;

// The disc takes 120 from the top and the caption 44 from the bottom of a node 152 high, so the
// caption overlaps the disc by 12. The label may be left empty when it is to be set later, as for
// the attributes.
Button& Medallion(Node& node, Vec2 anchor, Vec2 place, std::string_view picture, std::string_view label = {}) {
    node.PlaceAt(anchor, place, {156, 152});
    Node& disc = kit::Icon(node.AddChild("Disc").PlaceAt(Anchor::Top, {}, {120, 120}), "Kit/round_button");
    kit::Icon(disc.AddChild("Icon").Fill(Insets::All(19)), picture);
    kit::Tag(node.AddChild("Caption").DockBottom(44), label, Color::Hex(0x1f4038));
    return node.Add<Button>();
}

/// The attributes stand in two arcs, one on either side of the halo.
std::vector<Ref<Button>> BuildAttributes(Node& panel) {
    constexpr Vec2 kArc[] = {{385, -270}, {440, -470}, {420, -670}};
    std::vector<Ref<Button>> buttons;
    for (int i = 0; i < Count(kAttributeArt); ++i) {
        // The first three take the places of kArc with x mirrored to the left, the next three the
        // same places on the right: index 1 stands at -440, -470 and index 4 at 440, -470. A
        // seventh attribute would land on index 3, so it would need a longer arc.
        const Vec2 place = kArc[i % Count(kArc)] * Vec2{i < Count(kArc) ? -1.f : 1.f, 1};
        Node& node = panel.AddChild(fmt::format("Attribute{}", i));
        buttons.emplace_back(Medallion(node, Anchor::Top, place, kAttributeArt[i].picture));
    }
    return buttons;
}

void BuildDetail(Node& panel, CultivationView& view) {
    Node& card = kit::Panel(panel.AddChild("Detail").DockTop(680, {kit::kMargin, 0, kit::kMargin, 190}));
    kit::SectionHeader(card.AddChild("Header").DockTop(64, Insets::All(36)), "修行所得");
    view.detailText = kit::Body(card.AddChild("Text").Fill({64, 70, 64, 116})).SetLineSpacing(1.5f);
    kit::Caption(card.AddChild("Hint").DockBottom(40, {.bottom = 26}), "轻触收起", Align::Center);
    // The whole card is the button that folds it away. It has no tints, so that a press does not
    // recolour so large a surface.
    view.detailCard = card.SetActive(false).Add<Button>();
    view.detailCard->SetTints(ControlTints::None());
}

void BuildCycle(Node& panel, CultivationView& view) {
    // The progress card ends 394 above the bottom of the panel (14 + 380), so the cycle at 404
    // keeps 10 clear of it.
    Node& cycle = panel.AddChild("Cycle").PlaceAt(Anchor::Bottom, {0, 404}, {820, 100});
    view.autoText = kit::Banner(cycle);
    view.autoText->GetNode().Fill({60, 34, 60, 8});
    view.cycleProgress = kit::ProgressBar(cycle.AddChild("Bar").DockBottom(20, {150, 16, 150, 0}), kit::kBrightGold);
}

void BuildProgress(Node& panel, CultivationView& view) {
    // The action buttons stand within the lower part of this card but are children of the panel.
    // Moving or resizing the card does not move them.
    Node& card = kit::Panel(panel.AddChild("ProgressCard").DockBottom(380, {20, 14, 20, 0}));
    kit::Icon(card.AddChild("Icon").PlaceAt(Anchor::TopLeft, {40, -28}, {76, 76}), "Icons/cultivation");
    view.progress = kit::ProgressBar(card.AddChild("Progress").DockTop(52, {126, 0, 48, 40}), kit::kJade);
    view.progress.label->SetBestFit(kit::kSmallestSize, 32).SetBold();

    Node& branch = kit::ListRow(card.AddChild("Branch").DockTop(76, {44, 0, 44, 104}));
    kit::Label(branch.AddChild("Label").Fill({40, 0, 100, 0}), "", 30);
    kit::Icon(branch.AddChild("Icon").PlaceAt(Anchor::Right, {-36, 0}, {56, 56}), "Icons/swap");
    view.branchButton = branch.Add<Button>();
}

Node& AddAction(Node& panel, std::string_view name, float x, Vec2 size) {
    return panel.AddChild(name).PlaceAt(Anchor::Bottom, {x, 100 - size.y / 2}, size);
}

/// The breakthrough's cost stands right above its button, inside one frame, so that whatever points at the button
/// from above leaves the cost in sight.
Node& BuildBreakthrough(Node& panel, CultivationView& view) {
    constexpr Vec2 kButton{368, 112};
    // One line at full size, or two at the smallest when the figures grow long.
    constexpr float kCostHeight = 52;
    // The frame is 112 + 52 = 164 high and starts at 44, where the button alone would start. The
    // cost only adds height at the top, so the button stays on the common centre line.
    Node& action = panel.AddChild("BreakthroughAction")
                       .PlaceAt(Anchor::Bottom, {0, 100 - kButton.y / 2}, {kButton.x, kButton.y + kCostHeight});
    view.costText = kit::Label(action.AddChild("Cost").DockTop(kCostHeight), "", 28, kit::kFadedInk);
    view.costText->SetBestFit(kit::kSmallestSize, 28);
    return action.AddChild("Breakthrough").DockBottom(kButton.y);
}

}  // namespace

CultivationView BuildCultivation(Node& panel) {
    kit::Backdrop(panel, "meditation").GetNode().SetPivot(kBackdropFocus);
    CultivationView view;
    view.meditation =
        MeditationScene::Build(panel.AddChild("MeditationCard")
                                   .PlaceAt(Anchor::Top, {0, kFigureSize - kSeatDepth}, {kFigureSize, kFigureSize}));
    view.realmText = kit::PanelHeader(panel, "", "修炼");
    view.realmPreviewEntryButton =
        Medallion(panel.AddChild("RealmPreviewEntry"), Anchor::TopLeft, {22, -18}, "Icons/growth_realms", "境界预览");
    view.attributes = BuildAttributes(panel);
    BuildCycle(panel, view);
    BuildProgress(panel, view);
    // The side buttons reach from 200 to 476 off the centre and the middle one to 184, which
    // leaves a gap of 16. A wider label needs these figures changed together.
    view.growthEntryButton = kit::SecondaryButton(AddAction(panel, "GrowthEntry", -338, {276, 96}), "修行养成");
    view.breakthroughButton = kit::PrimaryButton(BuildBreakthrough(panel, view));
    view.playerDetailEntryButton =
        kit::SecondaryButton(AddAction(panel, "PlayerDetailEntry", 338, {276, 96}), "主角详情");
    BuildDetail(panel, view);
    return view;
}
