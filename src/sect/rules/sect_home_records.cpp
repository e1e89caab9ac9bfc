/*
 * Brings the sect's records into their permitted ranges and ends a formation's pending
 * reorganisation or retreat.
 */
#include "sect/rules/sect_home_records.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_repair.h"
#include "sect/rules/sect_training_service.h"

using namespace SectRepair;

std::string SectMemberKey(std::string_view kind, std::string_view id) { return fmt::format("{}:{}", kind, id); }

void SectBuildingState::Normalize() {
    AtLeast(0, level, remainingTurns);
    // Comes after `level` is clamped, because that value is the floor for the target.
    AtLeast(level, targetLevel);
}

void SectDiscipleState::Normalize() {
    Within(1, 50, level);
    Within(40, 100, aptitude);
    Within(1, 5, potential);
    Within(0, 100, loyalty, fatigue);
    Within(0, 12, specialtyLevel);
    AtLeast(1500, power);
    AtLeast(0, exp, leaveUntilTurn);
    AtLeast(-1, lifeEventTurn, departureWarningTurn, lifeCareTurn, lastDutyGrowthTurn, lastBattleGrowthTurn);
    // The flag and the count are reconciled in both directions. A flag with 0 turns gets 1 turn
    // and stays set, while 3 turns without the flag set it on the next line.
    AtLeast(injured ? 1 : 0, injuryTurns);
    injured = injuryTurns > 0;
    KeepFirstWhere(pathMarks, 4, [](const std::string& mark) { return Has(SectTrainingService::PathIds, mark); });
    // Older saves list an effect that no rule has any more.
    KeepFirstWhere(statusEffects, 4, [](const std::string& effect) { return !effect.starts_with("急躁·行动效率"); });
}

void SectMissionRunState::Normalize() {
    AtLeast(0, remainingTurns);
    Within(5, 95, successChance);
}

void SectTrainingPlanState::Normalize() {
    AtLeast(0, remainingTurns, startedTurn, expReward, specialtyReward, fundsCost, suppliesCost, materialsCost);
    AtLeast(1, totalTurns);
    Within(0, 95, riskPercent);
}

void SectFormationState::ClearReorganization() {
    pendingMembers.clear();
    pendingFirstSlotBattleRow.clear();
    reorganizationNodeId.clear();
    // A ready turn of 0 is what makes `Reorganizing()` false; the seats in `members` are left as
    // they are.
    reorganizationReadyTurn = reorganizationActionCost = reorganizationSupplyCost = 0;
}

void SectFormationState::ClearRetreat() {
    // `Retreating()` looks at this turn alone, so the node ids are cleared with it to leave
    // nothing stale behind.
    retreatArrivalTurn = 0;
    retreatTargetNodeId.clear();
    retreatFromNodeId.clear();
}

void SectCombatConditionState::Normalize() {
    Within(0, 100, fatigue);
    AtLeast(0, injuryTurns);
}
