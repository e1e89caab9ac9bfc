/*
 * Closes the player's turn and prepares the next one. EndTurn checks that a turn may end, copies
 * the sect, and then runs the settlement of the old turn followed by the preparation of the new
 * one. Both phases append to one report, which becomes the sect's last report, its log entry and
 * the returned message. If a standard exception escapes from the phases, the sect is put back from
 * the copy and the call fails.
 */
#include "sect/rules/sect_turns.h"

#include <typeinfo>

#include "base/log.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_disciple_autonomy_service.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_health.h"
#include "sect/world/sect_conflict_response_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_world_conflict_service.h"

namespace SectService {
namespace {

// The order of the steps is part of the rules: several draw from the one generator.

void SettleTurn(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, SectReport& report) {
    SectState& sect = state.sect;
    // The counter is raised only in PrepareNextTurn, so all the steps here belong to the turn that
    // is ending.
    const int turn = sect.turnNumber;
    if (sect.actionPoints > 0) report.push_back(fmt::format("未使用的{}点宗令已随本轮结束失效", sect.actionPoints));
    sect.actionPoints = 0;

    SectConflictResponseService::ResolvePrepared(sect, configs, turn, report);
    SectWorldConflictService::ResolveDue(state, gameConfigs, configs, turn, report);
    ResolveLostFormationRetreats(sect, configs, report);

    SectTrainingService::ResolveDutyGrowth(sect, configs, report);
    SectDiscipleAutonomyService::ResolveTurn(sect, configs, report);
    ResolveBuildings(sect, configs, report);
    ResolveMissions(sect, configs, report);
    SectTrainingService::ResolveEndTurn(sect, configs, report);
    report.push_back("宗门结算：" + CollectIncome(state, gameConfigs, configs).ToString());

    ResolveAiTurn(sect, configs);
    SectSocietyService::ResolveTurn(sect, configs, turn, report);
    SectSocietyService::ResolveTournament(state, gameConfigs, configs, turn, report);
    // Forecasts are made for the coming turn, hence turn + 1 while the counter still shows the old
    // one.
    SectWorldConflictService::GenerateForecasts(sect, configs, turn + 1, report);

    // Recovery stands last, so the steps above work with the fatigue and injuries from before it.
    RecoverDisciples(sect);
    SectBattleHealth::Recover(sect);
}

void PrepareNextTurn(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, Ticks utc,
                     SectReport& report) {
    SectState& sect = state.sect;
    // Raised first, so that retreats, reorganisations and mission offers below see the number of
    // the new turn.
    ++sect.turnNumber;
    ResolveFormationRetreats(sect, configs, report);
    ResolveFormationReorganizations(state, gameConfigs, configs, report);
    SectPolicyService::ResetForTurn(sect);
    GenerateMissionOffers(sect, configs);
    if (std::string milestones = CheckMilestones(sect); !milestones.empty()) report.push_back(std::move(milestones));

    // A free turn opens the next turn at once with full action points. With one left, this turn
    // opens and the count drops to 0; the following end of turn then leaves the turn closed and
    // stamps the time instead.
    sect.turnInProgress = sect.freeTurnsRemaining > 0;
    if (sect.turnInProgress) {
        --sect.freeTurnsRemaining;
        sect.actionPoints = ActionPointsPerTurn(configs);
        report.push_back("开宗扶持生效，下一回合直接获得完整宗令");
    } else {
        sect.lastReserveUtcTicks = utc;
    }
}

/// A repaired copy of the sect. Every field of the record is saved, so this is what a save would bring back; it is
/// copied directly because writing and reading back a late sect with its battle replays takes several milliseconds.
SectState Snapshot(const SectState& sect) {
    SectState copy = sect;
    copy.Normalize();
    return copy;
}

void EndTurnCore(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, Ticks utc) {
    SectState& sect = state.sect;
    // Kept before the phases run, as the log entry has to carry the number of the turn that ended,
    // not the one just begun.
    const int turn = sect.turnNumber;
    SectReport report;
    SettleTurn(state, gameConfigs, configs, report);
    PrepareNextTurn(state, gameConfigs, configs, utc, report);
    sect.lastReport = Join(report, "\n");
    AddLog(sect, fmt::format("第{}回合结算：\n{}", turn, sect.lastReport), turn);
    NormalizeSelection(state, gameConfigs, configs);
}

}  // namespace

Outcome EndTurn(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, Ticks utc) {
    if (!state.sect.founded) return Failure(kNotFounded);
    if (SectBattleService::HasPendingDecision(state.sect))
        return Failure("宗门战斗或战后处置尚未完成，不能结束本回合。");
    if (!state.sect.turnInProgress) return Failure("请先等待宗令恢复并开启回合。");

    // The copy has a try block of its own: if it fails, no settlement step has run yet and there
    // is nothing to restore.
    SectState snapshot;
    try {
        snapshot = Snapshot(state.sect);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("宗门回合快照失败[{}]: {}", typeid(error).name(), error.what()));
        return Failure("宗门回合快照失败，未修改宗门状态。");
    }
    try {
        EndTurnCore(state, gameConfigs, configs, utc);
        return Success(state.sect.lastReport);
    } catch (const std::exception& error) {
        state.sect = std::move(snapshot);
        state.sect.Normalize();
        Log::Error(fmt::format("宗门回合结算异常[{}]: {}，已回滚。", typeid(error).name(), error.what()));
        return Failure("宗门回合结算失败，已恢复结算前状态。");
    }
}

}  // namespace SectService
