/*
 * Builds the node tree of the endless realm's page once and returns references to the parts that
 * change. Texts start empty and the notice starts hidden; the screen that receives the view fills
 * them. The route cards and the day-over panel share the same place on the page, so whoever
 * refreshes the view must show one or the other.
 */
#include "modes/realms/screens/endless_secret_realm_layout.h"

#include "base/lists.h"
#include "base/text.h"
#include "modes/adventure/screens/bobbing.h"
#include "modes/realms/rules/endless_floors.h"
#include "ui/kit/kit.h"

namespace {

using RealmWidgets::Band;

// One colour for each route. The length of this list also decides how many route cards are built,
// so a fourth colour would add a fourth card.
constexpr Color kRouteColors[] = {kit::kJade, kit::kGoldInk, kit::kCinnabar};

// The route number picks the seal's colour and name. Route 0 alone gets the primary button, the
// others the secondary one.
EndlessRouteView BuildRoute(Node& card, int route) {
    kit::Card(card);
    Node& seal = card.AddChild("Seal").PlaceAt(Anchor::Left, {16, 0}, {76, 190});
    kit::Ornament(seal, "Kit/rounded", kRouteColors[route]);
    kit::Label(seal.AddChild("Label"), EndlessSecretRealmService::RouteName(route), 50, kit::kIvory).SetBold();
    Node& foes = card.AddChild("Foes").Fill({286, 16, 256, 24});
    Node& action = card.AddChild("Action").DockRight(224, Insets::All(22));
    Node& enter = action.AddChild("Enter").DockTop(kit::kButtonHeight, {.top = 16});
    return {.card = card,
            .info = kit::Label(card.AddChild("Info").DockLeft(176, {108, 14, 0, 14}), "", 29, kit::kInk, Align::Left),
            .enemies = RealmWidgets::BuildUnitStrip(foes.AddChild("Enemies").DockTop(126), 90),
            .power = kit::Label(foes.AddChild("Power").DockBottom(48), "", 28),
            .cost = kit::Label(action.AddChild("Cost").DockBottom(44), "", 28),
            .button = route == 0 ? kit::PrimaryButton(enter) : kit::SecondaryButton(enter)};
}

}  // namespace

EndlessSecretRealmView BuildEndlessSecretRealm(Node& root) {
    const auto page = kit::Page(root, "天衍无尽境", "endless", "天衍无尽境");
    Node& frame = *page.card;
    EndlessSecretRealmView view{.closeButton = page.close};
    view.statusText = kit::Banner(Band(frame, "Status", 128, 150));
    view.floorText = kit::SceneryLabel(Band(frame, "Floor", 380, 170), "", 120).SetBold().SetOutline(kit::kNight, 5);
    view.floorText->GetNode().Add<Bobbing>(6);
    kit::Banner(frame.AddChild("Motto").PlaceAt(Anchor::Top, {0, -566}, {560, 104}),
                "天衍演阵 · 逐层问道\n三十层资源封顶");
    view.result = RealmWidgets::BuildNotice(Band(frame, "Result", 776, 104));

    Node& prize = kit::DarkCard(Band(frame, "Prize", 894, 236));
    view.progress = kit::ProgressBar(prize.AddChild("Progress").DockTop(44, Insets::All(28)), kit::kAzure);
    view.rewardCaption =
        kit::Label(prize.AddChild("Caption").Fill({36, 24, 36, 88}), "", 30, kit::kPaleGold, Align::Left);
    view.reward = kit::RewardRow(prize.AddChild("Rewards").DockBottom(108, {280, 30, 30, 0}), 108, Align::Right);

    // Cards are 240 high and start 254 apart, at 1146, 1400 and 1654, which leaves a gap of 14.
    // They are added in route order, so an index into view.routes is the route's number.
    for (int route = 0; route < Count(kRouteColors); ++route) {
        view.routes.push_back(BuildRoute(Band(frame, fmt::format("Route{}", route), 1146 + 254.f * route, 240), route));
    }
    // Covers exactly the area of the three cards, from 1146 to 1654 + 240 = 1894.
    view.dayOver = kit::Panel(Band(frame, "DayOver", 1146, 748));
    kit::EmptyState(*view.dayOver, "Nodes/abyss", "请先选择今日要挑战的天衍域");
    return view;
}
