/*
 * Fills a built card with a fellow, the player or a codex entry, and chooses the pictures and
 * colours for it. Each of the three bindings goes through Show, which stores the id and the
 * callback, sets the name and the selection and turns the card on. The binding then sets the
 * picture, the badge and the remaining texts. A card is hidden from Build until its first binding,
 * and again after Clear. Picture loaders list their choices from the most specific to the most
 * general and take the first that exists.
 */
#include "companions/screens/companion_card_view.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_texts.h"
#include "core/root/game_bootstrap.h"
#include "core/state/game_state.h"
#include "core/tables/fellow_configs.h"
#include "modes/realms/rules/expedition_party.h"
#include "ui/kit/surfaces.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/red_dots/red_dot_rule_service.h"
#include "ui/shell/game_screen.h"

namespace {

using CompanionService::kMaxStars;

struct TypeLook {
    std::string_view type;
    std::string_view portrait;
    Color color;
};

constexpr TypeLook kTypeLooks[] = {{"灵兽", "PortraitBeast", {0.25f, 0.66f, 0.35f}},
                                   {"器灵", "PortraitSpirit", {0.3f, 0.53f, 0.86f}},
                                   {"道侣", "PortraitPartner", {0.86f, 0.35f, 0.55f}},
                                   {"傀儡", "PortraitPuppet", {0.64f, 0.48f, 0.28f}}};
constexpr TypeLook kWandererLook{"异人", "PortraitWanderer", {0.48f, 0.36f, 0.72f}};

/// By rank, from 玄阶 up.
constexpr Color kQualityColors[] = {
    {0.3f, 0.72f, 0.48f}, {0.24f, 0.55f, 0.95f}, {0.7f, 0.35f, 0.92f}, {0.94f, 0.54f, 0.2f}, {1, 0.26f, 0.18f}};

// A type outside the table gets the wanderer's look, so callers need no check.
const TypeLook& LookOf(std::string_view type) {
    const TypeLook* look = FindBy(kTypeLooks, &TypeLook::type, type);
    return look ? *look : kWandererLook;
}

/// The picture named by an id from a save, which must not lead out of its folder.
const Sprite* PictureOfId(std::string_view prefix, std::string_view id, std::string_view suffix = {}) {
    if (id.empty() || Contains(id, "/") || Contains(id, "\\") || Contains(id, "..")) return nullptr;
    return LoadSprite(kit::Picture(prefix).append(id).append(suffix));
}

// The choices are arguments, so every one is loaded before the first is picked; a longer list
// costs more lookups even when its first picture exists.
const Sprite* FirstOf(std::initializer_list<const Sprite*> choices) {
    const auto* found = FindIf(choices, [](const Sprite* choice) { return choice != nullptr; });
    return found ? *found : nullptr;
}

// An empty skin means the one worn in the running game, or "default" when no game runs or none is
// set. The view may point into the game state, so use it at once.
std::string_view SkinOrPresent(std::string_view skin) {
    if (skin.empty() && GameBootstrap::Instance()) skin = Game::State().playerSkin;
    return skin.empty() ? "default" : skin;
}

std::string_view PlayerPortraitName(std::string_view skin) {
    const auto& appearances = CompanionCardView::PlayerAppearances;
    const auto* found = FindBy(appearances, &CompanionCardView::PlayerAppearance::id, SkinOrPresent(skin));
    // An unknown skin takes the first appearance, so that list must not be empty.
    return (found ? *found : appearances.front()).portrait;
}

// Empty when no run is active, which tells Bind to hide the pill. In a run, a fellow without a
// vital record is marked as not in the party, a fallen one as badly hurt, and any other shows its
// health, such as 秘境·65%.
std::string SecretRealmTag(const SecretRealmRunState& run, std::string_view id) {
    if (!run.active) return {};
    const auto* vital = SecretRealmService::UnitVital(run, id);
    if (!vital) return "秘境·未入阵";
    return !SecretRealmService::IsAlive(*vital) ? "秘境·重伤" : fmt::format("秘境·{}%", vital->hpPercent);
}

}  // namespace

std::string StarLine(int stars) {
    // The clamp keeps the line at eight signs whatever the save holds: 3 gives three lit and five
    // hollow stars, and 12 gives eight lit.
    const int lit = Clamp(stars, 0, kMaxStars);
    return Repeat("★", lit) + Repeat("☆", kMaxStars - lit);
}

