/*
 * Shows one battle unit on a card: name, traits, health, statuses, floating text and the fall on
 * defeat. Station sets the rest pose, which resets, falls and relative scales start from, and Bind
 * then fills the card for a unit and clears what the last one left. The `defeated` flag and the
 * fall routine work together: a fall runs once, can be finished at once, and is undone only by a
 * forced reset. Frame updates let the health trail catch up with the bar and fade the traits while
 * the card is away from its place.
 */
#include "battle_screen/battle_unit_view.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle_records.h"
#include "companions/screens/companion_card_view.h"
#include "engine/scene/easing.h"
#include "engine/scene/frame_clock.h"

namespace {

constexpr Vec2 kFallenOffset{0, -15};
constexpr float kFallenScale = 0.9f;
constexpr Color kFallenTint{0.16f, 0.16f, 0.16f, 0.3f};
constexpr float kShadeAlpha = 0.58f;
/// How far into the fall the bars give way to the verdict.
constexpr float kLabelStart = 0.42f;
/// Of the whole bar, in a second.
constexpr float kTrailDrain = 0.9f;
/// A blow shakes a card by less than the first distance; beyond the second its traits are gone.
constexpr float kTraitsStay = 16;
constexpr float kTraitsGone = 64;

std::string_view DisplayElement(std::string_view value) {
    return IsBlank(value) || EqualsIgnoreCase(value, "inherit") ? "无" : value;
}

/// Drops the leading parts of a name such as "问道塔 · 第29层 · 浴火·先锋" until it fits a card.
std::string ShortName(std::string_view name) {
    constexpr int kLongestName = 8;
    constexpr std::string_view kDot = "·";
    // The example has 18 characters, then 12 as "第29层 · 浴火·先锋", then 5 as "浴火·先锋", which fits. The
    // last dot is never cut at, so a long name with one dot or none stays whole.
    while (GraphemeCount(name) > kLongestName && name.find(kDot) != name.rfind(kDot)) {
        name = TrimView(name.substr(name.find(kDot) + kDot.size()));
    }
    return std::string(name);
}

/// The bracket takes a line of its own below the name: the card is too narrow to hold both on one.
std::string NameLine(const BattleUnitSnapshot& unit) {
    // Shortening comes before colouring, so that whatever Colored adds is neither counted nor cut.
    std::string name = unit.id == "player" ? CompanionCardView::DisplayPlayerName(unit.name, 4) : ShortName(unit.name);
    if (!unit.quality.empty()) name = Colored(name, Lerp(CompanionCardView::QualityColor(unit.quality), kWhite, 0.35f));
    return fmt::format("{}\n[{}·{}{}{}]", name, DisplayElement(unit.element), unit.row,
                       unit.enemyRole.empty() ? "" : "·", unit.enemyRole);
}

std::string TraitLines(const BattleUnitSnapshot& unit) {
    return fmt::format("物 命{} 闪{} 连{} 反{}\n法 威{} 命{} 会{} 抗{}{}", unit.hitRate, unit.dodgeRate, unit.comboRate,
                       unit.counterRate, unit.spellPower, unit.spellHitRate, unit.spellCritRate, unit.spellResistance,
                       unit.taunt ? "\n嘲讽：优先承受攻击" : "");
}

Color FrameColor(const BattleUnitSnapshot& unit, bool boss) {
    // Tested first, because a boss is also an enemy and would otherwise get the plain enemy
    // colour.
    if (boss) return kit::kBrightGold;
    if (!unit.playerSide) return kit::kVermilion;
    return unit.quality.empty() ? kit::kPaleGold : CompanionCardView::QualityColor(unit.quality);
}

}  // namespace

BattleUnitView& BattleUnitView::Build(Node& node, Vec2 position, float scale) {
    node.PlaceAt(Anchor::Center, position, kUnitCardSize);
    auto& view = node.Add<BattleUnitView>(BuildBattleUnit(node));
    view.Station(position, scale);
    return view;
}

// Anything but the five elements, blank included, gets the fainter violet.
Color BattleUnitView::ElementColor(std::string_view element) {
    if (element == "火") return {1, 0.25f, 0.1f, 0.55f};
    if (element == "水") return {0.15f, 0.55f, 1, 0.55f};
    if (element == "木") return {0.2f, 0.8f, 0.35f, 0.55f};
    if (element == "金") return {1, 0.8f, 0.25f, 0.55f};
    if (element == "土") return {0.65f, 0.45f, 0.2f, 0.55f};
    return {0.65f, 0.5f, 1, 0.45f};
}

