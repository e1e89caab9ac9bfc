/*
 * Lays out the main screen under one canvas: a container of module panels between a top bar and a
 * bottom navigation bar. BuildMainScreen creates the nodes and gathers references to them in plain
 * view structs as it goes. Once a struct is full it is handed to the component that runs that bar,
 * so the nodes come first and the behaviour last. The panels are returned to the caller in a
 * MainScreenView with nothing inside them. The navigation lists are matched by position, so the
 * order of the calls matters as much as the calls themselves.
 */
#include "ui/shell/main_screen_layout.h"

#include "base/lists.h"
#include "ui/kit/kit.h"
#include "ui/shell/main_navigation_ui.h"
#include "ui/shell/mobile_top_bar_ui.h"

namespace {

// The members are views and own no characters. The tables below point at literals, which last as
// long as the program.
struct Entry {
    std::string_view name;
    std::string_view picture;
    std::string_view caption;
};

// The order here decides both a cell's place in the row and its index in `navigation.mainButtons`.
// The first five panels in BuildMainScreen follow the same order, with 阵容 in third place where the
// entry reads 灵契.
constexpr Entry kMainEntries[] = {{"导航_游历", "Icons/nav_adventure", "游历"},
                                  {"导航_修炼", "Icons/nav_cultivate", "修炼"},
                                  {"导航_灵契", "Icons/nav_fellows", "灵契"},
                                  {"导航_洞府", "Icons/nav_cave", "洞府"},
                                  {"导航_坊市", "Icons/nav_market", "坊市"}};

// These names become node names, and BuildMainScreen finds "Story", "Daily" and "Naji" by them, so
// a rename has to be made in both places.
constexpr Entry kTopEntries[] = {{"Story", "Icons/story", "尘缘"},         {"Daily", "Icons/daily", "日课"},
                                 {"Naji", "Icons/ring", "纳戒"},           {"Tianji", "Icons/divination", "天机"},
                                 {"QQGroup", "Icons/community", "仙友会"}, {"Settings", "Icons/settings", "设置"}};

constexpr Vec2 kNavigationCell{180, 180};
/// The bars' gilt edges lie over the panel by this much.
constexpr float kBarOverlap = 10;

// Returns the pill's empty value label for the caller to keep; MobileTopBarUI::Refresh writes the
// number into it.
Text& AddResource(Node& bar, std::string_view name, std::string_view picture, float left, float width) {
    Node& pill = bar.AddChild(name).PlaceAt(Anchor::TopLeft, {left, -22}, {width, 54});
    kit::Ornament(pill, "Kit/tag", kBlack.WithAlpha(0.38f));
    kit::Icon(pill.AddChild("Icon").PlaceAt(Anchor::Left, {-12, 0}, {70, 70}), picture);
    // A hoard of many digits shrinks to fit on one line rather than breaking in two.
    return kit::Label(pill.AddChild("Value").Fill({.left = 54, .right = 10}), "", 31, kit::kIvory)
        .SetWrap(false)
        .SetBestFit(kit::kSmallestSize, 31);
}

void AddAvatar(Node& bar) {
    Node& avatar = bar.AddChild("Avatar").PlaceAt(Anchor::TopLeft, {40, -48}, {134, 134});
    kit::IconButton(avatar, "Art/Logo");
    kit::Ornament(avatar.AddChild("Frame").Fill(Insets::All(-17)), "Kit/avatar_frame");
}

Node& BuildTopBar(Node& canvas) {
    Node& bar = canvas.AddChild("全局顶栏").DockTop(kit::kTopBarHeight + kBarOverlap);
    bar.Add<Image>(kit::Picture("Kit/top_bar"));
    AddAvatar(bar);
    Node& identity = bar.AddChild("Identity").PlaceAt(Anchor::TopLeft, {204, -48}, {226, 124});
    TopBarView view{
        .nameText = kit::Label(identity.AddChild("Name").DockTop(68), "", 40, kit::kPaleGold, Align::Left)
                        .SetBold()
                        .SetMarkup(false),
        .realmText =
            kit::Label(identity.AddChild("Realm").DockBottom(48), "", 32, kit::kMist, Align::Left).SetWrap(false),
        .stoneText = AddResource(bar, "Stones", "Icons/stone", 452, 222),
        .staminaText = AddResource(bar, "Stamina", "Icons/stamina", 698, 188),
        .tokenText = AddResource(bar, "Tokens", "Icons/token", 910, 150)};
    // The value label sits directly in the "Stamina" pill, so its node's parent is the pill itself
    // and the countdown becomes the label's sibling.
    Node& countdown = view.staminaText->GetNode().Parent()->AddChild("RecoveryCountdown");
    view.staminaRecoveryText = kit::Label(countdown.PlaceAt(Anchor::Bottom, {6, -31}, {220, 30}), "", 22, kit::kMist);
    // The component copies the view, so `staminaRecoveryText` has to be set before this line; a
    // later assignment would not reach the copy.
    bar.Add<MobileTopBarUI>(view);

    // Cells are 100 wide and 104 apart: the six entries start at 438, 542, 646, 750, 854 and 958.
    for (float left = 438; const auto& entry : kTopEntries) {
        Node& cell = bar.AddChild(entry.name).PlaceAt(Anchor::TopLeft, {left, -112}, {100, 116});
        kit::EntryButton(cell, entry.picture, entry.caption).Label()->SetBestFit(22, 26);
        left += 104;
    }
    return bar;
}

// `position` counts cells from the left, so position 2 starts at x = 360. Both the bottom bar's
// entries and the sect's entry are made here, which keeps them alike.
Button& AddNavigationEntry(Node& parent, const Entry& entry, int position) {
    Node& cell =
        parent.AddChild(entry.name).PlaceAt(Anchor::BottomLeft, {kNavigationCell.x * position, 4}, kNavigationCell);
    // Hidden at first, so a new entry looks unselected until this node is switched on.
    kit::Ornament(cell.AddChild("Selected").Fill({-10, -4, -10, -8}).SetActive(false), "Kit/nav_highlight");
    Image& icon = kit::Icon(cell.AddChild("Icon").PlaceAt(Anchor::Top, {0, -6}, {120, 120}), entry.picture);
    kit::SceneryLabel(cell.AddChild("Label").DockBottom(48, {.bottom = 6}), entry.caption, 34)
        .SetBold()
        .SetColor(kit::kMist);
    cell.AddChild("RedDotAnchor").PlaceAt(Anchor::TopRight, {-22, -10}, {24, 24});
    Button& button = cell.Add<Button>();
    // The cell has no image component of its own, so the icon is named as the button's target.
    button.SetTarget(&icon);
    return button;
}

}  // namespace

