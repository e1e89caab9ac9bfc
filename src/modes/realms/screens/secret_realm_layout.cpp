/*
 * Lays out the one screen that serves both the entrance and the run. Several parts share a place:
 * the preview and the party, the lanes and the exit gate, the reward slots and the empty bag, and
 * the buttons at the bottom. Everything is built once and stays in the tree, and the module
 * switches nodes on and off as the run begins and ends.
 */
#include "modes/realms/screens/secret_realm_layout.h"

#include "base/text.h"
#include "modes/adventure/screens/bobbing.h"
#include "modes/realms/rules/expedition_floors.h"
#include "ui/kit/kit.h"

namespace {

using RealmWidgets::Band;

void BuildPreview(Node& node, SecretRealmView& view) {
    view.preview = node;
    Node& window = node.AddChild("Domain").DockLeft(300);
    view.domainPicture = kit::Scenery(window.AddChild("View").Fill(Insets::All(6)), RealmWidgets::DomainPicture(0));
    kit::Ornament(window.AddChild("Frame"), "Kit/slot_frame", kit::kBrightGold);
    // Keeps clear of both neighbours by 24: 300 + 24 on the left, 186 + 24 on the right.
    view.descriptionText = kit::Body(node.AddChild("Description").Fill({324, 0, 210, 0}), "", Align::Left);
    view.descriptionText->SetColor(kit::kIvory);
    view.boss = BuildFramedPortrait(node.AddChild("Boss").DockRight(186));
}

void BuildParty(Node& node, SecretRealmView& view) {
    view.party = node;
    // The seats come first, because each gets a health bar as its child: health[i] belongs to
    // seats[i], and hiding a seat hides its bar.
    view.members = RealmWidgets::BuildUnitStrip(node.AddChild("Members").Fill({.bottom = 58}), 156);
    for (const auto& seat : view.members.seats) {
        view.health.push_back(kit::ProgressBar(seat.node->AddChild("Health").DockBottom(36, Insets::All(4))));
    }
    view.depth = kit::ProgressBar(node.AddChild("Depth").DockBottom(40, {.right = 40}), kit::kBrightGold);
    kit::Icon(node.AddChild("Boss").PlaceAt(Anchor::BottomRight, {4, -12}, {66, 66}), "Icons/boss");
}

ExpeditionLaneView BuildLane(Node& card, int lane) {
    kit::Card(card);
    ExpeditionLaneView view;
    view.icon = kit::Icon(card.AddChild("Icon").PlaceAt(Anchor::Top, {0, 56}, {150, 150}));
    view.icon->GetNode().Add<Bobbing>(6, static_cast<float>(lane));
    // Icon and foe both end 94 below the card's top, 150 - 56 and 226 - 132, which leaves 8 above
    // the title. The taller foe only reaches further out over the top.
    view.foe = card.AddChild("Foe").PlaceAt(Anchor::Top, {0, 132}, {168, 226});
    view.foePicture = BuildFramedPortrait(*view.foe);
    view.title = kit::Label(card.AddChild("Title").DockTop(50, {16, 0, 16, 102}), "", 34).SetBold();
    Node& tag = card.AddChild("Kind").DockTop(44, {36, 0, 36, 158});
    view.tagText = kit::Tag(tag);
    // Fetched once kit::Tag has dressed the node, as the module recolours this image for each kind
    // of lane.
    view.tag = tag.Get<Image>();
    view.description = kit::Label(card.AddChild("Description").Fill({24, 58, 24, 214}), "", 31);
    view.power = kit::Label(card.AddChild("Power").DockBottom(40, Insets::All(16)), "", 26, kit::kFadedInk);
    view.button = kit::Selectable(card);
    view.button->SetTints({});
    return view;
}

Node& BuildExitGate(Node& node) {
    kit::Icon(node.AddChild("Glow").PlaceAt(Anchor::Center, {0, 50}, {560, 560}), "Kit/glow").SetColor(kit::kPaleGold);
    kit::Icon(node.AddChild("Gate").PlaceAt(Anchor::Center, {0, 50}, {300, 300}), "Icons/secret_realm")
        .GetNode()
        .Add<Bobbing>(8);
    kit::Banner(node.AddChild("Caption").PlaceAt(Anchor::Bottom, {0, 30}, {640, 80}), "撤离阵已经稳定");
    return node;
}

void BuildLoot(Node& panel, SecretRealmView& view) {
    view.loot = kit::RewardRow(panel.AddChild("Slots").DockTop(104, {32, 0, 32, 28}), 104, Align::Center);
    // Lies on the same strip as the reward slots, so it may show only while no slot does.
    view.emptyBag = kit::Icon(panel.AddChild("Bag").DockTop(104, {.top = 28}), "Icons/supplies").GetNode();
    view.lootText = kit::Label(panel.AddChild("Loot").DockTop(76, {32, 0, 32, 138}), "", 27);
    view.lossText = kit::Label(panel.AddChild("Loss").DockBottom(40, {32, 24, 32, 0}), "", 28, kit::kCinnabar);
}

}  // namespace

SecretRealmView BuildSecretRealm(Node& root) {
    const auto page = kit::Page(root, "", "expedition", "地域秘境");
    Node& frame = *page.card;
    SecretRealmView view{.titleText = page.title, .closeButton = page.close};
    view.statusText = kit::Banner(Band(frame, "Status", 128, 64));

    Node& overview = kit::DarkCard(Band(frame, "Overview", 200, 470));
    BuildPreview(overview.AddChild("Preview").DockTop(262, Insets::All(26)), view);
    BuildParty(overview.AddChild("Party").DockTop(262, Insets::All(26)), view);
    // Starts 10 below the shared strip of preview and party, which ends at 26 + 262 = 288.
    view.buildText = kit::Label(overview.AddChild("Build").Fill({30, 18, 30, 298}), "", 28, kit::kMist, Align::Left);
    view.result = RealmWidgets::BuildNotice(Band(frame, "Result", 682, 112));

    Node& lanes = Band(frame, "Routes", 950, 500);
    lanes.Add<RowLayout>(StackOptions{.spacing = kit::kGap, .equal = true});
    for (int lane = 0; lane < SecretRealmService::kLaneCount; ++lane) {
        view.lanes.push_back(BuildLane(lanes.AddChild(fmt::format("Route{}", lane)), lane));
    }
    // Covers the same band as the lanes; the module shows it when the run is complete.
    view.exitGate = BuildExitGate(Band(frame, "ExitGate", 950, 500));
    BuildLoot(kit::Panel(Band(frame, "Bag", 1468, 284)), view);

    view.fivefoldButton = kit::SecondaryButton(frame.AddChild("EnterFivefold"));
    view.enterButton = kit::PrimaryButton(frame.AddChild("Enter"));
    view.extractButton = kit::PrimaryButton(frame.AddChild("Extract"));
    PlaceActions(view, false);
    return view;
}

// The two places span -512 to -152 and -128 to 512 around the centre, 24 apart. Enter moves
// between them while extract keeps the large one, so before a run those two coincide and the
// caller has to hide extract. During a run enter coincides with the fivefold button, which then
// has to be hidden.
void PlaceActions(const SecretRealmView& view, bool running) {
    const auto place = [](Node& action, bool large) {
        action.PlaceAt(Anchor::Bottom, {large ? 192.f : -332.f, kit::kMargin}, {large ? 640.f : 360.f, 120});
    };
    place(*view.fivefoldButton, false);
    place(*view.enterButton, !running);
    place(*view.extractButton, true);
}
