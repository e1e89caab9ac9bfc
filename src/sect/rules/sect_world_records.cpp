/*
 * Brings sect world records back within their limits, each Normalize editing its own record in
 * place without consulting another record. Numbers are held to a range and lists to a length,
 * while seeds are left alone. The battle session goes further, since its flags must also agree
 * with one another.
 */
#include "sect/rules/sect_world_records.h"

#include "sect/rules/sect_repair.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_settlement.h"
#include "sect/world/sect_world_terms.h"

using namespace SectRepair;

void SectWorldNodeState::Normalize() {
    RepairRow(garrisonFirstSlotBattleRow);
    // Resized rather than cut, so a short garrison gains empty seats and seat indexes up to
    // kSectSeatCount - 1 exist.
    garrisonMembers.resize(kSectSeatCount);
    AtLeast(0, dispositionTurn, nextTurnYieldPercent, defenseBonusPercent, recoveryBonusPercent);
    AtLeast(0, eventYieldPenaltyPercent, eventThreatSeverity, eventUntilTurn, enemyScoutedUntilTurn, blockadeUntilTurn);
    AtLeast(0, repeatBattleWins, battleCooldownUntilTurn);
    AtLeast(0, supplyRiskPercent, supplyYieldPercent, supplyDefensePercent, lastSupplyEvaluatedTurn);
    // The floor is -1, not 0, because -1 marks a node without a route.
    AtLeast(-1, supplyDistance);
    KeepFirst(supplyPath, kStoredSupplyPathLength);
}

void SectFactionState::Normalize() {
    AtLeast(0, strategyUntilTurn, funds, materials, prestige, supplies);
    // Depends on id being filled in already: a rival holding 600 is raised to 7500, while the
    // player keeps 600.
    AtLeast(id == SectOwner::kPlayer ? 100 : 7500, power);
    Within(1, 8, hallLevel);
    AtLeast(1, discipleCount);
}

void SectBattleSessionState::Normalize() {
    using namespace SectBattleService;
    // Must come before the owner check, so that an unknown kind, now a neutral claim, also gets
    // its neutral owner.
    if (battleKind != kFactionConflict && battleKind != kRepeat) battleKind = kNeutralClaim;
    if (battleKind == kNeutralClaim && originalOwnerId.empty()) originalOwnerId = SectOwner::kNeutral;
    AtLeast(0, serial, actionCost, supplyCost, extraSupplyCost);
    KeepFirst(memberKeys, kSectSeatCount);
    if (postBattlePending) {
        active = false;
        victory = true;
        if (pendingDispositionNodeId.empty()) pendingDispositionNodeId = nodeId;
        if (dispositionOptions.empty()) dispositionOptions = DispositionIds();
        for (std::string& option : dispositionOptions) option = NormalizeDispositionId(option);
    }
    // Comes last because the pending branch clears active; a session awaiting its disposition
    // therefore ends up unpaid.
    if (!active) paid = false;
}

void SectReconState::Normalize() {
    AtLeast(0, turnNumber);
    KeepFirst(enemyDetails, 5);
}

void SectFactionIntentState::Normalize() {
    AtLeast(0, createdTurn, resolveTurn);
    Within(0, 100, responseReductionPercent);
    Within(0, 1, responseDelayApplied, responseDelayTurns);
}

void SectDiplomacyState::Normalize() {
    if (treaty != SectTreaty::kAlliance && treaty != SectTreaty::kWar) treaty = SectTreaty::kNone;
    Within(-100, 100, relation);
    AtLeast(0, treatyUntilTurn, lastChangedTurn, lastGiftTurn);
}

void SectTournamentState::Normalize() {
    AtLeast(1, season, nextTurn);
    AtLeast(0, lastResolvedTurn, playerScore, playerRank);
}

void SectShopPurchaseState::Normalize() {
    AtLeast(1, season);
    AtLeast(0, bought);
}

void SectNodeEventState::Normalize() {
    AtLeast(0, createdTurn, resolveTurn, severity);
    Within(0, 100, responseReductionPercent);
}

void SectWorldResponseState::Normalize() {
    AtLeast(0, createdTurn, resolveTurn, actionCost, supplyCost, fundsCost, responsePower);
    // Keeps the value usable as an index: -1 becomes 0.
    Within(0, kSectFormationCount - 1, formationIndex);
    KeepFirst(memberKeys, kSectSeatCount);
}