MainScreenView BuildMainScreen(Node& canvas) {
    Node& container = canvas.AddChild("模块容器").Fill({.bottom = kit::kBottomBarHeight, .top = kit::kTopBarHeight});
    MainNavigationView navigation;
    // The argument is evaluated before the new element goes in, so the list is empty for the first
    // call alone: 游历 starts active and the later panels start hidden.
    const auto addPanel = [&](std::string_view name) {
        return navigation.panels.emplace_back(container.AddChild(name).SetActive(navigation.panels.empty()));
    };
    // Braced initialisers run from left to right, so this order is also the order of
    // `navigation.panels`: 游历 is 0, 阵容 is 2 and 纳戒 is 7. Moving a member of MainScreenView would
    // shift these indices.
    const MainScreenView view{.adventure = addPanel("游历"),
                              .cultivation = addPanel("修炼"),
                              .formation = addPanel("阵容"),
                              .cave = addPanel("洞府"),
                              .market = addPanel("坊市"),
                              .story = addPanel("尘缘"),
                              .daily = addPanel("日课"),
                              .storageRing = addPanel("纳戒")};
    Node& back = container.AddChild("Back").SetActive(false);
    navigation.backButton = kit::BackButton(back.PlaceAt(Anchor::TopLeft, {20, -20}, {84, 84}));

    const Node& topBar = BuildTopBar(canvas);
    // Added in the order of the last three panels, so utility buttons 0, 1 and 2 line up with
    // panels 5, 6 and 7.
    for (const char* name : {"Story", "Daily", "Naji"}) {
        navigation.utilityButtons.emplace_back(topBar.Find<Button>(name));
    }

    Node& bottomBar = canvas.AddChild("底部导航").DockBottom(kit::kBottomBarHeight + kBarOverlap);
    bottomBar.Add<Image>(kit::Picture("Kit/bottom_bar"));
    for (const auto& entry : kMainEntries) {
        // The count is read before the new button is stored, so it runs from 0 to 4 and serves as
        // the cell's position.
        Button& button = AddNavigationEntry(bottomBar, entry, Count(navigation.mainButtons));
        navigation.mainButtons.emplace_back(button);
        navigation.mainCaptions.emplace_back(button.GetNode().Find<Text>("Label"));
    }
    // `navigation` is moved from here, so its lists must be complete by now and must not be read
    // afterwards.
    bottomBar.Add<MainNavigationUI>(std::move(navigation));

    // The sect is a mode of its own, not a panel, but its entry stands last in the same row.
    AddNavigationEntry(canvas, {"宗门入口", "Icons/sect", "宗门"}, Count(kMainEntries));
    return view;
}
