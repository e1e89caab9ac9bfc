/*
 * Plays back a finished battle on the cards: it keeps a pointer to the result, finds the card for
 * a side and index, and passes hits, statuses, defeats, sounds and log lines on to the view's
 * parts. Prepare must succeed before a card is asked for, because lookups check the index against
 * the result's starting units and not against the card slots. Pauses and animations divide by or
 * multiply with the shared speed. At the end, ApplyFinalHp brings the cards to the recorded
 * outcome, whatever was skipped on the way.
 */
#include "battle_screen/battle_stage.h"

#include "base/lists.h"
#include "battle_screen/battle_effect.h"
#include "battle_screen/battle_lineup.h"
#include "battle_screen/battle_log.h"
#include "battle_screen/battle_unit_view.h"
#include "battle_screen/battle_vfx_system.h"
#include "engine/scene/frame_clock.h"
#include "ui/shell/game_screen.h"

// Only the skip is reset here; the chosen speed carries over to the next playback.
bool BattleStage::Prepare(const AutoBattleResult& result) {
    shown = &result;
    skip = false;
    return LineUp(view, result, Game::Configs());
}

// A shake cut off midway would otherwise leave the battlefield off its place.
void BattleStage::OnDisable() {
    if (view.battlefield) view.battlefield->SetPosition(battlefieldOrigin);
    if (view.ultimateBanner) view.ultimateBanner->SetActive(false);
}

void BattleStage::SetSpeed(int value) {
    speed = value;
    Vfx().SetPlaybackSpeed(static_cast<float>(speed));
}

// The speed is read once, as the pause begins, so a later SetSpeed does not shorten a wait already
// under way.
Routine BattleStage::Pause(float seconds) const {
    if (!skip) co_await Wait(seconds / static_cast<float>(speed));
}

// Takes `frame` by value, since the routine outlives the call that made it. The speed is read anew
// each frame, and zero seconds goes straight to the closing call.
Routine BattleStage::RunFrames(float seconds, std::function<void(float)> frame) const {
    for (float elapsed = 0; elapsed < seconds; elapsed += FrameClock::Delta() * static_cast<float>(speed)) {
        frame(elapsed / seconds);
        co_await NextFrame();
    }
    // The loop stops short of 1, so this lands the animation on its exact end.
    frame(1);
}

BattleUnitView* BattleStage::Card(bool playerSide, int index) const {
    if (!InRange(playerSide ? shown->allies : shown->enemies, index)) return nullptr;
    return (playerSide ? view.allies : view.enemies)[static_cast<size_t>(index)];
}

void BattleStage::Sound(Cue cue) const { view.audio->Play(cue); }

void BattleStage::Narrate(std::string_view line) const { view.log->Append(line); }

void BattleStage::BeginScreenShake(float strength, float duration) { Restart(shakeRoutine, Shake(strength, duration)); }

// The reach shrinks to nothing at u = 1, which puts the battlefield back on its origin.
Routine BattleStage::Shake(float strength, float duration) const {
    co_await Animate(duration, [&](float u) {
        view.battlefield->SetPosition(battlefieldOrigin + RandomInDisc() * strength * (1 - u));
    });
}

void BattleStage::SetActionHp(const BattleAction& action) const {
    // A record that did not keep the maximum of its moment falls back on the one at the start, which a mechanic may
    // since have raised past it: the card is then full, never over full.
    const BattleUnits& side = action.targetPlayerSide ? shown->allies : shown->enemies;
    // With no recorded maximum, a start of 100 and 120 left, this gives 120/120; with 80 left,
    // 80/100.
    const int max = action.targetMaxHpAfter > 0 ? action.targetMaxHpAfter
                                                : std::max(At(side, action.targetIndex)->maxHp, action.targetHpAfter);
    Target(action)->SetHp(action.targetHpAfter, max);
}

void BattleStage::ShowStatusChanges(const BattleAction& action) const {
    Target(action)->ApplyStatusChanges(action.statusAdds, action.statusRemoves);
    if (!action.statusAdds.empty()) PlayStatusEffect(action);
}

void BattleStage::PlayStatusEffect(const BattleAction& action) const {
    Vfx().PlayStatus(*Target(action), action.statusAdds + "|" + action.skillName);
}

// The check keeps the effect from playing twice for one fall.
void BattleStage::ApplyDefeatVisual(BattleUnitView& card) const {
    if (card.Defeated()) return;
    Vfx().PlayDefeat(card);
    card.PlayDefeatState(static_cast<float>(speed));
}

void BattleStage::SoundDefeat() {
    Sound(Cue::Defeat);
    BeginScreenShake(6, 0.14f);
}

void BattleStage::ApplyFinalHp() const {
    for (const bool playerSide : {true, false}) {
        for (int index = 0; const auto& unit : playerSide ? shown->finalAllies : shown->finalEnemies) {
            BattleUnitView* card = Card(playerSide, index++);
            // Units beyond the starting line-up have no card, nor have those after them.
            if (!card) break;
            // Forced for one who stands, whose revival a skip may have passed over.
            card->ResetVisual(unit.Stands());
            card->ClearFloat();
            card->SetHp(unit.hp, unit.maxHp);
            if (!unit.Stands()) card->SetDefeatedStateImmediate();
        }
    }
}
