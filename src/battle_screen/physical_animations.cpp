/*
 * Animates physical attacks with the two fighters' cards. A single action runs as approach, hit or
 * dodge, and return, while a sequence approaches once, plays its exchanges face to face and
 * returns before any card falls. The routines move cards relative to their stations and leave
 * sound, narration, effects and timing to the stage. They hold actions by reference across their
 * waits, so the actions must outlive them.
 */
#include "battle_screen/physical_animations.h"

#include <numbers>

#include "base/numbers.h"
#include "battle_screen/battle_narration.h"
#include "battle_screen/battle_stage.h"
#include "battle_screen/battle_unit_view.h"
#include "battle_screen/battle_vfx_system.h"
#include "engine/scene/easing.h"

namespace {

using Cue = BattleStage::Cue;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kAttackScale = 1.07f;
constexpr float kDodgeDistance = 82;

// Points from the actor's side towards the other: right for the player's side, left for the
// enemy's.
Vec2 Onwards(const BattleAction& action) { return {action.actorPlayerSide ? 1.f : -1.f, 0}; }

Color HitColor(const BattleAction& action) {
    // An assault keeps its own colour even when it is critical.
    if (action.assault) return {0.3f, 0.85f, 1};
    return action.critical ? Color{1, 0.85f, 0.22f} : Color{1, 0.35f, 0.22f};
}

void ShowDodge(BattleStage& stage, const BattleAction& action) {
    BattleUnitView& victim = *stage.Target(action);
    stage.Sound(Cue::Dodge);
    stage.Vfx().PlayDodge(victim, action.actorPlayerSide);
    stage.BeginScreenShake(1.8f, 0.07f);
    victim.ShowFloat("闪避", {0.45f, 0.9f, 1});
}

Routine LandHit(BattleStage& stage, const BattleAction& action) {
    BattleUnitView& victim = *stage.Target(action);
    stage.Sound(Cue::Attack);
    if (action.critical) stage.Sound(Cue::Critical);
    stage.Vfx().PlayPhysicalHit(victim, action.critical, action.actorPlayerSide);
    stage.BeginScreenShake(action.critical ? 7 : 3.5f, action.critical ? 0.14f : 0.08f);
    victim.ShowFloat(BattleNarration::PhysicalFloat(action), HitColor(action));
    victim.Portrait().SetColor({1, 0.32f, 0.24f});
    stage.SetActionHp(action);

    Node& card = victim.GetNode().BringToFront();
    // Taken after any earlier movement, so the shake is centred on where the card stands now and
    // not on its station.
    const Vec2 spot = card.Position();
    co_await stage.Animate(0.13f, [&](float u) {
        // Both ends of the shake are zero, so the card finishes exactly on its spot. The swing
        // fades as it goes: at u = 0.1 the sine is 1 and the offset is 0.9 * 12 = 10.8.
        card.SetPosition(spot + Vec2{(1 - u) * std::sin(5 * kPi * u) * 12, 0});
    });
}

Routine Approach(BattleStage& stage, const BattleAction& action, bool targetEvades) {
    BattleUnitView &actor = *stage.Actor(action), &target = *stage.Target(action);
    // Larger cards stand further apart. Two cards at scale 1 leave 0.56 of a card's width between
    // their centres, and the gap never falls below 78.
    const float gap = std::max(78.f, 0.28f * kUnitCardSize.x * (actor.BaseScale() + target.BaseScale()));
    // The attacker stops short of the target on its own side, while a dodging target backs away in
    // the direction of the attack.
    const Vec2 attackPoint = target.Origin() - Onwards(action) * gap;
    const Vec2 dodgePoint = target.Origin() + Onwards(action) * kDodgeDistance;
    stage.Vfx().PlayPhysicalTrail(actor, target, action.critical);
    actor.BringToFront();
    co_await stage.Animate(0.22f, [&](float u) {
        const float t = Ease::OutQuad(u);
        actor.GetNode().SetPosition(Lerp(actor.Origin(), attackPoint, t));
        actor.SetRelativeScale(Lerp(1, kAttackScale, t));
        // Eased a second time, so the target is always ahead of the attacker: halfway through, t
        // is 0.75 and the target has covered about 0.94 of its way.
        if (targetEvades) target.GetNode().SetPosition(Lerp(target.Origin(), dodgePoint, Ease::OutQuad(t)));
    });
}

/// Both cards glide home from wherever they are.
Routine Return(BattleStage& stage, BattleUnitView& actor, BattleUnitView& target) {
    const Vec2 actorFrom = actor.GetNode().Position(), targetFrom = target.GetNode().Position();
    // Read from the card because a target that struck back has been left at the attack scale. The
    // actor needs no such reading, as the approach leaves it at kAttackScale.
    const float targetScale = target.GetNode().Scale().x;
    co_await stage.Animate(0.2f, [&](float u) {
        const float s = SmoothStep(0, 1, u);
        target.GetNode().SetPosition(Lerp(targetFrom, target.Origin(), s));
        target.SetScale(Lerp(targetScale, target.BaseScale(), s));
        actor.GetNode().SetPosition(Lerp(actorFrom, actor.Origin(), s));
        actor.SetRelativeScale(Lerp(kAttackScale, 1, s));
    });
}

/// One blow between two cards that already stand face to face.
Routine Exchange(BattleStage& stage, const BattleAction& action, Vec2 onwards) {
    BattleUnitView &attacker = *stage.Actor(action), &victim = *stage.Target(action);
    const Vec2 attackerSpot = attacker.GetNode().Position(), victimSpot = victim.GetNode().Position();
    victim.ClearFloat();
    stage.Narrate(BattleNarration::Physical(action));
    co_await stage.Animate(0.09f, [&](float u) {
        // Rises from 0 to 1 and back, so the attacker ends where it began, at kAttackScale. At its
        // peak it is 16 further on and at a relative scale of 1.13.
        const float lunge = std::sin(kPi * u);
        attacker.GetNode().SetPosition(attackerSpot + onwards * 16 * lunge);
        attacker.SetRelativeScale(kAttackScale + 0.06f * lunge);
    });
    if (!action.dodge) {
        co_await LandHit(stage, action);
        co_return;
    }
    ShowDodge(stage, action);
    co_await stage.Animate(0.13f, [&](float u) {
        // Out and back within the one wait, so the victim is face to face again for the next blow.
        victim.GetNode().SetPosition(victimSpot + onwards * kDodgeDistance * std::sin(kPi * u));
    });
}

}  // namespace

