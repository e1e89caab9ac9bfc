/*
 * Plays a finished battle step by step on the stage's cards and log. PlayBattle cuts the action
 * list into steps and awaits one at a time, and PlayStep picks the routine for each by its kind
 * and by the flags of its first action. The outcome is already in the records, so nothing here
 * decides it; the routines only pace and show it. They keep references to the stage and the
 * actions across their pauses.
 */
#include "battle_screen/battle_playback.h"

#include "battle_screen/battle_log.h"
#include "battle_screen/battle_narration.h"
#include "battle_screen/battle_stage.h"
#include "battle_screen/battle_steps.h"
#include "battle_screen/battle_unit_view.h"
#include "battle_screen/battle_vfx_system.h"
#include "battle_screen/physical_animations.h"
#include "battle_screen/skill_animations.h"

namespace {

constexpr Color kStatusColor{0.85f, 0.42f, 0.2f};

// The fall is narrated even when the target has no card to change.
void ShowDefeat(BattleStage& stage, const BattleAction& action) {
    if (!action.defeat) return;
    if (BattleUnitView* target = stage.Target(action)) {
        stage.ApplyDefeatVisual(*target);
        stage.SoundDefeat();
    }
    stage.Narrate(BattleNarration::Defeat(action.targetName));
}

Routine PlayPhase(BattleStage& stage, const BattleAction& action) {
    if (BattleUnitView* target = stage.Target(action); target && action.revive) {
        target->ResetVisual(true);
        target->ApplyStatusChanges({}, action.statusRemoves);
        stage.SetActionHp(action);
    } else {
        // Also reached by a revive whose target has no card. The removed statuses are then taken
        // from all the enemy cards.
        for (const auto& enemy : stage.View().enemies) enemy->ApplyStatusChanges({}, action.statusRemoves);
    }
    stage.Narrate(BattleNarration::Phase(action));
    stage.Vfx().PlayPhase();
    co_await stage.Pause(0.65f);
}

void ShowStatus(BattleStage& stage, const BattleAction& action, BattleUnitView& target) {
    target.ApplyStatusChanges(action.statusAdds, {});
    stage.SetActionHp(action);
    // Heals and shields share the skills' outcome display and skip the damage float and the shake
    // below.
    if (action.heal || action.shield) return ShowSkillOutcome(stage, action);
    stage.PlayStatusEffect(action);
    if (action.amount > 0) {
        target.ShowFloat(fmt::format("-{}", action.amount), kStatusColor);
        stage.BeginScreenShake(2.5f, 0.08f);
    } else if (BattleNarration::IsLostTurn(action)) {
        target.ShowFloat("震慑", kStatusColor);
    }
}

Routine PlayStatus(BattleStage& stage, const BattleAction& action) {
    BattleUnitView* target = stage.Target(action);
    stage.Narrate(BattleNarration::Status(action));
    if (target) ShowStatus(stage, action, *target);
    ShowDefeat(stage, action);
    co_await stage.Pause(0.42f);
    if (!target) co_return;
    // Removals wait until after the pause, so a status that ends with this entry stays visible
    // while its effect is shown.
    target->ApplyStatusChanges({}, action.statusRemoves);
    target->ClearFloat();
}

Routine AnimationOf(BattleStage& stage, const BattleAction& action) {
    // A buff has no flag of its own: it is an ultimate of amount 0, not resisted, aimed at the
    // actor's own side. Without this test it would be played as an attack.
    const bool buff =
        action.ultimate && action.amount == 0 && !action.resisted && action.actorPlayerSide == action.targetPlayerSide;
    if (action.heal || action.shield || buff) return PlaySupport(stage, action);
    return action.spell ? PlaySpell(stage, action) : PlayPhysical(stage, action);
}

Routine PlayAction(BattleStage& stage, const BattleAction& action) {
    BattleUnitView *actor = stage.Actor(action), *target = stage.Target(action);
    if (!actor || !target) co_return;
    if (actor->Defeated()) {
        // A tower strikes in the name of its first guardian, even after that one has fallen.
        stage.SetActionHp(action);
        stage.ShowStatusChanges(action);
        ShowDefeat(stage, action);
        co_return;
    }

    if (action.ultimate) co_await PlayUltimateBanner(stage, action);
    actor->ResetVisual();
    target->ResetVisual();
    co_await AnimationOf(stage, action);
    // Statuses change once the animation is over, and the fall comes after the last reset, so that
    // the defeated look is applied to a card already reset.
    stage.ShowStatusChanges(action);
    actor->ResetVisual();
    target->ResetVisual();
    target->ClearFloat();
    ShowDefeat(stage, action);
    co_await stage.Pause(0.08f);
}

// Not a coroutine itself: it returns the chosen routine for PlayBattle to await. The step is held
// in PlayBattle's frame until that await ends, which keeps references into it valid.
Routine PlayStep(BattleStage& stage, const BattleStep& step) {
    if (step.kind == BattleStep::Kind::SkillGroup) return PlaySkillGroup(stage, step.actions);
    if (step.kind == BattleStep::Kind::PhysicalSequence) return PlayPhysicalSequence(stage, step.actions);
    const BattleAction& action = step.actions.front();
    if (action.phase) return PlayPhase(stage, action);
    return action.status ? PlayStatus(stage, action) : PlayAction(stage, action);
}

}  // namespace

Routine PlayBattle(BattleStage& stage, const AutoBattleResult& result, bool replay) {
    const BattleScreenView& view = stage.View();
    view.round->SetText("准备交战");
    view.log->Reset("【开战】灵气汇聚，双方列阵。");
    co_await stage.Pause(0.45f);

    int shownRound = 0;
    std::span<const BattleAction> remaining = result.actions;
    // Skipping is looked at between steps, so this loop does not cut short a step that has begun.
    while (!remaining.empty() && !stage.Skipping()) {
        if (remaining.front().round != shownRound) {
            shownRound = remaining.front().round;
            view.round->SetText(fmt::format("第 {} 回合", shownRound));
            stage.Narrate(fmt::format("【第 {} 回合】", shownRound));
            co_await stage.Pause(0.24f);
        }
        const BattleStep step = NextBattleStep(remaining);
        co_await PlayStep(stage, step);
        // Each step has to hold at least one action, or the loop would not advance. A step of 3
        // out of 10 leaves 7.
        remaining = remaining.subspan(step.actions.size());
    }

    // Runs after a skip as well, when the actions left over have not been shown on the cards.
    stage.ApplyFinalHp();
    stage.Narrate(BattleNarration::Ending(result, replay));
    view.log->Flush();
}
