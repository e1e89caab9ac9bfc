/*
 * Builds the adventure panel's node tree and returns references to the parts that change later.
 * BuildAdventure fills one AdventureView in three passes: the map with its trail and side entries,
 * the header, then the stage details. Texts that depend on the game start empty and no click
 * handlers are set here; AdventureModule supplies both. Offsets from a top anchor point down with
 * negative y.
 */
#include "modes/adventure/screens/adventure_layout.h"

#include "base/lists.h"
#include "modes/adventure/screens/bobbing.h"

namespace {

constexpr float kMapHeight = 990;
constexpr float kEntryStripHeight = 128;
constexpr float kDetailHeight = 490;

/// Where a stage's portrait stands, from the map's top left corner.
struct Waypoint {
    Vec2 centre;
    Vec2 size;
};

// Stage i of a region stands at entry i. The last spot is larger than the others, and the number
// of entries sets how many markers are built.
constexpr Waypoint kTrail[] = {{{120, -690}, {136, 160}},
                               {{280, -390}, {136, 160}},
                               {{490, -680}, {136, 160}},
                               {{790, -690}, {136, 160}},
                               {{900, -400}, {176, 210}}};
// Lies left of the map's edge, so the first leg of footsteps comes in from outside.
constexpr Vec2 kTrailHead{-40, -720};

struct EntryLook {
    AdventureEntry entry;
    std::string_view name;
    std::string_view picture;
};

constexpr EntryLook kEntries[] = {{AdventureEntry::SecretRealm, "SecretRealm", "Icons/secret_realm"},
                                  {AdventureEntry::Tower, "Tower", "Icons/tower"},
                                  {AdventureEntry::MortalJourney, "MortalJourney", "Icons/mortal_journey"},
                                  {AdventureEntry::TreasureMap, "TreasureMap", "Icons/treasure_map"}};

// PlaceAt is given the node's top left corner, so the centre is shifted by half the size: centre
// (120, -690) with size (136, 160) gives (52, -610).
Node& PlaceOnMap(Node& node, Vec2 centre, Vec2 size) {
    return node.PlaceAt(Anchor::TopLeft, centre + Vec2{-size.x / 2, size.y / 2}, size);
}

// Each leg gets its own node, so its prints can be faded or hidden together. Both ends are skipped
// because the stages stand there. A leg shorter than two strides has no prints: steps is then 0 or
// 1, the loop doesn't run and nothing is divided by zero.
Node& AddFootsteps(Node& trail, Vec2 from, Vec2 to) {
    constexpr float kStride = 26;
    constexpr float kBend = 18;
    Node& leg = trail.AddChild(fmt::format("Leg{}", trail.ChildCount()));
    // From (120, -690) to (280, -390) the length is 340, so 340 / 26 gives 13 steps and 12 prints.
    const int steps = static_cast<int>((to - from).Length() / kStride);
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, which bows the leg by at most 18
        // right and 18 down.
        const Vec2 point = Lerp(from, to, t) + Vec2{kBend, -kBend} * (4 * t * (1 - t));
        Node& step = PlaceOnMap(leg.AddChild("Step"), point, {20, 20});
        kit::Ornament(step, "Kit/circle", kit::kNight.WithAlpha(0.7f));
        kit::Ornament(step.AddChild("Light").Fill(Insets::All(3)), "Kit/circle", kit::kPaleGold);
    }
    return leg;
}

