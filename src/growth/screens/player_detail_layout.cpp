/*
 * Lays out the fixed frame of the character sheet: a window card, a header with portrait and name
 * lines, a row of tabs and three empty pages. The widgets that change later are handed back in a
 * PlayerDetailView, and the texts start empty until the owner fills them.
 */
#include "growth/screens/player_detail_layout.h"

#include "ui/kit/kit.h"

namespace {

constexpr float kSide = 44;
constexpr float kHeaderTop = 88;
constexpr float kHeaderHeight = 300;
// The vertical positions chain from the header: 88 + 300 + 12 puts the tabs at 400, and the pages
// start 12 below the tabs.
constexpr float kTabsTop = kHeaderTop + kHeaderHeight + 12;

void BuildHeader(Node& header, PlayerDetailView& view) {
    kit::DarkCard(header);
    Node& niche = header.AddChild("Niche").PlaceAt(Anchor::Left, {18, 0}, {250, 268});
    kit::Scenery(niche.AddChild("Sky").Fill(Insets::All(4)), "Backdrops/meditation", {0.5f, 0.75f});
    view.portrait = kit::Scenery(niche.AddChild("Portrait").Fill(Insets::All(4)), "Kit/clear", Anchor::Top);
    kit::Ornament(niche.AddChild("Frame"), "Kit/portrait_frame", kit::kBrightGold);
    kit::Icon(header.AddChild("Wheel").PlaceAt(Anchor::Right, {-16, 0}, {270, 270}), "Kit/halo")
        .SetColor(kit::kPaleGold.WithAlpha(0.12f));

    // The left inset of 304 clears the niche, which ends at 18 + 250 = 268.
    Node& lines = header.AddChild("Lines").Fill({304, 28, 28, 28});
    // Markup is off so that a player's name containing tag characters is shown literally.
    view.nameText =
        kit::Title(lines.AddChild("Name").DockTop(72), "", Align::Left).SetColor(kit::kIvory).SetMarkup(false);
    view.realmText = kit::Label(lines.AddChild("Realm").DockTop(56, {.top = 76}), "", 34, kit::kMist, Align::Left);
    // The right inset of 230 keeps the figure clear of the button, which is 216 wide.
    view.powerText = kit::Amount(lines.AddChild("Power").DockBottom(76, {.right = 230}), "Icons/power", kit::kPaleGold);
    view.powerText->SetBestFit(kit::kSmallestSize, 42).SetBold();
    view.switchSkinButton = kit::SmallButton(
        lines.AddChild("SwitchSkin").PlaceAt(Anchor::BottomRight, {}, {216, kit::kSmallButtonHeight}), "切换形象");
}

}  // namespace

PlayerDetailView BuildPlayerDetail(Node& root) {
    const auto window = kit::Window(root, "主角详情", {1030, 1760}, "主角详情");
    Node& panel = window.card->SetName("DetailPanel");
    PlayerDetailView view;
    view.closeButton = window.close;
    BuildHeader(panel.AddChild("Header").DockTop(kHeaderHeight, {kSide, 0, kSide, kHeaderTop}), view);
    view.tabs = kit::TabRow(panel, {"总览", "装备", "功法"}, {kSide, 0, kSide, kTabsTop});
    // The order must match the tab labels above, since tabs and pages are paired by index.
    for (const auto* name : {"OverviewPage", "EquipmentPage", "TechniquePage"}) {
        view.pages.emplace_back(panel.AddChild(name).Fill({kSide, 56, kSide, kTabsTop + kit::kTabHeight + 12}));
    }
    return view;
}
