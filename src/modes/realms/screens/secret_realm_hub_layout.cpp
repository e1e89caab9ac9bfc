/*
 * Builds the hub's page as a stack of bands and hands back references to the widgets that change
 * later. Tabs, a progress banner, a grid with a card per domain and one detail panel follow each
 * other downwards. The changing texts start empty, and the cards and the panel are shared by the
 * four tabs, which refill them on each refresh.
 */
#include "modes/realms/screens/secret_realm_hub_layout.h"

#include "base/text.h"
#include "modes/realms/rules/realm_domains.h"
#include "modes/realms/screens/realm_widgets.h"
#include "ui/kit/kit.h"

namespace {

using RealmWidgets::Band;

// The veil holds the lock and its reason, so switching that one node shows or hides both. Tints go
// to the picture, which is what darkens when the button is disabled.
DomainCardView BuildDomainCard(Node& cell, int domain) {
    Node& card = cell.AddChild("Card");
    Image& picture = kit::Scenery(card.AddChild("View").Fill(Insets::All(6)), RealmWidgets::DomainPicture(domain));
    kit::Ornament(card.AddChild("Shade").DockBottom(140, Insets::All(6)), "Kit/fade", kit::kNight);
    Node& veil = kit::Ornament(card.AddChild("Veil").Fill(Insets::All(4)), "Kit/rounded", kit::kNight.WithAlpha(0.3f));
    kit::Icon(veil.AddChild("Lock").PlaceAt(Anchor::Top, {0, -22}, {64, 64}), "Kit/lock");
    Text& reason = kit::SceneryLabel(veil.AddChild("Reason").DockTop(36, {.top = 88}), "", 24);
    kit::Ornament(card.AddChild("Frame"), "Kit/slot_frame", kit::kBrightGold);
    Text& label = kit::SceneryLabel(card.AddChild("Label").DockBottom(116, Insets::All(14)), "", 29, Align::Bottom);
    Button& button = kit::Selectable(card);
    button.SetTarget(&picture);
    button.SetTints({.disabled = {0.75f, 0.75f, 0.8f, 1}});
    return {.button = button, .label = label, .veil = veil, .lockReason = reason};
}

void BuildDetail(Node& panel, SecretRealmHubView& view) {
    view.emblem = kit::Icon(panel.AddChild("Emblem").PlaceAt(Anchor::TopLeft, {40, -44}, {190, 190}));
    Node& texts = panel.AddChild("Texts").DockTop(232, {.left = 256, .right = 36, .top = 26});
    texts.Add<ColumnLayout>(StackOptions{.spacing = 4, .align = Align::Left});
    const auto line = [&](std::string_view name, Color color) -> Text& {
        return texts.AddChild(name).Add<Text>("", 27, color, Align::Left);
    };
    view.detailTitleText = kit::Heading(texts.AddChild("DetailTitle").SetHeight(54));
    view.detailDescText = line("DetailDesc", kit::kFadedInk);
    view.detailStatusText = line("DetailStatus", kit::kJadeInk);
    view.buildText = line("Build", kit::kGoldInk);
    view.actionButton =
        kit::PrimaryButton(panel.AddChild("Action").PlaceAt(Anchor::Bottom, {0, 30}, {520, kit::kButtonHeight}));
}

}  // namespace

SecretRealmHubView BuildSecretRealmHub(Node& root) {
    const auto page = kit::Page(root, "秘境", "secret_hub", "秘境");
    Node& frame = *page.card;
    SecretRealmHubView view{.closeButton = page.close};
    // The labels stand in the order of the module's Tab enum, since a click casts the button's
    // index to a Tab.
    view.tabButtons = kit::TabRow(frame, {"地域秘境", "太初幻境", "天衍无尽境", "镇脉守关"},
                                  {.left = kit::kMargin, .right = kit::kMargin, .top = 136});
    view.progressText = kit::Banner(Band(frame, "Progress", 240, 64));
    Node& grid = Band(frame, "Domains", 690, 780);
    // Three rows fill the band exactly: 3 x 248 + 2 x 18 = 780. With four columns that is room for
    // twelve cards.
    grid.Add<GridLayout>(GridOptions{.columns = 4, .cell = {0, 248}, .spacing = {18, 18}});
    for (int domain = 0; domain < RealmDomains::kCount; ++domain) {
        // Cards are pushed in domain order, so an index into `cards` is the domain number.
        view.cards.push_back(BuildDomainCard(grid.AddChild(fmt::format("Domain{}", domain)), domain));
    }
    BuildDetail(kit::Panel(Band(frame, "Detail", 1494, 400)), view);
    return view;
}