Routine PlayPhysical(BattleStage& stage, const BattleAction& action) {
    // The target already slips away during the dash if the action is a dodge. It then stays aside
    // until Return brings it home.
    co_await Approach(stage, action, action.dodge);
    stage.Narrate(BattleNarration::Physical(action));
    if (action.dodge) {
        ShowDodge(stage, action);
        co_await stage.Pause(0.14f);
    } else {
        co_await LandHit(stage, action);
    }
    co_await Return(stage, *stage.Actor(action), *stage.Target(action));
}

Routine PlayPhysicalSequence(BattleStage& stage, std::span<const BattleAction> actions) {
    // The span must not be empty. The opening action fixes who is actor and who is target for the
    // whole sequence.
    const BattleAction& opener = actions.front();
    if (!stage.Actor(opener) || !stage.Target(opener)) co_return;
    BattleUnitView &actor = *stage.Actor(opener), &target = *stage.Target(opener);
    actor.ResetVisual();
    target.ResetVisual();
    // No evasion here even if the opener is dodged, because Exchange plays the dodge of each blow
    // itself.
    co_await Approach(stage, opener, false);

    bool actorFell = false, targetFell = false;
    for (const BattleAction& action : actions) {
        // A counter comes from the target's side, so its lunge points the other way.
        co_await Exchange(stage, action, action.counter ? -Onwards(opener) : Onwards(opener));
        (action.counter ? actorFell : targetFell) |= action.defeat;
        co_await stage.Pause(&action == &actions.back() ? 0.08f : 0.11f);
    }

    co_await Return(stage, actor, target);
    // Clears the hit tint and the floating text before a defeat look is applied.
    for (BattleUnitView* card : {&actor, &target}) {
        card->ResetVisual();
        card->ClearFloat();
    }
    if (actorFell) stage.ApplyDefeatVisual(actor);
    if (targetFell) {
        stage.ApplyDefeatVisual(target);
        stage.Narrate(BattleNarration::Defeat(opener.targetName));
    }
    // Sounds once, even when both have fallen.
    if (actorFell || targetFell) stage.SoundDefeat();
    co_await stage.Pause(0.08f);
}
