/*
 * Holds the sect mode's persistent data as one plain struct with public members, so its rules are
 * restored by Normalize, not enforced on each write. Fields passes each member with its stored
 * name to a visitor, which lets one list serve any code that walks the state. The lists refer to
 * one another by string ids, turn numbers and positions, not by pointers. The expedition fields
 * repeat the active formation, and code that changes that formation must renew them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sect/rules/sect_home_records.h"
#include "sect/rules/sect_world_records.h"

// Normalize writes this number into each state it repairs. A new migration needs its own test
// against the old number, placed before that stamp; raising the number alone converts nothing.
inline constexpr int kSectDataVersion = 13;
// Also the replacement for a stored state of 0, which Normalize does not let stand.
inline constexpr int kSectDefaultRngState = 1831565813;

/// Everything the sect mode saves. Time is counted in turns, except for the action-point reserve.
struct SectState {
    // A new state starts at the current version, so the migrations for older layouts pass it by.
    int dataVersion = kSectDataVersion;
    bool founded = false;
    std::string name;
    std::string tenet = "清静无为";
    // Turns count from 1. Due turns elsewhere are compared with this number, so Normalize repairs
    // it before the formations.
    int turnNumber = 1;
    bool turnInProgress = false;
    int actionPoints = 0;
    int actionReserve = 0;
    int freeTurnsRemaining = 0;
    // Clock time in ticks, not a turn number, hence the 64 bits.
    int64_t lastReserveUtcTicks = 0;
    int rngState = kSectDefaultRngState;

    // Normalize lifts a negative balance to 0 in all five resources but sets no upper bound.
    // Spending code has to check the balance first, as EnsureRemoteReorganization does with
    // supplies.
    int funds = 0;
    int materials = 0;
    int prestige = 0;
    int supplies = 0;
    int contribution = 0;

    int totalRecruited = 0;
    int completedMissions = 0;
    int claimedNodes = 0;
    int failedMissions = 0;
    int milestoneMask = 0;
    // A set of bits, not a count. A negative value is replaced by 0, which leaves no bit set.
    int personalFoundationClaimMask = 0;
    std::string lastWeeklySalaryKey;
    bool humanRealmChapterCompleted = false;
    // Setting this without the completed flag lasts only until the next Normalize, which derives
    // completion from the claim. The unification pair below follows the same rule.
    bool humanRealmChapterRewardClaimed = false;
    bool humanRealmUnificationCompleted = false;
    bool humanRealmUnificationRewardClaimed = false;

    // Serials start at 1, and Normalize raises anything lower. It does not compare them with ids
    // already in use, so they must not be set back.
    int nextDiscipleSerial = 1;
    int nextSectBattleSerial = 1;
    std::string lastResolvedSectBattleId;
    // Starts at -1, a value no real turn can have, since turns begin at 1.
    int lastAutonomyTurn = -1;
    std::string currentPolicyId = "balanced";
    int policyChoiceTurn = 0;
    bool policyChosenThisTurn = false;
    int nextWorldConflictSerial = 1;
    int lastResolvedWorldTurn = 0;
    int lastGeneratedWorldTurn = 0;
    int nextWorldResponseSerial = 1;
    int responseChoiceTurn = 0;
    int responseChoicesThisTurn = 0;
    int factionBattleTurn = 0;
    int factionBattleCount = 0;
    std::vector<int> recentConquestTurns;
    // Normalize leaves this list as it is, unlike the pressure below, which it holds between 0 and
    // 100.
    int conquestPressure = 0;
    int conquestPressureTurn = 0;
    int lastConquestTurn = 0;

    std::string expeditionNodeId = "node_home";  ///< Mirrors the active formation's node.
    std::string selectedNodeId = "node_home";
    std::string selectedMemberKind;
    std::string selectedMemberId;
    std::string lastReport = "尚未建立宗门。";

    std::vector<SectBuildingState> buildings;
    std::vector<SectDiscipleState> disciples;
    std::vector<SectDiscipleState> recruitCandidates;
    // After Normalize a member holds at most one office, and a pair of building and slot has at
    // most one holder. The earlier entry wins a conflict.
    std::vector<SectAssignmentState> assignments;
    std::vector<std::string> missionOffers;
    // At most one run per member after Normalize, though the same member may hold an office too.
    std::vector<SectMissionRunState> activeMissions;
    // One plan per disciple after Normalize; plans with no turns left are removed there.
    std::vector<SectTrainingPlanState> trainingPlans;
    std::vector<SectWorldNodeState> nodes;
    std::vector<SectFactionState> factions;
    SectSeats expeditionMembers;  ///< A copy of the active formation's seats, renewed by `Normalize`.
    // The position is the identity: the names are derived from it and activeFormationIndex points
    // to it, so reordering the list renames formations and can change the active one.
    std::vector<SectFormationState> formations;
    // Clamped by Normalize only, so code that runs before it must test the range, as
    // RepairFormations does.
    int activeFormationIndex = 0;
    std::vector<SectCombatConditionState> combatConditions;
    SectBattleSessionState sectBattleSession;
    std::vector<SectReconState> reconStates;
    // Trimming takes entries from the front first, so new ones belong at the end. Unfinished
    // entries can push the list beyond its limit of 40.
    std::vector<SectFactionIntentState> factionIntents;
    std::vector<SectDiplomacyState> diplomacy;
    SectTournamentState tournament;
    std::vector<SectShopPurchaseState> shopPurchases;
    std::vector<SectNodeEventState> nodeEvents;
    std::vector<SectWorldResponseState> worldResponses;
    // Normalize strips outer spaces, drops empty tokens and repeats, and keeps the order of first
    // appearance.
    std::vector<std::string> realmGateMaterials;
    std::vector<std::string> history;  ///< The chronicle in its older, plain form.
    std::vector<SectHistoryEntry> historyEntries;
    std::vector<SectDefenseReport> defenseReports;
    int nextHistorySequence = 1;
    bool historyMigrationComplete = false;

    /// Clamps, removes duplicates, brings older layouts forward and leaves five formations of five seats.
    void Normalize();

    /// Drop finished entries, oldest first, until `limit` remain. Open entries always stay.
    static void TrimWorldHistory(std::vector<SectFactionIntentState>& intents, int limit);
    // Passing a limit of 0 removes all finished events and leaves the open ones.
    static void TrimWorldHistory(std::vector<SectNodeEventState>& events, int limit);
    // Has a name of its own because a response counts as done when applied, whereas intents and
    // events are done when resolved.
    static void TrimResponseHistory(std::vector<SectWorldResponseState>& responses, int limit);

    /// Lookups by id; null when there is no such record.
    SectBuildingState* Building(std::string_view id);
    const SectBuildingState* Building(std::string_view id) const;
    SectDiscipleState* Disciple(std::string_view id);
    const SectDiscipleState* Disciple(std::string_view id) const;
    SectWorldNodeState* Node(std::string_view id);
    const SectWorldNodeState* Node(std::string_view id) const;
    SectFactionState* Faction(std::string_view id);
    const SectFactionState* Faction(std::string_view id) const;

    // The type of self is deduced, so a const state can be walked for writing and a mutable one
    // for reading. A new member must be added here as well, or no visitor will see it. The string
    // is the name the visitor receives, so changing it breaks the match with data stored under the
    // old one, even if the member keeps its name.
    static void Fields(auto& self, auto& field) {
        // Passed on as it stands: Normalize needs the number the data came with to choose its
        // migrations.
        field("dataVersion", self.dataVersion);
        field("founded", self.founded);
        field("name", self.name);
        field("tenet", self.tenet);
        field("turnNumber", self.turnNumber);
        field("turnInProgress", self.turnInProgress);
        field("actionPoints", self.actionPoints);
        field("actionReserve", self.actionReserve);
        field("freeTurnsRemaining", self.freeTurnsRemaining);
        field("lastReserveUtcTicks", self.lastReserveUtcTicks);
        field("rngState", self.rngState);
        field("funds", self.funds);
        field("materials", self.materials);
        field("prestige", self.prestige);
        field("supplies", self.supplies);
        field("contribution", self.contribution);
        field("totalRecruited", self.totalRecruited);
        field("completedMissions", self.completedMissions);
        field("claimedNodes", self.claimedNodes);
        field("failedMissions", self.failedMissions);
        field("milestoneMask", self.milestoneMask);
        field("personalFoundationClaimMask", self.personalFoundationClaimMask);
        field("lastWeeklySalaryKey", self.lastWeeklySalaryKey);
        field("humanRealmChapterCompleted", self.humanRealmChapterCompleted);
        field("humanRealmChapterRewardClaimed", self.humanRealmChapterRewardClaimed);
        field("humanRealmUnificationCompleted", self.humanRealmUnificationCompleted);
        field("humanRealmUnificationRewardClaimed", self.humanRealmUnificationRewardClaimed);
        field("nextDiscipleSerial", self.nextDiscipleSerial);
        field("nextSectBattleSerial", self.nextSectBattleSerial);
        field("lastResolvedSectBattleId", self.lastResolvedSectBattleId);
        field("lastAutonomyTurn", self.lastAutonomyTurn);
        field("currentPolicyId", self.currentPolicyId);
        field("policyChoiceTurn", self.policyChoiceTurn);
        field("policyChosenThisTurn", self.policyChosenThisTurn);
        field("nextWorldConflictSerial", self.nextWorldConflictSerial);
        field("lastResolvedWorldTurn", self.lastResolvedWorldTurn);
        field("lastGeneratedWorldTurn", self.lastGeneratedWorldTurn);
        field("nextWorldResponseSerial", self.nextWorldResponseSerial);
        field("responseChoiceTurn", self.responseChoiceTurn);
        field("responseChoicesThisTurn", self.responseChoicesThisTurn);
        field("factionBattleTurn", self.factionBattleTurn);
        field("factionBattleCount", self.factionBattleCount);
        field("recentConquestTurns", self.recentConquestTurns);
        field("conquestPressure", self.conquestPressure);
        field("conquestPressureTurn", self.conquestPressureTurn);
        field("lastConquestTurn", self.lastConquestTurn);
        // Stored although it is a copy, because for data up to version 1, or without formations,
        // RepairFormations takes the node from here.
        field("expeditionNodeId", self.expeditionNodeId);
        field("selectedNodeId", self.selectedNodeId);
        field("selectedMemberKind", self.selectedMemberKind);
        field("selectedMemberId", self.selectedMemberId);
        field("lastReport", self.lastReport);
        field("buildings", self.buildings);
        field("disciples", self.disciples);
        field("recruitCandidates", self.recruitCandidates);
        field("assignments", self.assignments);
        field("missionOffers", self.missionOffers);
        field("activeMissions", self.activeMissions);
        field("trainingPlans", self.trainingPlans);
        field("nodes", self.nodes);
        field("factions", self.factions);
        // Needed for data without formations, whose first formation is built from these seats.
        // Otherwise Normalize overwrites them from the active formation.
        field("expeditionMembers", self.expeditionMembers);
        field("formations", self.formations);
        field("activeFormationIndex", self.activeFormationIndex);
        field("combatConditions", self.combatConditions);
        field("sectBattleSession", self.sectBattleSession);
        field("reconStates", self.reconStates);
        field("factionIntents", self.factionIntents);
        field("diplomacy", self.diplomacy);
        field("tournament", self.tournament);
        field("shopPurchases", self.shopPurchases);
        field("nodeEvents", self.nodeEvents);
        field("worldResponses", self.worldResponses);
        field("realmGateMaterials", self.realmGateMaterials);
        // Both forms of the chronicle are passed on, and the migration flag at the end travels
        // with them, so a reloaded state keeps its record of whether the conversion was done.
        field("history", self.history);
        field("historyEntries", self.historyEntries);
        field("defenseReports", self.defenseReports);
        field("nextHistorySequence", self.nextHistorySequence);
        field("historyMigrationComplete", self.historyMigrationComplete);
    }
};
