/*
 * Builds the widget tree of the cloud window once and hands back references to the parts that
 * change later. A tab row and a status line frame two pages that fill the same area, one for both
 * leaderboards and one for the cloud save. Nothing here reads data or handles a click; the window
 * class fills the rows, sets the changing labels and decides which page is active.
 */
#include "platform/cloud/mini_game_cloud_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

// The window fills at most this many rows, so entries of a longer board past the fiftieth are not
// shown.
constexpr int kRankRows = 50;
constexpr float RowHeight = 92;
constexpr float RowSpacing = 8;
constexpr float RowPadding = 8;
// The 84 at the bottom leaves the 72 high status line free, with 12 to spare; the top inset does
// the same for the tabs.
constexpr Insets kPageInsets{.bottom = 84, .top = kit::kTabHeight + kit::kGap};

// The header and the rows share these column bounds, given as fractions of the width, so headings
// stay above their values.
RankRowView AddCells(Node& row, Color color) {
    // Names come from the server, so no cell reads markup.
    const auto cell = [&](std::string_view name, float from, float to, Align align) -> Text& {
        return kit::Label(row.AddChild(name).Place(from, 0, to, 1), "", kit::kBodySize, color, align).SetMarkup(false);
    };
    return {.row = row,
            .rank = cell("Rank", 0.02f, 0.16f, Align::Center).SetBold(),
            .name = cell("Name", 0.18f, 0.64f, Align::Left),
            .score = cell("Score", 0.65f, 0.96f, Align::Right)};
}

void AddLeaderboard(Node& page, MiniGameCloudView& view) {
    const RankRowView header = AddCells(page.AddChild("Header").DockTop(56), kit::kFadedInk);
    header.rank->SetText("名次");
    header.name->SetText("道号");
    view.scoreHeader = header.score;

    Node& well = kit::Well(page.AddChild("Well").Fill({.bottom = 190, .top = 60}));
    view.rankScroll = kit::ScrollColumn(well.AddChild("Scroll"), RowSpacing, Insets::All(RowPadding));
    for (int i = 0; i < kRankRows; ++i) {
        // With all rows shown, the column needs 50 × 92 + 49 × 8 + 2 × 8 = 5008 units, hence the
        // scroll view.
        Node& row = view.rankScroll->Content().AddChild(fmt::format("Row{}", i)).SetHeight(RowHeight);
        view.rankRows.push_back(AddCells(kit::ListRow(row), kit::kInk));
    }
    view.noBoard = well.AddChild("NoBoard");
    kit::EmptyState(*view.noBoard, "Icons/prestige", "榜单尚未送达");

    // This line starts at 110 and is 70 high, so it ends at 180, just under the well, which begins
    // at 190.
    view.selfText = kit::Label(page.AddChild("Self").DockBottom(70, {.bottom = 110}), "", 30, kit::kJadeInk);
    view.refreshButton =
        kit::PrimaryButton(page.AddChild("Refresh").PlaceAt(Anchor::Bottom, {}, {400, kit::kButtonHeight}), "刷新");
}

void AddCloudSave(Node& page, MiniGameCloudView& view) {
    kit::Scenery(page.AddChild("Scene").DockTop(600), "Backdrops/startup");
    kit::Body(page.AddChild("Note").DockTop(200, {30, 0, 30, 624}),
              "云端只保留一份存档。\n下载前会先备份本机进度。\n两边不一致时，由你决定保留哪一份。", Align::Center);
    constexpr Vec2 kButton{600, kit::kButtonHeight};
    view.uploadButton = kit::SecondaryButton(page.AddChild("Upload").PlaceAt(Anchor::Bottom, {0, 150}, kButton));
    view.downloadButton = kit::PrimaryButton(page.AddChild("Download").PlaceAt(Anchor::Bottom, {0, 20}, kButton));
}

}  // namespace

MiniGameCloudView BuildMiniGameCloud(Node& root) {
    const auto window = kit::Window(root, "云存档与排行榜", {960, 1480});
    Node& body = *window.body;
    // The window indexes the tabs by its Tab enum, so the order here must stay power, realm, cloud
    // save.
    MiniGameCloudView view{.tabs = kit::TabRow(body, {"战力榜", "境界榜", "云存档"}),
                           .leaderboardPage = body.AddChild("LeaderboardPage").Fill(kPageInsets),
                           .cloudPage = body.AddChild("CloudPage").Fill(kPageInsets),
                           .statusText = kit::Label(body.AddChild("Status").DockBottom(72), "", 28, kit::kGoldInk),
                           .closeButton = window.close};
    AddLeaderboard(*view.leaderboardPage, view);
    AddCloudSave(*view.cloudPage, view);
    return view;
}
