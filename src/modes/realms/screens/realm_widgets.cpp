/*
 * Supplies the parts that realm pages share: bands, portraits, a strip of enemy seats, a notice
 * and a panel of choices. Each Build function creates its nodes once and returns a small view,
 * whose Show and Open methods then only change content and visibility. Notice and choice panel
 * start hidden.
 */
#include "modes/realms/screens/realm_widgets.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "battle/power_ratings.h"
#include "battle_screen/enemy_art_service.h"
#include "companions/screens/companion_card_view.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/screens/bobbing.h"
#include "modes/realms/rules/realm_domains.h"
#include "ui/kit/kit.h"
#include "ui/shell/game_screen.h"

namespace RealmWidgets {
namespace {

// The strip's fixed capacity: ShowEnemies leaves out enemies beyond it.
constexpr int kSeats = 5;
constexpr int kChoices = 3;

}  // namespace

Node& Band(Node& page, std::string_view name, float top, float height) {
    return page.AddChild(name).DockTop(height, {.left = kit::kMargin, .right = kit::kMargin, .top = top});
}

std::string DomainPicture(int domain) { return fmt::format("Domains/domain_{:02}", RealmDomains::Nearest(domain)); }

// The id is tried as a fellow first, because hostile fellows use their own id as art id; other ids
// go to the enemy art, where the role is passed along too.
const Sprite* EnemyPortrait(std::string_view artId, std::string_view role) {
    const auto* fellow = Game::Configs().Fellow(artId);
    return fellow ? CompanionCardView::LoadPortrait(*fellow) : EnemyArtService::Portrait(artId, role);
}

// The warning colour needs a strictly greater enemy power, so an even match still shows in jade.
// The player's power is worked out anew on each call.
std::string PowerLine(int enemyPower) {
    const bool stronger = enemyPower > AutoBattleEngine::FormationPower(Game::State(), Game::Configs());
    return "敌阵战力 " + Colored(FormatNumber(enemyPower), stronger ? kit::kCinnabar : kit::kJadeInk);
}

void UnitStrip::ShowSeats(int count) const {
    for (int i = 0; i < Count(seats); ++i) seats[i].node->SetActive(i < count);
}

// Seats left over from a larger side are hidden first, then the others are filled in list order. A
// unit without a quality gets the vermilion frame.
void UnitStrip::ShowEnemies(const BattleUnits& enemies) const {
    ShowSeats(Count(enemies));
    for (int i = 0; i < std::min(Count(enemies), Count(seats)); ++i) {
        const auto& unit = enemies[i];
        seats[i].picture.Show(EnemyPortrait(unit.artId, unit.enemyRole),
                              unit.quality.empty() ? kit::kVermilion : CompanionCardView::QualityColor(unit.quality));
    }
}

// The gap follows the seat's width: seats of 90 stand 7.5 apart.
UnitStrip BuildUnitStrip(Node& node, float seatWidth) {
    node.Add<RowLayout>(StackOptions{.spacing = seatWidth / 12, .align = Align::Center});
    UnitStrip strip;
    for (int i = 0; i < kSeats; ++i) {
        Node& seat = node.AddChild(fmt::format("Unit{}", i)).SetWidth(seatWidth);
        strip.seats.push_back({seat, BuildFramedPortrait(seat)});
    }
    return strip;
}

// An empty text hides the whole notice, so showing "" is the way to clear it.
void Notice::Show(std::string_view value) const {
    text->SetText(value);
    node->SetActive(!value.empty());
}

Notice BuildNotice(Node& node) {
    kit::Ornament(node.SetActive(false), "Kit/rounded", kit::kNight.WithAlpha(0.82f));
    return {node, kit::Label(node.AddChild("Label").Fill(Insets::Symmetric(24, 6)), "", 28, kit::kPaleGold)};
}

// Shows the first count cards and hides the others, but does not fill them. Show must be called
// for each card, or it keeps its earlier picture and text.
void ChoicePanel::Open(int count) const {
    node->SetActive(true);
    for (int i = 0; i < Count(choices); ++i) choices[i].button->SetActive(i < count);
}

// An index without a card is ignored. The card's visibility is left to Open.
void ChoicePanel::Show(int index, std::string_view picture, std::string_view name, std::string_view description) const {
    const auto* choice = At(choices, index);
    if (!choice) return;
    choice->icon->SetPicture(kit::Picture(picture));
    choice->label->SetText(fmt::format("<b>{}</b>\n{}", Colored(name, kit::kGoldInk), description));
}

ChoicePanel BuildChoicePanel(Node& node, std::string_view title, std::string_view hint) {
    kit::DarkCard(node.SetActive(false));
    kit::Label(node.AddChild("Title").DockTop(80, {.top = 36}), title, kit::kTitleSize, kit::kPaleGold).SetBold();
    kit::Label(node.AddChild("Hint").DockTop(50, {.top = 118}), hint, 30, kit::kMist);
    ChoicePanel panel{.node = node};
    for (int i = 0; i < kChoices; ++i) {
        // Cards of 236 start 256 apart, at 196, 452 and 708, leaving 20 between them.
        Node& card = kit::Card(node.AddChild(fmt::format("Choice{}", i)).DockTop(236, {40, 0, 40, 196 + 256.f * i}));
        kit::Icon(card.AddChild("Glow").PlaceAt(Anchor::Left, {4, 0}, {220, 220}), "Kit/glow")
            .SetColor(kit::kBrightGold);
        Image& icon = kit::Icon(card.AddChild("Icon").PlaceAt(Anchor::Left, {39, 0}, {150, 150}));
        icon.GetNode().Add<Bobbing>(6, static_cast<float>(i));
        Text& label = kit::Body(card.AddChild("Label").Fill({230, 20, 36, 20}), "", Align::Left).SetLineSpacing(1.15f);
        panel.choices.push_back({kit::Selectable(card), icon, label});
    }
    return panel;
}

// Picks the picture of the largest bonus. Ties go to reward, then attack, then defence, so attack
// 10 and defence 10 over hp 5 and reward 0 show the attack icon, and four zeros show the chest.
std::string_view BonusPicture(int attack, int defense, int hp, int reward) {
    const int greatest = std::max({attack, defense, hp, reward});
    if (greatest == reward) return "Icons/chest_open";
    if (greatest == attack) return "Icons/attack";
    return greatest == defense ? "Icons/defense" : "Icons/health";
}

}  // namespace RealmWidgets