// Builds the parts for all states of a marker at once: lock, seal and boss badge exist from the
// start and ShowStage switches them. approach is built by the caller and only referred to here.
StageMarker AddStage(Node& map, int index, Node& approach) {
    Node& node = PlaceOnMap(map.AddChild(fmt::format("Stage{}", index)), kTrail[index].centre, kTrail[index].size);
    Node& selected = node.AddChild("Selected").SetActive(false);
    kit::Ornament(selected.AddChild("Glow").Fill(Insets::All(-90)), "Kit/glow", kit::kPaleGold);
    kit::Ornament(selected.AddChild("Frame").Fill(Insets::All(-14)), "Kit/selected");
    kit::Icon(selected.AddChild("Pointer").PlaceAt(Anchor::Top, {0, 72}, {60, 60}), "Kit/arrow_down")
        .GetNode()
        .Add<Bobbing>(6.f);

    kit::Ornament(node.AddChild("Ground"), "Kit/rounded", kit::kNight);
    StageMarker marker{.approach = approach};
    marker.portrait = kit::Scenery(node.AddChild("Portrait").Fill(Insets::All(6)), "Kit/clear", {0.5f, 0.65f});
    marker.frame = kit::Ornament(node.AddChild("Frame"), "Kit/slot_frame");
    // The padlock hangs where the seal will go, so that the enemy ahead keeps its face.
    marker.lock = kit::Icon(node.AddChild("Lock").PlaceAt(Anchor::TopRight, {20, 22}, {62, 62}), "Kit/lock").GetNode();
    Node& boss = node.AddChild("Boss").PlaceAt(Anchor::TopLeft, {-30, 30}, {76, 76});
    marker.bossBadge = kit::Icon(boss, "Icons/boss").GetNode();
    Node& seal = node.AddChild("Cleared").PlaceAt(Anchor::TopRight, {18, 18}, {54, 54});
    kit::Ornament(seal, "Kit/round_button_light");
    kit::Icon(seal.AddChild("Tick").Fill(Insets::All(6)), "Kit/tick");
    marker.clearedSeal = seal;

    Node& sign = node.AddChild("Sign").PlaceAt(Anchor::Bottom, {0, -78}, {232, 70});
    kit::Ornament(sign, "Kit/rounded", kit::kNight.WithAlpha(0.82f));
    marker.label = kit::Label(sign.AddChild("Label").Fill(Insets::Symmetric(4, 2)), "", 24, kit::kIvory);
    marker.button = node.Add<Button>();
    // Turns the button's own tints off; ShowStage colours the portrait and frame by the stage's
    // state.
    marker.button->SetTints(ControlTints::None());
    return marker;
}

// Cards are 258 wide and 264 apart, leaving gaps of 6: positions 0 to 3 start at 14, 278, 542 and
// 806.
SideEntryView AddEntry(Node& map, const EntryLook& look, int position) {
    Node& node = map.AddChild(look.name).PlaceAt(Anchor::BottomLeft, {14.f + 264 * position, 22}, {258, 100});
    kit::DarkCard(node);
    Image& icon = kit::Icon(node.AddChild("Icon").PlaceAt(Anchor::Left, {0, 4}, {72, 72}), look.picture);
    kit::Label(node.AddChild("Label").Fill({66, 8, 12, 8}), "", 34, kit::kIvory).SetWrap(false);
    Node& lock = kit::Icon(node.AddChild("Lock").PlaceAt(Anchor::Left, {22, -18}, {42, 42}), "Kit/lock");
    return {.entry = look.entry, .button = node.Add<Button>(), .icon = icon, .lock = lock};
}

void BuildMap(Node& panel, AdventureView& view) {
    Node& map = panel.AddChild("MainMap").DockTop(kMapHeight);
    view.scenery = kit::Scenery(map.AddChild("Scenery").Fill({.bottom = 70}), "Regions/region_00");
    kit::Ornament(map.AddChild("Dusk").DockBottom(kEntryStripHeight, {.bottom = 68}), "Kit/fade", kit::kNight);

    Node& trail = map.AddChild("Trail");
    for (int i = 0; i < Count(kTrail); ++i) {
        const Vec2 from = i == 0 ? kTrailHead : kTrail[i - 1].centre;
        view.stages.push_back(AddStage(map, i, AddFootsteps(trail, from, kTrail[i].centre)));
    }
    // The count is read before the new entry is appended, so it runs from 0 to 3 as the position.
    for (const auto& look : kEntries) view.entries.push_back(AddEntry(map, look, Count(view.entries)));
}

