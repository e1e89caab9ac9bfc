/*
 * Builds the nodes of the storage ring's panel and hands back references to the parts that change
 * later. BuildNaji stacks three areas: the shelves with their tabs and pager, the detail of the
 * selected thing, and the row for batch dismantling. Each builder fills its own fields of one
 * NajiView. No click handlers are set here, and most labels stay blank until the owner of the view
 * writes them.
 */
#include "equipment/screens/naji_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kSide = 20;

void BuildShelves(Node& area, NajiView& view) {
    view.categoryButtons = kit::TabRow(area, {"全部", "法器", "丹药", "材料"}, Insets::Symmetric(24, 0), "Category");
    Node& panel = kit::Panel(area.AddChild("Shelves").Fill({.top = kit::kTabHeight - 4}));
    constexpr Insets kGridArea{30, 92, 30, 28};
    constexpr GridOptions kGrid{.columns = 4, .cell = {0, 158}, .spacing = {12, 12}};
    // Both grids use the same area and options, so each hollow lies exactly where the slot of the
    // same index does and marks the place when that cell is hidden. Twelve cells in four columns
    // make three rows: 3 × 158 + 2 × 12 = 498 high.
    Node& hollows = panel.AddChild("Hollows").Fill(kGridArea).Add<GridLayout>(kGrid);
    Node& grid = panel.AddChild("Grid").Fill(kGridArea).Add<GridLayout>(kGrid);
    for (int i = 0; i < NajiView::PageSize; ++i) {
        kit::Well(hollows.AddChild("Hollow").SetAlpha(0.5f));
        view.slots.push_back(BuildItemCell(grid.AddChild(fmt::format("Slot{}", i)), 27));
    }
    view.empty = panel.AddChild("Empty").Fill(kGridArea);
    kit::EmptyState(*view.empty, "Icons/ring", "这一格还空着");
    view.capacityText = kit::Caption(panel.AddChild("Capacity").DockBottom(60, {40, 22, 430, 0}));
    view.pager = kit::PagerRow(panel.AddChild("Pager").PlaceAt(Anchor::BottomRight, {-16, 16}, {410, 72}));
}

void BuildDetail(Node& panel, NajiView& view) {
    Node& stand = kit::Panel(panel).AddChild("Stand").DockLeft(300, Insets::All(28));
    Node& card = kit::DarkCard(stand.AddChild("Card").Fill({.bottom = 100}));
    view.showcase = Showcase::Build(card.AddChild("SelectedIcon").Fill(Insets::All(14)));
    view.useButton = kit::PrimaryButton(stand.AddChild("Use").DockBottom(92));
    view.useButton->Label()->SetWrap(false);
    // The right inset of 226 keeps a long name clear of the lock button, which takes 186 + 32 =
    // 218 from that edge.
    view.selectedNameText = kit::Heading(panel.AddChild("SelectedName").DockTop(68, {352, 0, 226, 24}));
    view.lockButton = kit::SmallButton(panel.AddChild("Lock").PlaceAt(Anchor::TopRight, {-32, -26}, {186, 66}));
    Node& well = kit::Well(panel.AddChild("Well").Fill({344, 28, 28, 100}));
    view.detail = kit::ScrollingBody(well.AddChild("纳戒详情滚动区").Fill(Insets::Symmetric(22, 14)));
    // The size is fixed, so a long text scrolls instead of shrinking to fit.
    view.detail.text->ClearBestFit().SetFontSize(28);
}

void BuildBatch(Node& row, NajiView& view) {
    row.Add<RowLayout>(StackOptions{.spacing = kit::kGap, .equal = true});
    view.batchTypeButton = kit::SmallButton(row.AddChild("BatchType"));
    view.batchQualityButton = kit::SmallButton(row.AddChild("BatchQuality"));
    view.batchRecycleButton = kit::DangerButton(row.AddChild("BatchRecycle"));
}

}  // namespace

NajiView BuildNaji(Node& panel) {
    kit::Backdrop(panel, "ring");
    kit::PanelHeader(panel, "纳戒", "纳戒");
    NajiView view;
    // The heights depend on each other: the store ends at 136 + 706 = 842 from the top and the
    // detail begins at 854. At the bottom the batch row reaches 18 + 84 = 102 and the detail stops
    // at 116.
    BuildShelves(panel.AddChild("Store").DockTop(706, {kSide, 0, kSide, 136}), view);
    BuildDetail(panel.AddChild("Detail").Fill({kSide, 116, kSide, 854}), view);
    BuildBatch(panel.AddChild("Batch").DockBottom(84, {kSide, 18, kSide, 0}), view);
    return view;
}
