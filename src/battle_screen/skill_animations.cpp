/*
 * Plays the card animations for ultimates, single spells, support skills and group skills as
 * coroutines. A routine first animates the cast, then applies the outcome (effect, health,
 * floating text), narrates it and pauses so that the player can read it. The single-action and
 * group routines share the same cast, outcome and shaking helpers, and they reach the cards
 * through the stage. Stage and actions are held by reference or span across the awaits, so both
 * must stay alive until the routine ends.
 */
#include "battle_screen/skill_animations.h"

#include <numbers>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle_screen/battle_narration.h"
#include "battle_screen/battle_stage.h"
#include "battle_screen/battle_unit_view.h"
#include "battle_screen/battle_vfx_system.h"
#include "engine/scene/easing.h"

namespace {

using Cue = BattleStage::Cue;
using Cards = std::vector<BattleUnitView*>;

constexpr float kPi = std::numbers::pi_v<float>;

float EaseOut(float value) { return Ease::OutQuad(Clamp01(value)); }

// True for an unresisted hit even when its amount is 0, so PlaySkillGroup tests the amount as well
// before it shakes the screen.
bool Damages(const BattleAction& action) { return !action.heal && !action.shield && !action.resisted; }

// The order of the tests matters: a critical hit that was resisted gets the resisted blue, not the
// critical gold.
Color FloatColor(const BattleAction& action) {
    if (action.heal) return {0.35f, 1, 0.55f};
    if (action.shield) return {0.25f, 0.92f, 0.82f};
    if (action.resisted) return {0.55f, 0.78f, 1};
    return action.critical ? Color{1, 0.78f, 0.25f} : Color{0.45f, 0.7f, 1};
}

// Dereferences the target unchecked, so callers must pass an action whose target has a card.
void PlayOutcomeEffect(BattleStage& stage, const BattleAction& action) {
    const BattleUnitView& target = *stage.Target(action);
    if (action.heal) {
        stage.Vfx().PlayHeal(target);
    } else if (action.shield) {
        stage.Vfx().PlayShield(target);
    } else {
        stage.Vfx().PlaySpellImpact(target, action);
    }
    // Shields and resisted spells skip the health update; a resisted spell has still played its
    // impact above.
    if (action.heal || Damages(action)) stage.SetActionHp(action);
}

void BeginCast(BattleStage& stage, const BattleAction& action) {
    stage.Sound(Cue::Spell);
    stage.Vfx().PlaySpellCast(*stage.Actor(action), action);
}

// While theta runs from 0 to pi, the card swings sideways three times and tilts twice, and the
// aura swells once, to 1.28 at the halfway point.
Routine Cast(BattleStage& stage, const BattleAction& action, float seconds) {
    BeginCast(stage, action);
    BattleUnitView& actor = *stage.Actor(action);
    Node& card = actor.GetNode();
    const Vec2 spot = card.Position();
    const float tilt = card.Rotation();
    co_await stage.Animate(seconds, [&](float u) {
        const float theta = kPi * u;
        card.SetPosition(spot + Vec2{8 * std::sin(6 * theta), 0}).SetRotation(tilt + 4 * std::sin(4 * theta));
        actor.Aura().SetScale(1 + 0.28f * std::sin(theta));
    });
    // Restores the saved pose exactly: the sine of a rounded multiple of pi is not quite zero, and
    // small leftovers would add up over many casts.
    card.SetPosition(spot).SetRotation(tilt);
}

void ShakeScreen(BattleStage& stage, bool critical) {
    stage.BeginScreenShake(critical ? 7 : 4.5f, critical ? 0.15f : 0.11f);
}

// Three swings that die away: at u = 0.25 the offset is -9 * 0.75 = -6.75, at u = 1 it is 0.
// Offsets count from the card's origin, not from where it stands, so the cards finish at home. An
// empty list moves nothing.
Routine ShakeTargets(BattleStage& stage, const Cards& cards, float seconds) {
    co_await stage.Animate(seconds, [&](float u) {
        const Vec2 offset{std::sin(6 * kPi * u) * 9 * (1 - u), 0};
        for (BattleUnitView* card : cards) card->GetNode().SetPosition(card->Origin() + offset);
    });
}

/// The cards at which the actions that pass `test` are aimed, each once.
Cards TargetsOf(const BattleStage& stage, std::span<const BattleAction> actions, auto test) {
    Cards cards;
    for (const BattleAction& action : actions) {
        // Actions whose target has no card are dropped. std::invoke lets a test be a lambda or a
        // pointer to a bool member such as &BattleAction::defeat.
        if (stage.Target(action) && std::invoke(test, action)) AddUnique(cards, stage.Target(action));
    }
    return cards;
}

/// Everything that the group does to one card, under one floating text.
void ShowGroupOutcome(BattleStage& stage, std::span<const BattleAction> actions, BattleUnitView& target) {
    std::vector<std::string> pieces;
    Color color;
    for (const BattleAction& action : actions) {
        if (stage.Target(action) != &target) continue;
        // A heal that restores nothing and removes no status adds no text, but its effect and
        // status changes are still shown.
        const bool idleHeal = action.heal && action.amount <= 0 && action.statusRemoves.empty();
        if (!idleHeal) pieces.push_back(BattleNarration::SkillFloat(action));
        // The last action on this card decides the colour of the joined text. Text exists only if
        // some action matched, so the colour is set by the time it is used.
        color = FloatColor(action);
        PlayOutcomeEffect(stage, action);
        stage.ShowStatusChanges(action);
    }
    if (!pieces.empty()) target.ShowFloat(Join(pieces, "  "), color);
}

}  // namespace

