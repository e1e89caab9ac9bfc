/*
 * Builds the daily page and the page shared by weekly goals and achievements, and returns views
 * for the code that fills them. Both pages are stacks of bands at fixed distances from the top, so
 * a change in one band's height affects the place of those below. Tasks and goals return the same
 * GoalRowView, which lets one routine show the reward of either. Sign-in days, tasks, chests and
 * rows are stored in index order, and the code that fills them relies on that order.
 */
#include "modes/adventure/screens/daily_layout.h"

#include "base/lists.h"
#include "modes/adventure/rules/sign_in_service.h"
#include "modes/adventure/screens/bobbing.h"

namespace {

constexpr float kSide = 24;
// Four places are always built; DailyModule hides those that have no configured chest.
constexpr int kChestCount = 4;
// One task card is built per icon. DailyModule::RefreshTasks uses a task's position to find its
// card, so a day must not have more tasks than there are icons here.
constexpr std::string_view kTaskIcons[] = {"Icons/nav_cultivate", "Icons/nav_adventure", "Icons/nav_fellows"};

Node& AddBand(Node& page, std::string_view name, float top, float height) {
    // Insets run left, bottom, right, top, so the last value is the band's distance from the top
    // of the page.
    return page.AddChild(name).DockTop(height, {kSide, 0, kSide, top});
}

Image& AddMedallion(Node& node, std::string_view picture) {
    kit::Ornament(node, "Kit/round_button_light");
    // The fractions leave a rim of 12% on each side, so the picture scales with its medallion:
    // about 97 across on one of 128, and 114 on one of 150.
    return kit::Icon(node.AddChild("Icon").Place(0.12f, 0.12f, 0.88f, 0.88f), picture);
}

SignInDayView AddSignInDay(Node& week, int day) {
    Node& node = kit::Card(week.AddChild(fmt::format("Day{}", day)));
    kit::Label(node.AddChild("Label").DockTop(36, {.top = 12}), fmt::format("第{}日", day + 1), 26, kit::kGoldInk);
    const std::string_view reward = SignInService::Rewards[day];
    // Only the part before the first '|' is shown, as a day's card is small: "stone:100|herb:5"
    // shows "stone:100". Without a '|', find gives npos and the whole reward is kept.
    kit::RewardRow(node.AddChild("Reward").DockBottom(96, {.bottom = 14}), 96, Align::Center)
        .Show(reward.substr(0, reward.find('|')));
    Node& tick =
        kit::Ornament(node.AddChild("Tick").PlaceAt(Anchor::Center, {0, -8}, {60, 60}), "Kit/round_button_light");
    kit::Icon(tick.AddChild("Icon").Fill(Insets::All(6)), "Kit/tick");
    kit::SelectionFrame(node);
    return {node, tick};
}

void BuildHeader(Node& header, DailyPageView& view) {
    // The right inset of 346 leaves room for the sign-in button of 334 and a gap of 12. In height,
    // 124 here and 160 for the week leave 20 of the header's 304 between them.
    Node& greeting = kit::DarkCard(header.AddChild("Greeting").DockTop(124, {.right = 346}));
    view.titleText = kit::Label(greeting.AddChild("Title").Fill({30, 60, 20, 12}), "", 38, kit::kPaleGold, Align::Left);
    view.blessingText =
        kit::Label(greeting.AddChild("Blessing").Fill({30, 14, 20, 64}), "", 28, kit::kIvory, Align::Left);
    view.signButton = kit::PrimaryButton(header.AddChild("SignIn").PlaceAt(Anchor::TopRight, {0, -10}, {334, 104}));

    Node& week = header.AddChild("Week").DockBottom(160);
    week.Add<RowLayout>(StackOptions{.spacing = 12, .equal = true});
    // One card per entry of the rewards table, so a card's index is also the sign-in slot that
    // DailyModule asks about. Only the label counts from one.
    for (int day = 0; day < Count(SignInService::Rewards); ++day) view.signDays.push_back(AddSignInDay(week, day));
}

GoalRowView BuildTask(Node& card, std::string_view picture) {
    kit::Card(card);
    GoalRowView task{.row = card};
    task.icon = AddMedallion(card.AddChild("Medallion").PlaceAt(Anchor::Left, {22, 0}, {128, 128}), picture);
    task.title = kit::Heading(card.AddChild("Title").DockTop(52, {168, 0, 240, 20})).SetBestFit(22, 33);
    task.bar = kit::ProgressBar(card.AddChild("Bar").DockTop(40, {168, 0, 250, 80}));
    task.rewardText = kit::Caption(card.AddChild("Reward").DockBottom(44, {168, 18, 240, 0}));
    // The items end 94 below the top and the claim button starts 88 above the bottom, which just
    // fits the card's 184.
    task.rewards =
        kit::RewardRow(card.AddChild("Items").PlaceAt(Anchor::TopRight, {-26, -16}, {200, 78}), 78, Align::Center);
    task.claim = kit::SmallButton(card.AddChild("Claim").PlaceAt(Anchor::BottomRight, {-26, 16}, {200, 72}));
    return task;
}

ActivityChestView AddChest(Node& card, int index) {
    // Chests stand edge to edge, 240 wide, at 36, 276, 516 and 756, so the fourth ends at 996.
    Node& node =
        card.AddChild(fmt::format("Chest{}", index)).PlaceAt(Anchor::BottomLeft, {36.f + 240 * index, 22}, {240, 246});
    ActivityChestView chest;
    Node& glow = node.AddChild("Glow").PlaceAt(Anchor::Top, {0, 50}, {230, 230});
    chest.glow = kit::Ornament(glow, "Kit/glow", kit::kBrightGold).GetNode();
    chest.icon = kit::Icon(node.AddChild("Icon").PlaceAt(Anchor::Top, {}, {130, 130}));
    // Starts empty and is not kept in the view; DailyModule sets a chest's words through its
    // button.
    kit::Label(node.AddChild("Label").Fill({.top = 130}), "", 27, kit::kInk, Align::Top);
    node.AddChild("RedDotAnchor").PlaceAt(Anchor::Top, {62, -12}, {24, 24});
    // The button covers the whole node, so the words can be tapped as well as the picture.
    chest.button = node.Add<Button>();
    return chest;
}

void BuildActivity(Node& card, DailyPageView& view) {
    kit::Panel(card);
    view.activityText = kit::Label(card.AddChild("Text").DockTop(50, {44, 0, 44, 22}), "", 30);
    view.activityBar = kit::ProgressBar(card.AddChild("Bar").DockTop(36, {60, 0, 60, 78}), kit::kBrightGold);
    for (int i = 0; i < kChestCount; ++i) view.chests.push_back(AddChest(card, i));
}

GoalRowView BuildGoal(Node& card) {
    kit::Panel(card);
    GoalRowView goal{.row = card};
    goal.icon = AddMedallion(card.AddChild("Medallion").PlaceAt(Anchor::TopLeft, {30, -30}, {150, 150}), "Kit/clear");
    goal.title = kit::Heading(card.AddChild("Title").DockTop(56, {190, 0, 320, 28}));
    goal.description = kit::Body(card.AddChild("Description").DockTop(56, {204, 0, 310, 84}), "", Align::Left);
    goal.description->SetBestFit(22, 28);
    goal.bar = kit::ProgressBar(card.AddChild("Bar").DockTop(36, {204, 0, 320, 148}));
    goal.rewardText = kit::Caption(card.AddChild("Reward").DockBottom(52, {52, 28, 310, 0}));
    goal.rewards =
        kit::RewardRow(card.AddChild("Items").PlaceAt(Anchor::TopRight, {-26, -40}, {278, 86}), 86, Align::Center);
    goal.claim = kit::SecondaryButton(card.AddChild("Claim").PlaceAt(Anchor::BottomRight, {-50, 36}, {230, 90}));
    return goal;
}

}  // namespace

