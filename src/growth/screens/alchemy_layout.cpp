/*
 * Builds the fixed node tree of the alchemy page and hands back the parts that change in an
 * `AlchemyView`. The recipe list stands on the left, with the furnace picture, detail card and
 * action buttons centred in the space beside it. The texts start empty, and the list has no rows
 * yet; `BuildRecipeRow` fills one node at a time.
 */
#include "growth/screens/alchemy_layout.h"

#include "ui/kit/kit.h"

namespace {

constexpr float kListWidth = 310;
constexpr float kDetailHeight = 720;
constexpr Insets kDetailMargins{kListWidth + 10, 14, 16, 0};
// The space right of the list has its centre half a list width right of the page's centre.
constexpr float kFurnaceShift = kListWidth / 2;

/// The room is drawn wider than the page, so that its furnace stands over the detail card.
void BuildRoom(Node& page, AlchemyView& view) {
    Node& picture = kit::Backdrop(page.SetClipsChildren(true), "pill_room").GetNode().SetPivot({0.5f, 0.06f});
    // Reaching 310 past the right edge moves the picture's centre by 155, the same shift as the
    // stage. The page clips its children, which hides the surplus.
    picture.Parent()->Fill({.right = -2 * kFurnaceShift});
    Node& stage =
        kit::Icon(page.AddChild("Stage").PlaceAt(Anchor::Top, {kFurnaceShift, -140}, {270, 270}), "Kit/round_button");
    view.showcase = Showcase::Build(stage.AddChild("Showcase").Fill(Insets::All(18)));
    // The height is tied to the card's, so the banner stays above the card when that is resized.
    view.masteryText =
        kit::Banner(page.AddChild("Mastery").PlaceAt(Anchor::Bottom, {kFurnaceShift, kDetailHeight + 20}, {460, 64}));
}

Text& BuildTrade(Node& well) {
    return kit::Label(kit::Well(well).AddChild("Text").Fill(Insets::Symmetric(12, 8)), "", 29, kBlack);
}

void BuildDetail(Node& card, AlchemyView& view) {
    // The blocks inside are stacked by fixed offsets: the description spans 72 to 196, the trade
    // wells 202 to 348 and the inventory 356 to 478. A taller block means moving those below it.
    Node& body = kit::Panel(card).AddChild("Inner").Fill({38, 150, 38, 28});
    view.nameText = kit::Title(body.AddChild("Name").DockTop(68, {.left = 8, .right = 160}), "", Align::Left);
    view.statusText =
        kit::Tag(body.AddChild("Status").PlaceAt(Anchor::TopRight, {-8, -12}, {136, 46}), "", kit::kPaleGold);
    view.statusText->SetColor(kBlack);
    view.descriptionText =
        kit::Label(body.AddChild("Description").DockTop(124, {8, 0, 8, 72}), "", 29, kBlack, Align::Left);
    Node& trade = body.AddChild("Trade").DockTop(146, {.top = 202});
    view.costText = BuildTrade(trade.AddChild("Cost").Place(0, 0, 0.39f, 1));
    view.effectText = BuildTrade(trade.AddChild("Effect").Place(0.41f, 0, 1, 1));
    view.inventoryText =
        kit::Label(body.AddChild("Inventory").DockTop(122, {8, 0, 8, 356}), "", 29, kBlack, Align::Left);
    view.resultText = kit::Label(body.AddChild("Result").DockBottom(62), "", kit::kCaptionSize, kBlack);
}

void BuildActions(Node& page, AlchemyView& view) {
    const auto add = [&](std::string_view name, float x, float width) -> Node& {
        // The 3 taken off allows for the card's unequal side margins, 320 and 16: its centre is
        // 152 from the page's, not 155. The x values and widths leave gaps of 8 between the
        // buttons, and the row spans 342 to either side.
        return page.AddChild(name).PlaceAt(Anchor::Bottom, {kFurnaceShift - 3 + x, 52}, {width, 96});
    };
    view.brewButton = kit::PrimaryButton(add("Brew", -252, 180), "炼制");
    view.batchBrewButton = kit::SecondaryButton(add("BatchBrew", -46, 216), "批量炼制");
    view.useButton = kit::SecondaryButton(add("Use", 206, 272));
}

}  // namespace

AlchemyView BuildAlchemy(Node& page) {
    AlchemyView view;
    BuildRoom(page, view);
    Node& list = page.AddChild("Recipes").DockLeft(kListWidth, {4, 8, 0, kit::kHeaderHeight});
    view.recipeList = kit::ScrollColumn(list, 12, Insets::All(14)).Content();
    BuildDetail(page.AddChild("Detail").DockBottom(kDetailHeight, kDetailMargins), view);
    BuildActions(page, view);
    return view;
}

RecipeRow BuildRecipeRow(Node& node) {
    kit::DarkCard(node.SetHeight(116));
    RecipeRow row;
    // The icon ends at 12 + 88 = 100, just before the texts at 102. In the height of 116 the label
    // takes 16 to 62 and the note 64 to 100.
    row.icon = kit::Icon(node.AddChild("Icon").PlaceAt(Anchor::Left, {12, 0}, {88, 88}));
    row.label = kit::Label(node.AddChild("Label").DockTop(46, {102, 0, 12, 16}), "", 31, kWhite);
    row.note = kit::Label(node.AddChild("Note").DockBottom(36, {102, 16, 12, 0}), "", 24, kit::kMist);
    row.button = kit::Selectable(node);
    return row;
}
