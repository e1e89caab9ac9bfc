#pragma once

#include <string_view>

#include "battle/battle_records.h"
#include "battle_screen/battle_audio_service.h"
#include "battle_screen/battle_layout.h"
#include "engine/scene/behaviour.h"

/// What every step of a playback works with: the cards, effects, sounds and log, and time at the chosen speed.
class BattleStage final : public Behaviour {
public:
    using Cue = BattleAudioService::Cue;

    explicit BattleStage(const BattleScreenView& view) : view(view) {}

    /// Lines up the cards for `result`, which must outlast the playback. False if they do not suffice.
    bool Prepare(const AutoBattleResult& result);
    const BattleScreenView& View() const { return view; }

    int Speed() const { return speed; }
    void SetSpeed(int value);
    /// Pauses that begin from now on take no time.
    void Skip() { skip = true; }
    bool Skipping() const { return skip; }

    Routine Pause(float seconds) const;
    /// Calls `frame` each frame with the share of `seconds` played, which ends at 1. A skip does not cut it short.
    template <class Frame>
    Routine Animate(float seconds, Frame frame) const {
        static_assert(std::is_trivially_copyable_v<Frame>, "capture by reference: [&]");
        return RunFrames(seconds, frame);
    }

    /// Null where there is no such unit.
    BattleUnitView* Card(bool playerSide, int index) const;
    BattleUnitView* Actor(const BattleAction& action) const { return Card(action.actorPlayerSide, action.actorIndex); }
    BattleUnitView* Target(const BattleAction& action) const {
        return Card(action.targetPlayerSide, action.targetIndex);
    }

    BattleVfxSystem& Vfx() const { return *view.vfx; }
    void Sound(Cue cue) const;
    void Narrate(std::string_view line) const;
    /// Replaces a shake that is still running.
    void BeginScreenShake(float strength, float duration);

    // These show what an action did to its target, which must have a card.
    void SetActionHp(const BattleAction& action) const;
    void ShowStatusChanges(const BattleAction& action) const;
    void PlayStatusEffect(const BattleAction& action) const;

    void ApplyDefeatVisual(BattleUnitView& card) const;
    /// The thud and the jolt of a fall.
    void SoundDefeat();
    void ApplyFinalHp() const;

private:
    void OnDisable() override;

    Routine RunFrames(float seconds, std::function<void(float)> frame) const;
    Routine Shake(float strength, float duration) const;

    BattleScreenView view;
    const AutoBattleResult* shown = nullptr;
    Vec2 battlefieldOrigin = view.battlefield->Position();
    RoutineHandle shakeRoutine;
    int speed = 1;
    bool skip = false;
};
