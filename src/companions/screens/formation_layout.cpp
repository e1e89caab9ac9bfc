/*
 * Builds the formation screen and the window for choosing a fellow. The five slots go on `panel`,
 * while the power banner, the summary and the roster go on `page`. `BuildSlot` makes one slot with
 * both its vacant look and its portrait, and the row button is then hung on the first slot. Both
 * builders return views that hold the parts, with most of the texts left empty for the owner to
 * fill.
 */
#include "companions/screens/formation_layout.h"

#include <fmt/format.h>

namespace {

// Two rows of four in the selector's grid; a longer list has to be turned through with the pager.
constexpr int kSelectorCards = 8;

// Offsets run from the panel's top centre, with negative y going down. The first slot reaches 118
// to each side, and its neighbours, 192 wide and centred at 224, begin at 128, which leaves a gap
// of 10. The outer pair keeps the same gap.
struct SlotPlace {
    Vec2 offset;
    Vec2 size;
};

/// A wedge: the first slot at its point, then the front row, then the back row.
constexpr SlotPlace kSlotPlaces[] = {{{0, -222}, {236, 396}},
                                     {{-224, -250}, {192, 340}},
                                     {{224, -250}, {192, 340}},
                                     {{-426, -222}, {192, 340}},
                                     {{426, -222}, {192, 340}}};

FormationSlotView BuildSlot(Node& node) {
    constexpr float kLabelHeight = 92;
    // The order is left, bottom, right, top. The bottom inset of 98 is where the label ends, as it
    // stands 12 above the edge and is 86 high, so changing one calls for the other.
    constexpr Insets kPicture{8, kLabelHeight + 6, 8, 8};
    kit::Card(node);
    Node& vacancy = kit::Well(node.AddChild("Vacancy").Fill(kPicture));
    kit::Icon(vacancy.AddChild("Halo").Fill(Insets::All(6)), "Kit/halo").SetColor(kit::kGold.WithAlpha(0.6f));
    kit::Icon(vacancy.AddChild("Plus").PlaceAt(Anchor::Center, {}, {72, 72}), "Icons/plus");
    // The whole card is the button, and the vacancy and the picture fill the same area inside it.
    FormationSlotView slot{.button = node.Add<Button>(), .vacancy = vacancy};
    slot.picture = BuildFramedPortrait(node.AddChild("Picture").Fill(kPicture));
    // Inside the card's gilt rim, which a third line of a long status would otherwise reach.
    slot.label = kit::Label(node.AddChild("Label").DockBottom(kLabelHeight - 6, {12, 12, 12, 0}), "", 30).SetBold();
    slot.remove = kit::IconButton(node.AddChild("Remove").PlaceAt(Anchor::TopLeft, {-8, 12}, {64, 64}), "Icons/minus");
    return slot;
}

}  // namespace

FormationView BuildFormation(Node& panel, Node& page) {
    FormationView view;
    kit::Backdrop(page, "formation");
    Node& power = page.AddChild("Power").PlaceAt(Anchor::Top, {0, -120}, {640, 84});
    view.powerText = kit::Banner(power).SetBestFit(28, 38).SetColor(kit::kPaleGold).SetBold();
    kit::Icon(power.AddChild("Icon").PlaceAt(Anchor::Left, {40, 0}, {80, 80}), "Icons/power");

    for (const auto& [offset, size] : kSlotPlaces) {
        // The name uses the count before the new slot is added, which gives "Slot0" to "Slot4" in
        // the order of the table.
        Node& node = panel.AddChild(fmt::format("Slot{}", view.slots.size())).PlaceAt(Anchor::Top, offset, size);
        view.slots.push_back(BuildSlot(node));
    }
    // Needs the slots to exist already. The button sits at the top right of the first slot,
    // opposite its remove button at the top left.
    Node& row = view.slots[0].button->GetNode().AddChild("PlayerBattleRow");
    view.rowButton = kit::IconButton(row.PlaceAt(Anchor::TopRight, {8, 12}, {64, 64}), "Icons/swap");

    // Ends at 844, which is 630 plus 214, and the roster begins 12 below it at 856. The two move
    // together.
    Node& summary = kit::DarkCard(page.AddChild("Summary").DockTop(214, {20, 0, 20, 630}));
    view.synergyText =
        kit::Label(summary.AddChild("Synergy").Fill({30, 76, 30, 12}), "", 29, kit::kPaleGold, Align::Left);
    // The rule text takes the lowest 74 of the card, and the synergy text above stops at 76, so
    // they don't meet.
    view.ruleText =
        kit::Label(summary.AddChild("Rule").DockBottom(62, {30, 12, 30, 0}), "", 23, kit::kMist, Align::Left);

    Node& roster = kit::Panel(page.AddChild("Roster").Fill({20, 18, 20, 856}));
    view.rosterTabs = BuildCategoryTabs(roster, {28, 0, 28, 18});
    view.roster.scroll = kit::ScrollGrid(roster.AddChild("RosterScroll").Fill({20, 16, 20, 114}), 4, 320, 18);
    // Covers the part of the roster below the tabs, where the scrolling grid stands as well.
    view.emptyRoster = roster.AddChild("Empty").Fill({.top = 100});
    kit::EmptyState(*view.emptyRoster, "Icons/nav_fellows", "此类契灵尚未结缘，去「契缘」寻访吧");
    return view;
}

FormationSelectorView BuildFormationSelector(Node& root) {
    FormationSelectorView view{.window = kit::Window(root, "", {1040, 1120}, "灵契")};
    view.window.card->SetName("SelectorPanel");
    Node& body = *view.window.body;
    view.tabs = BuildCategoryTabs(body);
    view.hintText = kit::Caption(body.AddChild("Hint").DockTop(56, {.top = 98}), "", Align::Center);
    // The top leaves 12 below the hint, which ends at 154, and the bottom inset of 90 clears the
    // pager's height of 76.
    Node& grid = body.AddChild("Cards").Fill({.bottom = 90, .top = 166});
    grid.Add<GridLayout>(GridOptions{.columns = 4, .cell = {0, 340}, .spacing = {14, 20}});
    for (int i = 0; i < kSelectorCards; ++i) {
        view.cards.emplace_back(CompanionCardView::Build(grid.AddChild(fmt::format("Card{}", i))));
    }
    view.empty = body.AddChild("Empty");
    kit::EmptyState(*view.empty, "Icons/nav_fellows", "去「契缘」结识更多契灵");
    view.pager = kit::PagerRow(body.AddChild("Pager").DockBottom(76));
    return view;
}