// Moving the node directly leaves `origin` and `baseScale` alone, which is what lets ResetPosition
// and ResetVisual bring the card back.
void BattleUnitView::Station(Vec2 position, float scale) {
    origin = position;
    baseScale = scale;
    GetNode().SetPosition(position).SetScale(scale);
}

// The wish is kept even while the card is down, and a forced reset then honours it.
void BattleUnitView::ShowTraits(bool shown) {
    traitsShown = shown;
    parts.trait->SetActive(shown && !defeated);
}

void BattleUnitView::Bind(const BattleUnitSnapshot& unit, const Sprite* icon, const Sprite* roleSprite) {
    SetActive(true);
    // Forced, as the card may still lie defeated from an earlier unit. It also hides the role
    // icon, so it must come before that icon is set below.
    ResetVisual(true);
    ClearStatuses();
    ClearFloat();
    boundPlayerSide = unit.playerSide;
    boundBoss = !unit.playerSide && unit.enemyRole == "首领";

    parts.portrait->SetSprite(icon).SetEnabled(icon != nullptr);
    parts.aura->SetColor(ElementColor(unit.element));
    parts.frame->SetColor(FrameColor(unit, boundBoss));
    parts.roleIcon->SetSprite(roleSprite).SetActive(!unit.playerSide && roleSprite);
    parts.name->SetText(NameLine(unit));
    parts.trait->SetText(TraitLines(unit));
    parts.hp.fill->SetColor(unit.playerSide ? kit::kBrightJade : kit::kVermilion);
    SetHp(unit.hp, unit.maxHp);
    // The trail jumps to the new value instead of draining from the previous unit's.
    parts.hpTrail->SetValue(parts.hp.slider->Value());
    // Comes last: the verdict and the tilt depend on the side and boss flags set above, and the
    // pose must override the live look.
    if (!unit.Stands()) SetDefeatedStateImmediate();
}

void BattleUnitView::SetHp(int hp, int max) {
    // A maximum of at least 1 keeps the bar from dividing by zero, while the text still shows the
    // given maximum.
    parts.hp.slider->SetValue(hp, std::max(max, 1));
    parts.hpText->SetText(fmt::format("{}/{}", std::max(hp, 0), max));
}

// After a drop from full to 0.55 the trail needs half a second to catch up. On healing it rises
// with the bar at once, since it may not fall below it.
void BattleUnitView::OnUpdate() {
    const float drained = parts.hpTrail->Value() - kTrailDrain * FrameClock::Delta();
    parts.hpTrail->SetValue(std::max(drained, parts.hp.slider->Value()));
}

void BattleUnitView::OnLateUpdate() {
    if (!traitsShown) return;
    const float away = (GetNode().Position() - origin).Length();
    // Halfway between the two distances, at 40 from its place, the traits are at half strength.
    parts.trait->GetNode().SetAlpha(1 - InverseLerp(kTraitsStay, kTraitsGone, away));
}

void BattleUnitView::ShowFloat(std::string_view value, Color color) {
    // A card is narrow, so the pieces of a long text stack.
    parts.floating->SetText(ReplaceAll(value, "  ", "\n")).BringToFront();
    // Paler than the tint of the blow, against which it is read.
    parts.floating->SetColor(Lerp(color, kWhite, 0.3f));
    Restart(floatRoutine, PopFloat());
}

// Only the scale is animated; the text stays until the next float or ClearFloat.
Routine BattleUnitView::PopFloat() {
    co_await Tween(0.14f, [this](float t) { parts.floating->SetScale(Lerp(1.45f, 1, Ease::OutCubic(t))); });
}

void BattleUnitView::ClearFloat() { parts.floating->SetText(""); }

// Keys are trimmed and lowercased, and those without an icon are ignored: " Burn |freeze" touches
// only the burn icon.
void BattleUnitView::ShowStatuses(std::string_view keys, bool shown) {
    for (const std::string& key : SplitNonEmpty(keys, "|")) {
        const int index = IndexOf(kShownStatuses, ToLower(TrimView(key)));
        if (index >= 0) parts.statusIcons[static_cast<size_t>(index)]->SetActive(shown);
    }
}

// Removals come second, so a status named in both lists ends hidden.
void BattleUnitView::ApplyStatusChanges(std::string_view additions, std::string_view removals) {
    ShowStatuses(additions, true);
    ShowStatuses(removals, false);
}