void ShowSkillOutcome(BattleStage& stage, const BattleAction& action) {
    PlayOutcomeEffect(stage, action);
    stage.Target(action)->ShowFloat(BattleNarration::SkillFloat(action), FloatColor(action));
}

Routine PlayUltimateBanner(BattleStage& stage, const BattleAction& action) {
    stage.Vfx().PlayUltimate(*stage.Actor(action), action);
    stage.Sound(Cue::Ultimate);
    stage.BeginScreenShake(3, 0.12f);
    stage.View().ultimateText->SetText("绝技 · " + BattleNarration::GroupSkillName(action.skillName));
    Node& banner = stage.View().ultimateBanner->SetActive(true);
    // The banner grows from 0.68 to 1.08 in the first 35 % of the time, holds, and settles to 1
    // from u = 0.68 on. Both branches give 1.08 at that point, so the size doesn't jump. The alpha
    // follows the arrival and falls over the last 28 %.
    co_await stage.Animate(0.46f, [&](float u) {
        const float arrival = EaseOut(u / 0.35f);
        banner.SetAlpha(std::min(arrival, EaseOut((1 - u) / 0.28f)));
        banner.SetScale(u <= 0.68f ? 0.68f + 0.4f * arrival : SmoothStep(1.08f, 1, (u - 0.68f) / 0.32f));
    });
    banner.SetActive(false);
}

Routine PlaySpell(BattleStage& stage, const BattleAction& action) {
    co_await Cast(stage, action, 0.3f);
    ShowSkillOutcome(stage, action);
    stage.Narrate(BattleNarration::Spell(action));
    if (action.resisted) {
        stage.BeginScreenShake(1.5f, 0.06f);
    } else {
        if (action.critical) stage.Sound(Cue::Critical);
        ShakeScreen(stage, action.critical);
        // A list of one card, so that the routine for groups can shake a single target too.
        const Cards struck(1, stage.Target(action));
        struck.front()->Portrait().SetColor({0.45f, 0.65f, 1});
        co_await ShakeTargets(stage, struck, 0.15f);
    }
    co_await stage.Pause(0.18f);
}

Routine PlaySupport(BattleStage& stage, const BattleAction& action) {
    BeginCast(stage, action);
    BattleUnitView &actor = *stage.Actor(action), &target = *stage.Target(action);
    co_await stage.Animate(0.28f, [&](float u) {
        const float swell = std::sin(kPi * u);
        actor.SetRelativeScale(1 + 0.09f * swell);
        // True for heals and buffs; a plain shield leaves the aura at its size.
        if (action.heal || !action.shield) actor.Aura().SetScale(1 + 0.34f * swell);
    });
    // Heal is tested before shield here and in the narration, so an action with both flags counts
    // as a heal throughout.
    if (action.heal || action.shield) {
        stage.Narrate(action.heal ? BattleNarration::Heal(action) : BattleNarration::Shield(action));
        ShowSkillOutcome(stage, action);
    } else {
        stage.Narrate(BattleNarration::Buff(action));
        stage.Vfx().PlayBuff(target);
        target.ShowFloat("增益生效", {1, 0.82f, 0.3f});
    }
    co_await stage.Pause(0.18f);
}

// The group must not be empty. Its first action stands for the whole cast: it supplies the actor,
// the ultimate flag and the cast effect.
Routine PlaySkillGroup(BattleStage& stage, std::span<const BattleAction> actions) {
    const BattleAction& first = actions.front();
    BattleUnitView* actor = stage.Actor(first);
    if (!actor) co_return;
    const Cards targets = TargetsOf(stage, actions, [](const BattleAction&) { return true; });
    const Cards damaged = TargetsOf(stage, actions, Damages);
    const Cards fallen = TargetsOf(stage, actions, &BattleAction::defeat);
    const auto resetCards = [&] {
        for (BattleUnitView* target : targets) target->ResetVisual();
        actor->ResetVisual();
    };

    // Reset before the cast, because Cast returns the actor to the pose in which it found it.
    resetCards();
    if (first.ultimate) co_await PlayUltimateBanner(stage, first);
    co_await Cast(stage, first, 0.32f);

    // Goes by card and not by action, so a target hit three times gets one text with three pieces.
    for (BattleUnitView* target : targets) ShowGroupOutcome(stage, actions, *target);
    stage.Narrate(BattleNarration::SkillGroup(actions));
    const bool critical = AnyOf(actions, &BattleAction::critical);
    if (critical) stage.Sound(Cue::Critical);
    if (AnyOf(actions, [](const BattleAction& action) { return Damages(action) && action.amount > 0; })) {
        ShakeScreen(stage, critical);
    }
    co_await ShakeTargets(stage, damaged, 0.16f);

    // The reset comes before the defeat look, so that it can't wipe that look off the fallen
    // cards.
    resetCards();
    for (BattleUnitView* target : fallen) stage.ApplyDefeatVisual(*target);
    co_await stage.Pause(0.2f);
    // Texts go after the pause, to stay readable during it. The defeat sound plays once, however
    // many fell.
    for (BattleUnitView* target : targets) target->ClearFloat();
    if (!fallen.empty()) stage.SoundDefeat();
}