const Sprite* ElementIcon(std::string_view element) {
    // The two arrays are matched by position, so extend them together. An element outside the list
    // gives null, and Bind then hides the icon.
    constexpr std::string_view kElements[] = {"金", "木", "水", "火", "土", "雷"};
    constexpr std::string_view kPictures[] = {"metal", "wood", "water", "fire", "earth", "thunder"};
    const auto* picture = At(kPictures, IndexOf(kElements, element));
    return picture ? PictureOfId("Icons/element_", *picture) : nullptr;
}

CompanionCardView& CompanionCardView::Build(Node& node) {
    return node.Add<CompanionCardView>(BuildCompanionCard(node.SetActive(false)));
}

CompanionCardView::CompanionCardView(CompanionCardParts cardParts) : parts(cardParts) {
    // Attached once; each click reads the id and callback of the latest binding.
    parts.button->OnClick([this] {
        // Copies, since the callback usually binds this card afresh.
        const Callback clicked = onClick;
        if (clicked) clicked(std::string(fellowId));
    });
}

void CompanionCardView::Bind(const FellowConfig& config, const FellowState& saved, bool selected, Callback clicked) {
    Show(config.id, config.name, config.quality, selected, std::move(clicked));
    parts.picture.Show(LoadPortrait(config), QualityColor(config.quality));
    parts.typeBadge->SetColor(TypeColor(config.type)).SetActive(true);
    const Sprite* element = ElementIcon(config.element);
    parts.elementIcon->SetSprite(element).SetActive(element != nullptr);
    // Binding a fellow needs a running game, since the realm tag and the red dot depend on its
    // state.
    const GameState& state = Game::State();
    const std::string tag = SecretRealmTag(state.secretRealmRun, config.id);
    parts.metaText->SetText(fmt::format("{}·{}   Lv.{}", DisplayType(config.type), config.element, saved.level));
    parts.starText->SetText(StarLine(saved.stars));
    // The pill is the text's parent, and switching it hides the background along with the words.
    parts.realmTag->SetText(tag).GetNode().Parent()->SetActive(!tag.empty());
    RedDotBadge::Attach(*this).SetVisible(RedDotRuleService::CanGrowFellow(state, Game::Configs(), saved));
}

void CompanionCardView::BindPlayer(std::string_view playerName, std::string_view meta, bool selected,
                                   Callback clicked) {
    // The player has no quality of their own here; this one only lends its colours to the name and
    // the frame.
    constexpr std::string_view kPlayerQuality = "天阶";
    Show("player", DisplayPlayerName(playerName, 4), kPlayerQuality, selected, std::move(clicked));
    parts.picture.Show(LoadPlayerPortrait(), QualityColor(kPlayerQuality));
    parts.typeBadge->SetColor(kWandererLook.color);
    parts.elementIcon->SetPicture(kit::Picture("Icons/nav_cultivate")).SetActive(true);
    parts.metaText->SetText(meta.empty() ? "主角" : meta);
    parts.starText->SetText("主角");
    // A reused card may still carry a fellow's realm tag and red dot, so both are switched off.
    parts.realmTag->GetNode().Parent()->SetActive(false);
    RedDotBadge::Attach(*this).SetVisible(false);
}

// Hides the stars and moves the name and the type line, which the other bindings do not undo. Keep
// a card that was bound this way for codex entries.
void CompanionCardView::BindCodexEntry(const FellowConfig& config, bool collected, Callback clicked) {
    const Color tone = collected ? kWhite : Color{0.6f, 0.6f, 0.6f};
    Show(config.id, config.name, config.quality, false, std::move(clicked));
    parts.picture.Show(LoadPortrait(config), QualityColor(config.quality));
    parts.picture.portrait->SetColor(tone);
    // Show has just reset the ground's colour, so binding again does not darken it further.
    parts.picture.ground->SetColor(parts.picture.ground->GetColor() * tone);
    // The lock sits inside the badge, so a collected entry hides both at once.
    parts.typeBadge->SetColor(kit::kNight).SetActive(!collected);
    parts.elementIcon->SetPicture(kit::Picture("Kit/lock"));
    parts.starText->SetActive(false);
    // With no stars to show, the shade can sink and leave more of the picture.
    parts.picture.portrait->GetNode().Parent()->Find("InfoShade")->Place(0, 0, 1, 0.19f);
    // The name drops from 0.21–0.345 of the height to 0.115–0.235, and the type line takes over
    // the strip where the stars were.
    parts.nameText->GetNode().Place(0.05f, 0.115f, 0.95f, 0.235f);
    parts.metaText->SetBestFit(kit::kSmallestSize, 28).GetNode().Place(0.05f, 0.03f, 0.95f, 0.12f);
    if (collected) {
        parts.metaText->SetText(DisplayType(config.type) + "·" + config.element);
    } else {
        // A fellow with 5 unlock wins reads 通关5次解锁; zero or less means that the guide unlocks it.
        parts.metaText->SetText(config.unlockWins <= 0 ? "引导后解锁" : fmt::format("通关{}次解锁", config.unlockWins));
    }
}