void BattleUnitView::ClearStatuses() {
    for (const auto& icon : parts.statusIcons) icon->SetActive(false);
}

void BattleUnitView::ShowLiveVisuals(bool shown) {
    parts.aura->SetActive(shown);
    parts.plate->SetAlpha(shown ? 1 : 0);
    parts.frame->SetAlpha(shown ? 1 : 0.6f);
    parts.roleIcon->SetActive(false);
    parts.statusRoot->SetActive(shown);
    parts.hp.slider->SetActive(shown);
    parts.hpText->SetActive(shown);
    parts.name->SetActive(shown);
    parts.trait->SetActive(shown && traitsShown);
}

// Runs on each frame of the late fall, so it must stay harmless to repeat.
void BattleUnitView::ShowDefeatLabel(float scale) {
    Text& label = *parts.defeatLabel;
    if (boundPlayerSide) {
        label.SetText("重伤").SetColor({0.94f, 0.67f, 0.48f});
    } else if (boundBoss) {
        label.SetText("伏诛").SetColor({1, 0.78f, 0.3f});
    } else {
        label.SetText("已败").SetColor({0.82f, 0.82f, 0.76f});
    }
    label.GetNode().SetScale(scale).SetActive(true);
    ShowLiveVisuals(false);
}

// Sets the whole pose from `progress` alone, so a jump to 1 ends just like a played fall. A base
// scale of 0.8 sinks to 0.72, and the label, appearing at 0.42 with scale 1.22, is at 1.11 by
// 0.71.
void BattleUnitView::PoseDefeat(Vec2 fromPosition, float fromScale, Color fromTint, float progress) {
    const float eased = Ease::OutQuad(progress);
    GetNode()
        .SetPosition(Lerp(fromPosition, origin + kFallenOffset, eased))
        .SetScale(Lerp(fromScale, baseScale * kFallenScale, eased))
        .SetRotation((boundPlayerSide ? -4 : 4) * eased);
    parts.portrait->SetColor(Lerp(fromTint, kFallenTint, eased));
    parts.aura->SetScale(Lerp(1, 0.72f, eased));
    parts.defeatShade->SetColor(kBlack.WithAlpha(kShadeAlpha * eased)).SetActive(true);
    if (progress >= kLabelStart) ShowDefeatLabel(Lerp(1.22f, 1, InverseLerp(kLabelStart, 1, progress)));
}

// Starts from the pose of the moment, so a card struck down away from its place does not jump back
// first.
Routine BattleUnitView::Fall(float seconds) {
    const Vec2 position = GetNode().Position();
    const float scale = GetNode().Scale().x;
    const Color tint = parts.portrait->GetColor();
    co_await Tween(seconds, [&](float t) { PoseDefeat(position, scale, tint, t); });
}

void BattleUnitView::PlayDefeatState(float playbackSpeed) {
    if (std::exchange(defeated, true)) return;
    ClearStatuses();
    // Takes 0.32 seconds at speed 1, 0.16 at 2 and 0.08 from 4 up; the lower bound also rules out
    // a division by zero.
    Restart(defeatRoutine, Fall(0.32f / Clamp(playbackSpeed, 1, 4)));
}

void BattleUnitView::SetDefeatedStateImmediate() {
    // Stopped first, or the running fall would go on to overwrite the final pose.
    defeatRoutine.Stop();
    defeated = true;
    ClearStatuses();
    PoseDefeat(origin, baseScale, kWhite, 1);
}

// Without force a defeated card stays down. Health, statuses and floating text are not touched, so
// callers clear those themselves.
void BattleUnitView::ResetVisual(bool force) {
    if (defeated && !force) {
        // A fall that is cut short must not leave the card hanging halfway.
        SetDefeatedStateImmediate();
        return;
    }
    defeatRoutine.Stop();
    defeated = false;
    GetNode().SetPosition(origin).SetScale(baseScale).SetRotation(0);
    parts.portrait->SetColor(kWhite);
    parts.aura->SetScale(1);
    ShowLiveVisuals(true);
    parts.defeatShade->SetActive(false);
    parts.defeatLabel->SetActive(false);
}

void BattleUnitView::ResetPosition() { GetNode().SetPosition(origin); }

// Measured from the base scale and not the current one, so repeated calls do not add up: 1.1 on a
// base of 0.8 gives 0.88 each time.
void BattleUnitView::SetRelativeScale(float multiplier) { SetScale(baseScale * multiplier); }
