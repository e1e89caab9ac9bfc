#include "equipment/screens/forge_room_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kSide = 20;

void BuildAnvil(Node& stage, ForgeRoomView& view) {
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
    Node& panel = kit::Panel(shelf.AddChild("Blueprints").Fill({.top = kit::kTabHeight - 4}));
    Node& grid = kit::ScrollGrid(panel.AddChild("List").Fill(Insets::All(16)), 7, 156, 8).Content();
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
    view.statusTag = status.Get<Image>();
    view.descriptionText = kit::Caption(inner.AddChild("Description").DockTop(48, {.top = 56}));

    Node& wells = inner.AddChild("Wells").Fill({.bottom = 112, .top = 110});
    wells.Add<RowLayout>(StackOptions{.spacing = kit::kGap, .equal = true});
    const auto addWell = [&](std::string_view name, std::string_view title) -> Node& {
        Node& well = kit::Well(wells.AddChild(name));
        kit::Label(well.AddChild("Title").DockTop(44, {22, 0, 22, 10}), title, 30, kit::kGoldInk, Align::Left)
            .SetBold();
        return well.AddChild("Lines").Fill({22, 10, 14, 56});
    };
    view.compareText =
        kit::Label(addWell("Compare", "成品属性"), "", 28, kit::kInk, Align::TopLeft).SetLineSpacing(1.15f);
    view.costs = BuildCostList(addWell("Cost", "打造消耗"));

    view.recastButton =
        kit::SecondaryButton(inner.AddChild("Recast").PlaceAt(Anchor::Bottom, {-230, 0}, {320, 100}), "重铸");
    view.forgeButton =
        kit::PrimaryButton(inner.AddChild("Forge").PlaceAt(Anchor::Bottom, {180, 0}, {420, 100}), "打造");
}

}  // namespace

ForgeRoomView BuildForgeRoom(Node& page, int blueprintCount) {
    kit::Backdrop(page, "forge");
    ForgeRoomView view;
    BuildAnvil(page.AddChild("Anvil").DockTop(356, {.top = kit::kHeaderHeight}), view);
    BuildShelf(page.AddChild("Shelf").DockBottom(460, {kSide, 522, kSide, 0}), blueprintCount, view);
    BuildDetail(page.AddChild("Detail").DockBottom(500, {kSide, 14, kSide, 0}), view);
    return view;
}
