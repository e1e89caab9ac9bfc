#pragma once

#include <functional>
#include <optional>
#include <string>

#include "battle_screen/battle_audio_service.h"
#include "modes/trade_story/rules/tianji_session.h"
#include "modes/trade_story/screens/tianji_layout.h"

/// How a duel ended, for the result page.
struct TianjiReport {
    TianjiSession session;
    TianjiEnding ending;
    TianjiResult result;
    std::string log;
};

/// Plays a divination session out on two cards. Hiding it drops the session, with what the spirit has taken.
class TianjiDuel final : public Behaviour {
public:
    TianjiDuel(TianjiBattleView view, std::function<void(const TianjiReport&)> finished)
        : view(view), finished(std::move(finished)) {}

    /// Shows the page and opens with the spirit's first strike.
    void Begin(TianjiSession started);
    bool ActionPlaying() const { return actionRoutine.Running(); }

private:
    void OnCreate() override;
    void OnDisable() override;

    void Act(Routine action);
    Routine WithActionsLocked(Routine action);
    Routine OpeningAttack();
    Routine EnemyAttack();
    Routine ResolveAttack();
    Routine ResolveObserve();
    Routine ResolveFlight();
    Routine NextRound();
    Routine PlayMelee(BattleUnitView* actor, BattleUnitView* target, bool dodge, void (TianjiDuel::*impact)());
    void SpiritHits();
    void PlayerHits();
    void Finish(TianjiEnding ending);

    void SetActionLocked(bool locked);
    void RefreshBattle();
    void RefreshStealHeader();
    void AppendLog(std::string_view entry);

    TianjiBattleView view;
    std::function<void(const TianjiReport&)> finished;
    Ref<BattleAudioService> battleAudio;
    std::optional<TianjiSession> session;
    RoutineHandle actionRoutine;
    std::string sessionLog;
};
