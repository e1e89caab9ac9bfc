/*
 * Lays out the technique growth window as two pages on the same area of one card: a list and a
 * detail page. The builders only create widgets and gather their references into plain views; they
 * set no click handlers, and leave the texts that depend on the game state empty. The detail page
 * starts hidden, and whoever holds the view must keep just one page active, since both fill the
 * same insets.
 */
#include "growth/screens/technique_growth_layout.h"

#include <tuple>

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

using Step = TechniqueDetailView::Step;

TechniqueListView::Card BuildCard(Node& node) {
    kit::DarkCard(node);
    TechniqueListView::Card card;
    card.icon = kit::Icon(node.AddChild("ItemIcon").PlaceAt(Anchor::Left, {18, 20}, {128, 128}));
    card.label = kit::Label(node.AddChild("Label").Fill({158, 62, 14, 16}), "", 30, kWhite, Align::Left);
    card.level = kit::ProgressBar(node.AddChild("Level").DockBottom(24, {24, 28, 24, 0}), kit::kBrightGold);
    // The button sits on the card node itself, so the card as a whole takes the click.
    card.button = node.Add<Button>();
    return card;
}

TechniqueListView BuildList(Node& page) {
    TechniqueListView view;
    view.page = page;
    kit::Caption(page.AddChild("Hint").DockTop(56), "已领悟功法：按定位筛选，点击卡片进入提升详情。", Align::Center);
    // The position of a tab is the filter number that the popup passes on, with 0 for the whole
    // list. Reordering the labels changes what they select.
    view.categoryButtons =
        kit::TabRow(page, {"全部", "攻坚", "突袭", "群攻", "控制", "守御", "治疗"}, {.top = 64}, "Category");
    Node& shelf = kit::Well(page.AddChild("Shelf").Fill({.bottom = 88, .top = 64 + kit::kTabHeight + 8}));
    view.scroll = kit::ScrollGrid(shelf.AddChild("TechniqueGrowthListViewport").Fill(Insets::All(6)), 2, 270, 12);
    // The cards are made once and reused by every page of the list, so the popup can index them
    // from 0 to PageSize - 1.
    for (int i = 0; i < TechniqueListView::PageSize; ++i) {
        view.cards.push_back(BuildCard(view.scroll->Content().AddChild(fmt::format("Item{}", i))));
    }
    view.empty = shelf.AddChild("Empty");
    kit::EmptyState(*view.empty, "Art/IconScroll", "尚未领悟功法\n请先前往修炼页参悟功法。");
    view.pager = kit::PagerRow(page.AddChild("Pager").DockBottom(76));
    return view;
}

// Takes the left or right half of a card's bottom edge, from 18 to 122 units up, so that two
// buttons stand side by side.
Node& Half(Node& card, std::string_view name, bool right) {
    return card.AddChild(name).Place(right ? 0.51f : 0.03f, 0, right ? 0.97f : 0.49f, 0).SetOffsets({0, 18}, {0, 122});
}

// Starts 126 units up, just over the buttons of Half, which end at 122, and stops 10 short of the
// card's top.
Text& CostOver(Node& card, const std::string& name, float left, float right) {
    return kit::Label(card.AddChild(name + "Cost").Place(left, 0, right, 1).SetOffsets({0, 126}, {0, -10}), "", 28);
}

// Both steps refer to the same cost text, so whichever is shown last decides what it reads. That
// works only while both letters are given the same cost.
std::pair<Step, Step> BuildChoice(Node& card, const std::string& name, std::string_view title) {
    kit::Card(card);
    kit::SectionHeader(card.AddChild("Header").PlaceAt(Anchor::TopLeft, {20, -20}, {380, 60}), title);
    Text& cost = CostOver(card, name + "A", 0.45f, 0.96f).SetAlign(Align::Right);
    return {{kit::SmallButton(Half(card, name + "A", false)), cost},
            {kit::SmallButton(Half(card, name + "B", true)), cost}};
}

TechniqueDetailView BuildDetail(Node& page) {
    TechniqueDetailView view;
    view.page = page.SetActive(false);
    constexpr Vec2 kSmall{270, kit::kSmallButtonHeight};
    Node& back = page.AddChild("Back").PlaceAt(Anchor::TopLeft, {}, kSmall);
    view.back = kit::TappedByEscape(kit::SmallButton(back, "返回功法列表"));
    view.rules = kit::SmallButton(page.AddChild("Rules").PlaceAt(Anchor::TopRight, {}, kSmall));

    Node& sheet = page.AddChild("Sheet").Fill({.bottom = 756, .top = 90});
    Node& stage = kit::DarkCard(sheet.AddChild("Stage").DockLeft(260)).SetClipsChildren(true);
    view.showcase = Showcase::Build(stage.AddChild("Showcase").PlaceAt(Anchor::Center, {0, 30}, {236, 236}));
    view.level = kit::ProgressBar(stage.AddChild("Level").DockBottom(42, {20, 44, 20, 0}), kit::kJade);
    Node& well = kit::Well(sheet.AddChild("Well").Fill({.left = 272}));
    view.detail = kit::ScrollingBody(well.AddChild("功法提升详情滚动区").Fill(Insets::Symmetric(24, 18)));
    view.detail.text->SetLineSpacing(1.3f);

    // The blocks stack from the bottom with gaps of 12: Trait fills 0 to 228, Style 240 to 468,
    // Raise 480 to 744, and the sheet begins at 756. A change to one height has to be carried
    // through the offsets above it.
    Node& raise = kit::Card(page.AddChild("Raise").DockBottom(264, {.bottom = 480}));
    view.upgrade = {kit::PrimaryButton(Half(raise, "Upgrade", false)), CostOver(raise, "Upgrade", 0.03f, 0.49f)};
    view.breakthrough = {kit::PrimaryButton(Half(raise, "Breakthrough", true)),
                         CostOver(raise, "Breakthrough", 0.51f, 0.97f)};
    std::tie(view.branchA, view.branchB) =
        BuildChoice(page.AddChild("Style").DockBottom(228, {.bottom = 240}), "Branch", "流派");
    std::tie(view.advancedA, view.advancedB) =
        BuildChoice(page.AddChild("Trait").DockBottom(228), "Advanced", "高阶特性");
    return view;
}

}  // namespace

TechniqueGrowthView BuildTechniqueGrowth(Node& root) {
    const auto window = kit::Window(root, "", {990, 1560}, "功法");
    return {.title = window.title,
            .close = window.close,
            .list = BuildList(window.card->AddChild("ListPage").Fill(kit::kWindowInsets)),
            .detail = BuildDetail(window.card->AddChild("DetailPage").Fill(kit::kWindowInsets))};
}
