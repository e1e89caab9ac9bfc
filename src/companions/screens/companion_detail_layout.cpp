/*
 * Builds the widget tree of the fellow detail page and returns handles to the parts that later
 * code fills in. The page is stacked from the top in fixed bands: portrait and header, then the
 * skill row, then tabs with one page each. The bands are tied together by hand-set numbers, so
 * changing one height means moving those below it. Texts start empty and no click handler is set
 * here.
 */
#include "companions/screens/companion_detail_layout.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "ui/shell/panel_tabs_ui.h"

namespace {

// Portrait and header card share a top of 134 and a height of 578, so both end at 712. The
// portrait spans 24 to 434 across, and the card's left inset of 448 leaves a gap of 14.
void BuildHeader(Node& panel, CompanionDetailView& view) {
    Node& picture = panel.AddChild("Picture").PlaceAt(Anchor::TopLeft, {24, -134}, {410, 578});
    view.picture = BuildFramedPortrait(picture);

    Node& card = kit::Panel(panel.AddChild("Header").DockTop(578, {448, 0, 24, 134}));
    Node& inner = card.AddChild("Inner").Fill(Insets::Symmetric(34, 26));
    view.roleBadge = kit::Icon(inner.AddChild("Role").PlaceAt(Anchor::TopRight, {0, -2}, {76, 76}));
    // The right inset of 90 keeps a long name clear of the 76 wide role badge in the same corner;
    // best fit then shrinks the name as far as 36.
    view.nameText = kit::Title(inner.AddChild("Name").DockTop(78, {.right = 90}), "", Align::Left).SetBestFit(36, 56);
    view.identityText =
        kit::Label(inner.AddChild("Identity").DockTop(190, {.top = 80}), "", 29, kit::kInk, Align::Left);
    view.identityText->SetLineSpacing(1.15f);
    view.levelBar = kit::ProgressBar(inner.AddChild("LevelBar").DockTop(30, {.top = 276}));
    view.powerText = kit::Amount(inner.AddChild("Power").DockTop(68, {.top = 322}), "Icons/power", kit::kGoldInk);
    view.powerText->SetBestFit(30, 44).SetBold();
    Node& stats = kit::Well(inner.AddChild("Stats").DockBottom(122, {.bottom = 4}));
    view.statsText = kit::Label(stats.AddChild("Text").Fill(Insets::Symmetric(22, 6)), "", 32, kit::kInk, Align::Left);
    view.statsText->SetLineSpacing(1.15f);
}

// The row starts at 726, which is 14 below the header, and ends at 922, just above the tabs at
// 934.
void BuildSkillRow(Node& panel, CompanionDetailView& view) {
    constexpr float kTop = 726;
    constexpr float kHeight = 196;
    Node& card = kit::DarkCard(panel.AddChild("Skill").DockTop(kHeight, {24, 0, 340, kTop}));
    view.skillText = kit::ScrollingBody(card.AddChild("Inner").Fill(Insets::Symmetric(26, 12)));
    // Best fit is cleared so that the size stays at 25 and a long skill text scrolls instead of
    // shrinking.
    view.skillText.text->ClearBestFit().SetFontSize(25).SetColor(kit::kIvory);
    // `right` is a positive distance from the panel's right edge, negated for the TopRight anchor.
    // The entries cover 24 to 170 and 182 to 328, and the skill card stops at 340, so each gap is
    // 12.
    const auto entry = [&](std::string_view name, std::string_view picture, std::string_view caption,
                           float right) -> Button& {
        Node& node = kit::DarkCard(panel.AddChild(name).PlaceAt(Anchor::TopRight, {-right, -kTop}, {146, kHeight}));
        Button& button = kit::EntryButton(node, picture, caption);
        button.Label()->GetNode().Place(0, 0.06f, 1, 0.32f);
        return button;
    };
    view.danEntryButton = entry("DanEntry", "Icons/alchemy", "丹窍", 182);
    view.daoSealEntryButton = entry("DaoSealEntry", "Icons/divination", "道印", 24);
}

}  // namespace

CompanionDetailView BuildCompanionDetail(Node& root) {
    CompanionDetailView view{.page = kit::Page(root, "契灵详情", "formation", "契灵养成")};
    Node& panel = view.page.card->SetName("DetailPanel");
    BuildHeader(panel, view);
    BuildSkillRow(panel, view);

    Node& growth = kit::Panel(panel.AddChild("Growth").Fill({24, 110, 24, 1020}));
    view.tabs = kit::TabRow(panel, {"等级", "命星", "绝技", "装备", "阵缘"}, {44, 0, 44, 934}, "GrowthTab");
    // The page count is taken from the tabs, so page i belongs to tab i. Other code picks pages
    // and tabs with the same index.
    for (int i = 0; i < Count(view.tabs); ++i) {
        view.pages.emplace_back(growth.AddChild(fmt::format("Page{}", i)).Fill(Insets::All(32)));
    }
    PanelTabsUI::Attach(panel, view.tabs, view.pages);

    // It hangs on the root and not on a growth page, so switching tabs does not hide it.
    view.resetButton = kit::DangerButton(root.AddChild("Reset").PlaceAt(Anchor::Bottom, {0, 18}, {520, 78}),
                                         "重置契灵（返还80%资源）");
    view.resetButton->Label()->SetBestFit(kit::kSmallestSize, 28);
    return view;
}