DailyPageView BuildDailyPage(Node& page) {
    DailyPageView view;
    BuildHeader(AddBand(page, "DailyHeader", 128, 304), view);
    for (int i = 0; i < Count(kTaskIcons); ++i) {
        // Cards of 184 every 196 leave gaps of 12. They start at 460, 656 and 852, and the third
        // ends at 1036, 20 above the activity card.
        view.tasks.push_back(BuildTask(AddBand(page, fmt::format("Task{}", i), 460.f + 196 * i, 184), kTaskIcons[i]));
    }
    BuildActivity(AddBand(page, "ActivityCard", 1056, 390), view);
    return view;
}

GoalPageView BuildGoalPage(Node& page, std::string_view emblem) {
    Node& crest = page.AddChild("Emblem").PlaceAt(Anchor::Top, {0, -140}, {220, 220});
    // Reaches 70 past the emblem on each side, so the rays are 360 across behind a picture of 220.
    kit::Ornament(crest.AddChild("Rays").Fill(Insets::All(-70)), "Kit/rays", kit::kIvory);
    kit::Icon(crest.AddChild("Icon"), emblem).GetNode().Add<Bobbing>(5.f);

    GoalPageView view{.summary = kit::Banner(AddBand(page, "Summary", 376, 104))};
    for (int i = 0; i < kGoalsPerPage; ++i) {
        // Rows start at 496, 780 and 1064 and the last ends at 1336. The number of rows is fixed,
        // so a longer list has to be turned through with the pager.
        view.rows.push_back(BuildGoal(AddBand(page, fmt::format("Row{}", i), 496.f + 284 * i, 272)));
    }
    view.pager = kit::PagerRow(kit::Card(page.AddChild("Pager").PlaceAt(Anchor::Bottom, {0, 30}, {440, 88})));
    return view;
}
