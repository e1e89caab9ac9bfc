#pragma once

#include <functional>
#include <optional>

#include "base/event.h"
#include "battle/battle_records.h"
#include "core/tables/encounter_config.h"
#include "engine/scene/behaviour.h"

class BattleStage;
struct BattleSettlementPresentation;

/// The battle screen. Every battle is resolved in full before it is shown; this plays it back, lets the mode settle
/// it, and tells the player what that changed.
class BattleModule final : public Behaviour {
public:
    /// Runs once, after the playback and before the result window. It never runs if the screen is closed from outside.
    using Callback = std::function<void(bool win, const EncounterConfig& encounter)>;

    static BattleModule& Build(Node& canvas);
    /// Null in a scene without one.
    static BattleModule* Find();

    explicit BattleModule(BattleStage& stage);

    // Each start returns false, and changes nothing, while a battle is shown.

    /// Fights the encounter with the player's formation.
    bool StartBattle(const EncounterConfig& encounter, Callback complete = {});
    /// For a lookup that may have missed, which is then reported to the player.
    bool StartBattle(const EncounterConfig* encounter, Callback complete);
    /// Shows a battle that the mode resolved itself.
    bool StartBattle(const EncounterConfig& encounter, AutoBattleResult prepared, Callback complete);
    /// Shows a stored battle again. Nothing is settled. A record without both sides or without a blow is refused.
    bool StartReplay(const EncounterConfig& encounter, const AutoBattleResult& result);

    /// From a start until its result is confirmed.
    bool IsActive() const { return battleActive; }
    /// The battle started last; empty before the first.
    const AutoBattleResult& LastResult() const { return lastResult; }

    /// Raised when the screen stops being active, never when a battle starts.
    Event<> ActivityChanged;

private:
    void OnCreate() override;
    void OnDisable() override;

    bool Begin(const EncounterConfig& encounter, std::optional<AutoBattleResult> prepared, Callback complete,
               bool replay);
    bool Launch(std::optional<AutoBattleResult> prepared);
    void SetSpeed(int speed);
    void ToggleSpeed();
    Routine Play();
    BattleSettlementPresentation Settle();
    void Close();

    Ref<BattleStage> stage;

    EncounterConfig shownEncounter;
    AutoBattleResult lastResult;
    Callback pendingComplete;
    bool battleActive = false;
    bool replayMode = false;
};
