/*
 * Builds the treasure map window as bands stacked from the top, with the main button at the foot,
 * and returns handles for the module to fill. The cells are made once for the largest grid and not
 * placed here, because the side is known later. LayoutTreasureCell places them, and must run for a
 * cell before it is shown.
 */
#include "modes/adventure/screens/treasure_map_layout.h"

namespace {

constexpr float kSideMargin = 56;

TreasureCellView AddCell(Node& grid, int index) {
    Node& node = grid.AddChild(fmt::format("Cell{}", index));
    TreasureCellView cell{.background = node.Add<Image>(kit::Picture("Kit/rounded"))};
    cell.icon = kit::Icon(node.AddChild("Icon").Place(0.08f, 0.28f, 0.92f, 0.97f));
    // Overlaps the icon between 0.28 and 0.56 of the cell's height, so the pale outline set below
    // keeps the dark text readable on the picture.
    cell.label = kit::Label(node.AddChild("Text").Place(0, 0.02f, 1, 0.56f), "", 26, kit::kInk, Align::Bottom);
    cell.label->SetLineSpacing(0.9f);
    cell.label->SetOutline(Color{0.98f, 0.94f, 0.80f, 0.90f});
    // The negative inset lets the frame reach 8 units past the cell on all sides. The node is
    // kept, not the image, so that the module can switch the whole frame on and off.
    cell.invitation = kit::Ornament(node.AddChild("Step").Fill(Insets::All(-8)), "Kit/selected").GetNode();
    cell.button = node.Add<Button>();
    // A cell that cannot be stepped on has a disabled button. White keeps that state from dimming
    // the tint that tells the player what the cell is.
    cell.button->SetTints({.disabled = kWhite});
    return cell;
}

// `top` is the distance from the frame's top edge. The bands in use run 132 to 256, 266 to 502,
// 516 to 1484 and 1498 to 1724, so a taller band means moving those below it.
Node& AddBand(Node& frame, std::string_view name, float top, float height) {
    return frame.AddChild(name).DockTop(height, {kSideMargin, 0, kSideMargin, top});
}

}  // namespace

TreasureMapView BuildTreasureMap(Node& root) {
    const kit::Frame page = kit::Page(root, "探宝寻踪", "treasure_map", "探宝寻踪");
    Node& frame = *page.card;
    TreasureMapView view{.titleText = page.title, .closeButton = page.close};

    Node& status = kit::DarkCard(AddBand(frame, "Status", 132, 124));
    kit::Icon(status.AddChild("Icon").PlaceAt(Anchor::Left, {24, 0}, {92, 92}), "Tiles/seal");
    view.statusText = kit::Label(status.AddChild("Text").Fill({128, 12, 40, 12}), "", 32, kit::kIvory).SetWrap(false);

    Node& route = kit::Panel(AddBand(frame, "RoutePanel", 266, 236));
    view.descriptionText =
        kit::Caption(route.AddChild("Description").DockBottom(70, {48, 20, 48, 0}), "", Align::Center);
    Node& strip = route.AddChild("Route").Fill({28, 90, 28, 18});
    view.routeInfoText = kit::Label(strip.AddChild("RouteInfo"), "", 30).SetWrap(false);
    constexpr Vec2 kTierButton{136, kit::kSmallButtonHeight};
    view.previousTierButton =
        kit::SmallButton(strip.AddChild("PreviousTier").PlaceAt(Anchor::Left, {}, kTierButton), "上一图");
    view.nextTierButton =
        kit::SmallButton(strip.AddChild("NextTier").PlaceAt(Anchor::Right, {}, kTierButton), "下一图");

    Node& grid = AddBand(frame, "Grid", 516, 968);
    // Makes 7 × 7 = 49 cells. Smaller grids use the first ones and the module hides the rest.
    for (int i = 0; i < kLargestTreasureGrid * kLargestTreasureGrid; ++i) view.cells.push_back(AddCell(grid, i));

    Node& journal = kit::Panel(AddBand(frame, "Journal", 1498, 226));
    view.lootText =
        kit::Amount(journal.AddChild("Loot").DockTop(68, {44, 0, 44, 22}), "Icons/chest").SetBestFit(22, 28);
    Node& well = kit::Well(journal.AddChild("Well").Fill({32, 28, 32, 92}));
    view.resultText = kit::Label(well.AddChild("Result").Fill(Insets::Symmetric(20, 8)), "", 30, kit::kJadeInk);

    // Both buttons get the same place, so no more than one of them should be active at a time; the
    // module switches between them by whether a run is on.
    const auto action = [&](std::string_view name) -> Node& {
        return frame.AddChild(name).PlaceAt(Anchor::Bottom, {0, 64}, {760, 112});
    };
    view.enterButton = kit::PrimaryButton(action("Enter"));
    view.extractButton = kit::PrimaryButton(action("Extract"));
    return view;
}

// Places the cell by fractions of the grid, with heights counted from the bottom. In a grid 5
// wide, index 7 is column 2, row 1: its square starts at left 0.4 and top 0.8, and with the margin
// of 0.009 it spans 0.409 to 0.591 across and 0.609 to 0.791 up.
void LayoutTreasureCell(Node& cell, int index, int side) {
    const float margin = side <= kSmallestTreasureGrid ? 0.009f : 0.007f;
    const float share = 1.f / side;
    const int column = index % side;
    const int row = index / side;
    const float left = share * static_cast<float>(column);
    // Rows count downwards while heights grow upwards, hence the subtraction from 1.
    const float top = 1 - share * static_cast<float>(row);
    cell.Place(left + margin, top - share + margin, left + share - margin, top - margin);
}
