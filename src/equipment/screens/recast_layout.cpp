/*
 * Builds the window for recasting a piece and returns references to its changing parts.
 * BuildRecast stacks one column: a page of pieces, the chosen piece's header, its affixes, the
 * lock choices, a result line, and the cost with the recast button. The helpers each fill their
 * part of a single RecastView. Texts that depend on the piece start blank, and no handlers are
 * attached.
 */
#include "equipment/screens/recast_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

void BuildPieces(Node& well, RecastView& view) {
    // One row of cells fits exactly: the well is 288 high, and the insets of 80 below and 18 above
    // leave the 190 of a cell. The 80 also clears the pager, which reaches 4 + 72 = 76.
    Node& row = kit::Well(well).AddChild("Items").Fill({18, 80, 18, 18});
    row.Add<GridLayout>(GridOptions{.columns = RecastView::PageSize, .cell = {0, 190}, .spacing = {14, 0}});
    for (int i = 0; i < RecastView::PageSize; ++i)
        view.cells.push_back(BuildItemCell(row.AddChild(fmt::format("Item{}", i)), 28));
    view.emptyText =
        kit::Label(well.AddChild("Empty").Fill({.bottom = 70}), "纳戒中还没有装备", kit::kBodySize, kit::kFadedInk);
    view.pager = kit::PagerRow(well.AddChild("Pager").DockBottom(72, {.bottom = 4}));
}

void BuildHeader(Node& header, RecastView& view) {
    view.showcase =
        Showcase::Build(kit::DarkCard(header.AddChild("Stand").DockLeft(250)).AddChild("Icon").Fill(Insets::All(14)));
    // The left inset is the stand's width of 250 and a gap of 28, so the two change together.
    // Below, the name takes 0 to 60, the owner 60 to 108, and the attributes start at 112.
    Node& lines = header.AddChild("Lines").Fill({.left = 278});
    view.nameText = kit::Heading(lines.AddChild("Name").DockTop(60));
    view.ownerText = kit::Caption(lines.AddChild("Owner").DockTop(48, {.top = 60}));
    view.attributeText = kit::Label(lines.AddChild("Attributes").Fill({.top = 112}), "", 30, kit::kInk, Align::Left);
}

void BuildLocks(Node& row, RecastView& view) {
    row.Add<RowLayout>(StackOptions{.spacing = 20, .padding = Insets::Symmetric(8, 0), .equal = true});
    // The buttons enter lockButtons in this order, so a button's index tells which affix it locks:
    // 0 for none, 2 for the second. Reordering the rows changes what an index means.
    const std::pair<const char*, const char*> locks[] = {
        {"NoLock", "不锁定"}, {"FirstLock", "锁定第一条"}, {"SecondLock", "锁定第二条"}};
    for (const auto& [name, label] : locks) {
        Button& button = kit::SmallButton(row.AddChild(name), label);
        kit::SelectionFrame(button);
        view.lockButtons.emplace_back(button);
    }
}

void BuildPayment(Node& area, RecastView& view) {
    view.costTitle = kit::Label(area.AddChild("CostTitle").PlaceAt(Anchor::TopLeft, {16, 0}, {400, 44}), "", 30,
                                kit::kGoldInk, Align::Left)
                         .SetBold();
    // The right inset of 400 keeps the costs clear of the recast button, which takes 360 + 16 =
    // 376 from that edge.
    view.costs = BuildCostList(area.AddChild("Cost").Fill({16, 0, 400, 46}));
    view.recastButton = kit::PrimaryButton(
        area.AddChild("Recast").PlaceAt(Anchor::Right, {-16, -10}, {360, kit::kButtonHeight}), "重铸");
}

}  // namespace

RecastView BuildRecast(Node& root) {
    const auto window = kit::Window(root, "装备重铸", {980, 1440}, "装备重铸");
    Node& body = window.body->Add<ColumnLayout>(kit::kGap);
    RecastView view{.closeButton = window.close};
    BuildPieces(body.AddChild("Pieces").SetHeight(288), view);
    BuildHeader(body.AddChild("Header").SetHeight(250), view);
    // The other rows have fixed heights, 288 + 250 + 80 + 40 + 152 = 810 in sum. This one flexes
    // and takes what they and the gaps leave.
    Node& affixes = kit::Card(body.AddChild("Affixes").SetFlex(1));
    view.affixText = kit::Body(affixes.AddChild("Text").Fill(Insets::Symmetric(32, 22)), "", Align::Left);
    BuildLocks(body.AddChild("Locks").SetHeight(80), view);
    view.resultText = kit::Label(body.AddChild("Result").SetHeight(40), "", 28, kit::kJadeInk);
    BuildPayment(body.AddChild("Payment").SetHeight(152), view);
    return view;
}
