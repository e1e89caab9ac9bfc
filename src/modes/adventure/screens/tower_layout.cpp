/*
 * Builds the tower window's nodes and returns handles to those that change later. BuildTower makes
 * the page, then the floor cards and the pager at the top, then three panels stacked upwards from
 * the bottom edge. Texts start empty and icons without a picture, for the module to fill.
 */
#include "modes/adventure/screens/tower_layout.h"

namespace {

// The number of enemy portraits made ahead; the module hides those that a formation does not fill.
constexpr int kFormationSize = 5;

/// The floors hang off the tower's two sides by turns, like a winding stair.
TowerFloorView AddFloor(Node& frame, int slot) {
    const bool left = slot % 2 == 0;
    // Slots 0, 2 and 4 hang on the left, 1 and 3 on the right, with the side offset mirrored. Slot
    // 0 sits lowest at -790 and slot 4 highest at -230. A step of 140 leaves 28 between the
    // heights of two 112-high cards.
    Node& node =
        frame.AddChild(fmt::format("Floor{}", slot))
            .PlaceAt(left ? Anchor::TopLeft : Anchor::TopRight, {left ? 28.f : -28.f, -790.f + 140 * slot}, {440, 112});
    kit::Card(node);
    TowerFloorView floor;
    floor.guardian = kit::Icon(node.AddChild("Guardian").PlaceAt(Anchor::Left, {12, 0}, {88, 88}));
    floor.label = kit::Label(node.AddChild("Label").Fill({108, 8, 68, 8}), "", 33, kit::kInk, Align::Left).SetBold();
    floor.status = kit::Icon(node.AddChild("Status").PlaceAt(Anchor::Right, {-14, 0}, {54, 54}));
    // The whole card is the button, so a click on the portrait or the label selects the floor too.
    floor.button = kit::Selectable(node);
    return floor;
}

void BuildDetail(Node& frame, TowerView& view) {
    // The three lower panels stack by their bottom insets: the daily one spans 28 to 168, the
    // reward 176 to 412 and this one 420 to 890. Changing one height means moving the panels above
    // it.
    Node& card = kit::Panel(frame.AddChild("Detail").DockBottom(470, {20, 420, 20, 0}));
    view.floorTitleText = kit::Heading(card.AddChild("Title").DockTop(76, {48, 0, 450, 22}));
    Node& roles = card.AddChild("Enemies").PlaceAt(Anchor::TopRight, {-48, -24}, {400, 72});
    roles.Add<RowLayout>(StackOptions{.spacing = 8, .align = Align::Right});
    for (int i = 0; i < kFormationSize; ++i) {
        view.enemyRoles.emplace_back(kit::Icon(roles.AddChild(fmt::format("Role{}", i)).SetSize({72, 72})));
    }
    Node& well = kit::Well(card.AddChild("Well").Fill({32, 32, 32, 104}));
    view.detail = kit::ScrollingBody(well.AddChild("问道塔机制详情滚动区").Fill(Insets::Symmetric(24, 16)));
}

void BuildReward(Node& frame, TowerView& view) {
    Node& card = kit::Panel(frame.AddChild("Reward").DockBottom(236, {20, 176, 20, 0}));
    view.rewardText = kit::Label(card.AddChild("Text").DockTop(92, {48, 0, 40, 20}), "", 30, kit::kInk, Align::Left);
    view.rewards = kit::RewardRow(card.AddChild("Items").DockBottom(84, {44, 30, 340, 0}), 84);
    // Hangs on the frame but lies over the reward card. The item row ends 360 from the frame's
    // right edge (20 + 340) and this button reaches 352 (52 + 300), so widening it would cover the
    // items.
    Node& challenge = frame.AddChild("Challenge").PlaceAt(Anchor::BottomRight, {-52, 200}, {300, 100});
    view.challengeButton = kit::PrimaryButton(challenge, "挑战");
}

void BuildDailyReward(Node& frame, TowerView& view) {
    Node& card = kit::DarkCard(frame.AddChild("ResultPanel").DockBottom(140, {20, 28, 20, 0}));
    view.dailyChest = kit::Icon(card.AddChild("Chest").PlaceAt(Anchor::Left, {22, 0}, {108, 108}));
    view.resultText = kit::Label(card.AddChild("Result").Fill({146, 14, 256, 14}), "", 30, kit::kIvory, Align::Left);
    view.dailyRewardButton =
        kit::SecondaryButton(card.AddChild("DailyReward").PlaceAt(Anchor::Right, {-32, 0}, {210, 88}), "领取");
}

}  // namespace

TowerView BuildTower(Node& root) {
    const kit::Frame page = kit::Page(root, "问道塔", "tower", "问道塔");
    Node& frame = *page.card;
    TowerView view{.closeButton = page.close};
    view.progressText = kit::Banner(frame.AddChild("Progress").PlaceAt(Anchor::Top, {0, -126}, {940, 72}));
    // The order matters: the module takes an entry's index as its slot on the page.
    for (int slot = 0; slot < kTowerFloorsPerPage; ++slot) view.floors.push_back(AddFloor(frame, slot));
    view.pager = kit::PagerRow(kit::Card(frame.AddChild("Pager").PlaceAt(Anchor::Top, {0, -932}, {440, 86})));
    BuildDetail(frame, view);
    BuildReward(frame, view);
    BuildDailyReward(frame, view);
    return view;
}
