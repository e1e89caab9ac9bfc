#pragma once

#include <functional>
#include <optional>

#include "battle/battle_records.h"
#include "ui/shell/game_screen.h"

struct EncounterConfig;

/// A mode's screen, which holds its actions back from the start of one of its battles until that is settled.
class ModeScreen : public GameScreen {
protected:
    using Settle = std::function<void(const AutoBattleResult&)>;

    /// Fights the encounter, or shows `prepared`, and then calls `settle`. False if the battle did not start.
    bool Fight(const EncounterConfig& encounter, Settle settle, std::optional<AutoBattleResult> prepared = {});
    bool Resolving() const { return resolving; }
    /// Whether any battle is on screen.
    static bool BattleShown();

    /// Does nothing while a battle awaits its settlement.
    void Close();

    /// For a battle of this screen that was closed before it was settled, as the start-up gate does when it locks the
    /// game during play. Runs while the state is still live.
    virtual void OnBattleInterrupted() {}

private:
    void StopResolving();

    bool resolving = false;
    Subscription battleClosed;
};
