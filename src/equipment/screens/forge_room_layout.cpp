/*
 * Builds the widgets of the forge room and gathers references to them for the screen to fill in
 * later. The anvil sits under the header, the detail panel at the foot of the page and the
 * blueprint shelf just above it. Each helper writes its own fields of one shared ForgeRoomView, so
 * the view is complete only after the three have run.
 */
#include "equipment/screens/forge_room_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kSide = 20;

void BuildAnvil(Node& stage, ForgeRoomView& view) {
    // At 340 across, the disc reaches 5 units beyond the 330 showcase on each side, as both are
    // centred.
    kit::Ornament(stage.AddChild("Disc").PlaceAt(Anchor::Center, {}, {340, 340}), "Kit/circle",
                  kit::kNight.WithAlpha(0.92f));
    view.showcase = Showcase::Build(stage.AddChild("DetailIcon").PlaceAt(Anchor::Center, {}, {330, 330}));
    Node& mastery = kit::DarkCard(stage.AddChild("Mastery").PlaceAt(Anchor::TopLeft, {kSide, -4}, {290, 80}));
    view.masteryText =
        kit::Amount(mastery.AddChild("Line").Fill(Insets::Symmetric(18, 12)), "Icons/forge", kit::kPaleGold);
    kit::HelpButton(stage.AddChild("ForgeHelp").PlaceAt(Anchor::TopLeft, {kSide, -92}, {68, 68}), "炼器室");
    Node& result = stage.AddChild("Result").PlaceAt(Anchor::Bottom, {}, {720, 56}).SetActive(false);
    kit::Ornament(result, "Kit/tag", kit::kPaper);
    view.resultText = kit::Label(result.AddChild("Label").Fill(Insets::Symmetric(20, 0)), "", 30);
}

void BuildShelf(Node& shelf, int blueprintCount, ForgeRoomView& view) {
    view.categoryButtons = kit::TabRow(shelf, {"灵兵", "护具", "法宝"}, Insets::Symmetric(24, 0), "Category");
    // Starts 4 units short of the tab height, so the panel overlaps the tabs and leaves no gap.
    Node& panel = kit::Panel(shelf.AddChild("Blueprints").Fill({.top = kit::kTabHeight - 4}));
    Node& grid = kit::ScrollGrid(panel.AddChild("List").Fill(Insets::All(16)), 7, 156, 8).Content();
    // Cell and padlock are added in the same pass, so one index finds both for a blueprint. A
    // count of 0 leaves the grid empty.
    for (int i = 0; i < blueprintCount; ++i) {
        Node& cell = grid.AddChild(fmt::format("Blueprint{}", i));
        view.blueprints.push_back(BuildItemCell(cell, 23));
        Node& padlock = kit::Icon(cell.AddChild("Padlock").PlaceAt(Anchor::TopRight, {-4, -4}, {46, 46}), "Kit/lock");
        view.padlocks.emplace_back(padlock);
    }
}

void BuildDetail(Node& panel, ForgeRoomView& view) {
    Node& inner = kit::Panel(panel).AddChild("Inner").Fill(Insets::Symmetric(40, 24));
    view.nameText = kit::Heading(inner.AddChild("Name").PlaceAt(Anchor::TopLeft, {}, {420, 56}));
    view.inventoryText =
        kit::Caption(inner.AddChild("Inventory").PlaceAt(Anchor::TopRight, {-210, 0}, {320, 56}), "", Align::Right);
    Node& status = inner.AddChild("Status").PlaceAt(Anchor::TopRight, {0, -6}, {190, 46});
    view.statusText = kit::Tag(status);
    // Must follow kit::Tag, which gives this newly made node its image.
    view.statusTag = status.Get<Image>();
    view.descriptionText = kit::Caption(inner.AddChild("Description").DockTop(48, {.top = 56}));

    // Each well stands over the button that acts on it, and frames it: the cost is never apart from "打造".
    constexpr float kButtonHeight = 100;
    constexpr float kButtonFoot = 16;
    Node& wells = inner.AddChild("Wells").Fill({.top = 110});
    wells.Add<RowLayout>(StackOptions{.spacing = kit::kGap, .equal = true});
    const auto addWell = [&](std::string_view name, std::string_view title) -> Node& {
        Node& well = kit::Well(wells.AddChild(name));
        kit::Label(well.AddChild("Title").DockTop(44, {22, 0, 22, 10}), title, 30, kit::kGoldInk, Align::Left)
            .SetBold();
        return well.AddChild("Lines").Fill({22, kButtonFoot + kButtonHeight + 10, 14, 56});
    };
    view.compareText =
        kit::Label(addWell("Compare", "成品属性"), "", 28, kit::kInk, Align::TopLeft).SetLineSpacing(1.15f);
    view.costs = BuildCostList(addWell("Cost", "打造消耗"));

    // The buttons are children of `inner`, not of the wells, so they are placed by fractions of
    // its width: 0.25 and 0.75 fall near the middles of two equal wells. A width of 320 runs from
    // -160 to 160 around that point.
    const auto atFootOf = [&](std::string_view name, float side, float width) -> Node& {
        return inner.AddChild(name)
            .Place(side, 0, side, 0)
            .SetOffsets({-width / 2, kButtonFoot}, {width / 2, kButtonFoot + kButtonHeight});
    };
    view.recastButton = kit::SecondaryButton(atFootOf("Recast", 0.25f, 320), "重铸");
    view.forgeButton = kit::PrimaryButton(atFootOf("Forge", 0.75f, 420), "打造");
}

}  // namespace

ForgeRoomView BuildForgeRoom(Node& page, int blueprintCount) {
    kit::Backdrop(page, "forge");
    ForgeRoomView view;
    BuildAnvil(page.AddChild("Anvil").DockTop(356, {.top = kit::kHeaderHeight}), view);
    // The detail panel below takes 14 + 500 = 514 units from the bottom, so 522 leaves a gap of 8.
    // Change its height and this offset has to change too.
    BuildShelf(page.AddChild("Shelf").DockBottom(460, {kSide, 522, kSide, 0}), blueprintCount, view);
    BuildDetail(page.AddChild("Detail").DockBottom(500, {kSide, 14, kSide, 0}), view);
    return view;
}
