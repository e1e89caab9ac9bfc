/*
 * Lays out the growth window and returns handles to the widgets that change. The frame comes
 * first, then the row of categories, the detail area, and below it the cost, the result and the
 * button. Texts that depend on the selected action start empty and are filled by the window. Sizes
 * are fixed offsets that build on one another, so a change of one height usually means moving its
 * neighbours.
 */
#include "growth/screens/cultivation_growth_layout.h"

#include "base/text.h"
#include "growth/screens/attribute_art.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kSide = kit::kWindowInsets.left;

std::vector<Ref<Button>> BuildCategories(Node& row) {
    row.Add<RowLayout>(StackOptions{.spacing = 14, .equal = true});
    std::vector<Ref<Button>> buttons;
    for (const auto type : CultivationGrowthService::Types) {
        // The size is read before the new button is added, so the cards are named Category0,
        // Category1 and so on. The window pairs these buttons with the growth types by index.
        Node& card = kit::DarkCard(row.AddChild(fmt::format("Category{}", buttons.size())));
        kit::Icon(card.AddChild("Icon").Fill({14, 60, 14, 14}), GrowthPicture(type));
        kit::Label(card.AddChild("Label").DockBottom(46, {.bottom = 12}), CultivationGrowthService::Name(type),
                   kit::kBodySize, kit::kIvory);
        buttons.emplace_back(kit::Selectable(card));
    }
    return buttons;
}

// Serves both the present and the next effect, so that the two blocks can be compared line by line
// and differ only in their ink.
kit::LongText BuildEffect(Node& block, Color ink) {
    const auto effect = kit::ScrollingBody(kit::Well(block).AddChild("Effect").Fill({26, 14, 18, 20}));
    effect.text->SetFontSize(kit::kBodySize).SetLineSpacing(1.2f).SetColor(ink);
    return effect;
}

void BuildDetail(Node& detail, CultivationGrowthView& view) {
    Node& stage = kit::DarkCard(detail.AddChild("Stage").DockTop(250)).SetClipsChildren(true);
    // The showcase takes the width from 40 to 270; the title and the level start at 320 to stay
    // clear of it.
    view.showcase = Showcase::Build(stage.AddChild("Showcase").PlaceAt(Anchor::Left, {40, 0}, {230, 230}));
    view.titleText = kit::Label(stage.AddChild("Title").DockTop(70, {320, 0, 24, 48}), "", kit::kTitleSize,
                                kit::kPaleGold, Align::Left)
                         .SetBold();
    view.levelText =
        kit::Label(stage.AddChild("Level").DockTop(70, {320, 0, 24, 126}), "", 36, kit::kIvory, Align::Left);
    view.description = kit::ScrollingBody(detail.AddChild("Description").DockTop(136, {16, 0, 16, 270}));
    view.description.text->SetFontSize(30).SetColor(kit::kFadedInk);

    // The top inset follows from the parts above: the description starts at 270 and is 136 high,
    // so it ends at 406, 6 short of the effects. At the bottom, 76 leaves 12 above the power line
    // of 64.
    Node& effects = detail.AddChild("Effects").Fill({.bottom = 76, .top = 412});
    view.current = BuildEffect(effects.AddChild("CurrentBlock").Place(0, 0, 0.47f, 1), kit::kInk);
    view.next = BuildEffect(effects.AddChild("NextBlock").Place(0.53f, 0, 1, 1), kit::kJadeInk);
    kit::Icon(effects.AddChild("Arrow").PlaceAt(Anchor::Center, {}, {56, 56}), "Kit/arrow_right");
    view.powerText = kit::Heading(detail.AddChild("Power").DockBottom(64), "", Align::Center).SetColor(kit::kGoldInk);
}

}  // namespace

// A technique is no attribute and has its own picture. The other types use their enum value as an
// index, so their order must agree with the first entries of kAttributeArt.
std::string_view GrowthPicture(CultivationGrowthType type) {
    return type == CultivationGrowthType::Technique ? "Art/IconScroll" : kAttributeArt[static_cast<int>(type)].picture;
}

CultivationGrowthView BuildCultivationGrowth(Node& root) {
    const auto window = kit::Window(root, "修行养成", {1000, 1600}, "修行养成");
    Node& panel = window.card->SetName("Panel");
    CultivationGrowthView view;
    view.closeButton = window.close;
    view.categoryButtons = BuildCategories(panel.AddChild("Categories").DockTop(176, {kSide, 0, kSide, 104}));
    BuildDetail(panel.AddChild("Detail").Fill({kSide, 430, kSide, 304}), view);
    kit::Divider(panel.AddChild("Divider").DockBottom(36, {kSide, 394, kSide, 0}));
    // The cost, the result and the button stand directly on the panel; "ApplyAction" is a bare frame around all
    // three, for whatever must point at the button and leave its cost in sight.
    panel.AddChild("ApplyAction").DockBottom(330, {kSide, 62, kSide, 0});
    // Measured from the bottom, the button starts at 62, the result fills 174 to 224 and the cost
    // 228 to 392. The bare frame runs from 62 to 392 and so ends exactly at the top of the cost.
    view.costText = kit::Label(panel.AddChild("Cost").DockBottom(164, {kSide, 228, kSide, 0}), "", 34);
    view.resultText = kit::Label(panel.AddChild("Result").DockBottom(50, {kSide, 174, kSide, 0}), "", 30);
    view.actionButton = kit::PrimaryButton(panel.AddChild("Apply").DockBottom(kit::kButtonHeight, {200, 62, 200, 0}));
    return view;
}