void BuildHeader(Node& panel, AdventureView& view) {
    constexpr Vec2 kTurnButton{176, kit::kSmallButtonHeight};
    view.regionText = kit::Plaque(panel.AddChild("Region").PlaceAt(Anchor::Top, {0, -12}, {640, 112}), "");
    view.previousButton =
        kit::SmallButton(panel.AddChild("Previous").PlaceAt(Anchor::TopLeft, {24, -30}, kTurnButton), "上一域");
    view.nextButton =
        kit::SmallButton(panel.AddChild("Next").PlaceAt(Anchor::TopRight, {-24, -30}, kTurnButton), "下一域");

    Node& banner = panel.AddChild("Journey").PlaceAt(Anchor::Top, {0, -124}, {900, 100});
    kit::Ornament(banner, "Kit/toast");
    view.regionProgressText = kit::Label(banner.AddChild("Progress").Fill({60, 50, 60, 10}), "", 29, kit::kPaleGold);
    view.regionStoryText = kit::Label(banner.AddChild("Story").Fill({60, 12, 60, 52}), "", 25, kit::kIvory);
    kit::HelpButton(panel.AddChild("Help").PlaceAt(Anchor::TopLeft, {20, -136}, {76, 76}), "游历");
}

void BuildDetail(Node& panel, AdventureView& view) {
    Node& card = kit::Panel(panel.AddChild("StageDetail").DockBottom(kDetailHeight - 14, {12, 14, 12, 0}));
    view.stageTitleText = kit::Heading(card.AddChild("Title").DockTop(54, {44, 0, 44, 22}), "", Align::Center);
    view.stageTitleText->SetBestFit(kit::kSmallestSize, 35);
    view.stageDetailText =
        kit::Label(card.AddChild("Description").DockTop(72, {36, 0, 36, 74}), "", 28, kit::kFadedInk);

    // Holds the power, element, reward and result parts, so hiding this one node hides them
    // together. Two rows of 50 and the reward row of 86 use 186 of its 190 units.
    Node& facts = card.AddChild("Facts").DockTop(190, {40, 0, 40, 144});
    view.stageFacts = facts;
    view.powerText = kit::Amount(facts.AddChild("Power").DockTop(50), "Icons/power").SetBestFit(22, 30);
    Node& elements = facts.AddChild("Elements").DockTop(50, {.top = 50});
    view.elementsText = kit::Amount(elements, "Icons/element_wood").SetBestFit(22, 30);
    // Relies on kit::Amount having added a child named Icon.
    view.elementIcon = elements.Find<Image>("Icon");
    view.rewards = kit::RewardRow(facts.AddChild("Rewards").PlaceAt(Anchor::BottomLeft, {}, {600, 86}), 86);
    Node& result = facts.AddChild("Result").PlaceAt(Anchor::BottomRight, {}, {390, 86});
    view.resultText = kit::Label(result, "", 30, kit::kGoldInk, Align::Right);

    // The buttons hang on the panel, not in the facts node, so they stay visible without a stage.
    // They end at 312, 580 and 1024, and the second and third start at 324 and 604.
    const auto action = [&](std::string_view name, float left, float width) -> Node& {
        return panel.AddChild(name).PlaceAt(Anchor::BottomLeft, {left, 42}, {width, 100});
    };
    view.sweepOneButton = kit::SecondaryButton(action("SweepOne", 56, 256), "扫荡1次");
    view.sweepFiveButton = kit::SecondaryButton(action("SweepFive", 324, 256), "扫荡5次");
    view.challengeButton = kit::PrimaryButton(action("Challenge", 604, 420), "挑战");
}

}  // namespace

AdventureView BuildAdventure(Node& panel) {
    AdventureView view;
    BuildMap(panel, view);
    BuildHeader(panel, view);
    BuildDetail(panel, view);
    return view;
}