// Dropping the callback also releases whatever it captured. Pictures and texts stay until the next
// binding replaces them.
void CompanionCardView::Clear() {
    fellowId.clear();
    onClick = nullptr;
    SetActive(false);
}

void CompanionCardView::Show(std::string_view id, std::string_view name, std::string_view quality, bool selected,
                             Callback clicked) {
    fellowId = id;
    onClick = std::move(clicked);
    parts.nameText->SetText(name).SetColor(Lerp(QualityColor(quality), kWhite, 0.3f));
    kit::SetSelected(*this, selected);
    SetActive(true);
}

const Sprite* CompanionCardView::LoadPortrait(const FellowConfig& config) {
    return LoadPortrait(config.id, config.type);
}

const Sprite* CompanionCardView::LoadPortrait(std::string_view id, std::string_view type) {
    // The fellow's own picture comes first, then the art shared by its type.
    return FirstOf({PictureOfId("Fellows/", id), PictureOfId("Art/", PortraitName(type))});
}

std::string_view CompanionCardView::PortraitName(std::string_view type) { return LookOf(type).portrait; }

const Sprite* CompanionCardView::LoadPlayerPortrait(std::string_view skin, std::string_view fallback) {
    return FirstOf({PictureOfId("Player/player_", SkinOrPresent(skin)), PictureOfId("Player/", "player_default"),
                    PictureOfId("Player/", "player_defaul"), PictureOfId("Art/", fallback)});
}

const Sprite* CompanionCardView::LoadPlayerMeditationPortrait(std::string_view skin, std::string_view fallback) {
    const std::string_view portrait = PlayerPortraitName(skin);
    // A skin without a meditation picture falls back to that of its listed appearance, then to the
    // appearance's ordinary portrait, and last to the general portrait choices.
    return FirstOf({PictureOfId("Player/Meditation/player_", SkinOrPresent(skin), "_meditation"),
                    PictureOfId("Player/Meditation/", portrait, "_meditation"), PictureOfId("Player/", portrait),
                    LoadPlayerPortrait(skin, fallback)});
}

const Sprite* CompanionCardView::LoadPlayerAvatar(std::string_view skin, std::string_view fallback) {
    const std::string_view portrait = PlayerPortraitName(skin);
    return FirstOf({PictureOfId("Player/", portrait, "_tx"), PictureOfId("Player/", portrait),
                    PictureOfId("Player/", "player_defaul_tx"), PictureOfId("Player/", "player_defaul"),
                    PictureOfId("Art/", fallback)});
}

std::string CompanionCardView::DisplayPlayerName(std::string_view value, int maxVisibleCharacters) {
    if (IsBlank(value)) return "主角";
    const int limit = std::max(1, maxVisibleCharacters);
    // With a limit of 4, a name of four characters stays whole, and one of five becomes three and
    // an ellipsis. Counting graphemes keeps a combined character from being cut in half.
    return GraphemeCount(value) <= limit ? std::string(value) : GraphemePrefix(value, limit - 1) + "…";
}

std::string CompanionCardView::DisplayType(std::string_view type) {
    return FellowProgressionService::DisplayType(type);
}

Color CompanionCardView::QualityColor(std::string_view quality) {
    // The rank must lie between 1 and 5, as it indexes the table directly.
    return kQualityColors[CompanionService::QualityRank(quality) - 1];
}

// The quality's colour, taken 36% of the way to black.
Color CompanionCardView::QualityInk(std::string_view quality) { return Lerp(QualityColor(quality), kBlack, 0.36f); }

Color CompanionCardView::TypeColor(std::string_view type) { return LookOf(type).color; }
