/*
 * Brings a sect state into a consistent shape and looks up its records by id. Normalize runs the
 * helpers in a fixed order: counters first, since formations are repaired against the turn number,
 * then duplicates and long histories, then formations and version migrations. The version is
 * stamped only after the steps that read the old one. Most list repairs go through one compaction
 * helper that keeps the order, so the earliest valid entry wins.
 */
#include "sect/rules/sect_state.h"

#include <set>
#include <unordered_set>

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_history_service.h"
#include "sect/rules/sect_repair.h"
#include "sect/world/sect_world_terms.h"

using namespace SectRepair;

namespace {

// Applied to intents and node events separately, so each list may hold 40 finished entries.
constexpr int kWorldHistoryLimit = 40;
constexpr int kResponseHistoryLimit = 80;

void NormalizeEach(auto&... lists) {
    (std::ranges::for_each(lists, [](auto& record) { record.Normalize(); }), ...);
}

/// Keeps the entries that `accept` takes; it is asked in order, once each. A sound list stays where it is, so that
/// references into it survive a repair.
template <class T>
void KeepInOrder(std::vector<T>& list, auto accept) {
    // Accepted entries slide forward over the refused ones: of a, b, c with b refused, c moves to
    // the second place and the tail is erased. The callback gets a mutable reference and may edit
    // an entry while judging it.
    auto kept = list.begin();
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (!accept(*entry)) continue;
        if (kept != entry) *kept = std::move(*entry);
        ++kept;
    }
    list.erase(kept, list.end());
}

/// Drops the oldest finished entries until `limit` are left, or none that is finished; open ones always stay.
void TrimFinished(auto& list, int limit, std::string_view doneStatus) {
    // With 43 entries, a limit of 40 and only two finished ones, both go and 41 remain. The limit
    // is therefore no hard bound on the size.
    int excess = Count(list) - limit;
    if (excess <= 0) return;
    KeepInOrder(list, [&](const auto& entry) {
        const bool finished =
            entry.status == doneStatus || entry.status == SectStatus::kCancelled || entry.status == SectStatus::kFailed;
        if (!finished || excess == 0) return true;
        --excess;
        return false;
    });
}

void RepairCounters(SectState& sect) {
    AtLeast(1, sect.turnNumber, sect.nextDiscipleSerial, sect.nextSectBattleSerial, sect.nextWorldConflictSerial,
            sect.nextWorldResponseSerial);
    AtLeast(0, sect.actionPoints, sect.actionReserve, sect.freeTurnsRemaining, sect.lastReserveUtcTicks);
    AtLeast(0, sect.funds, sect.materials, sect.prestige, sect.supplies, sect.contribution);
    AtLeast(0, sect.totalRecruited, sect.completedMissions, sect.claimedNodes, sect.failedMissions,
            sect.personalFoundationClaimMask);
    AtLeast(0, sect.policyChoiceTurn, sect.lastResolvedWorldTurn, sect.lastGeneratedWorldTurn, sect.responseChoiceTurn,
            sect.responseChoicesThisTurn, sect.factionBattleTurn, sect.factionBattleCount);
    // Here -1 is a valid value and the default of a new state, so the floor lies below that of the
    // other turn fields.
    AtLeast(-1, sect.lastAutonomyTurn);
    Within(0, 100, sect.conquestPressure);
    AtLeast(0, sect.conquestPressureTurn, sect.lastConquestTurn);
    if (sect.rngState == 0) sect.rngState = kSectDefaultRngState;
    if (sect.currentPolicyId.empty()) sect.currentPolicyId = "balanced";
    // A claimed reward implies a completed goal, so the flag is restored from the claim. The
    // reverse is left alone, as a completed goal may still be unclaimed.
    sect.humanRealmChapterCompleted |= sect.humanRealmChapterRewardClaimed;
    sect.humanRealmUnificationCompleted |= sect.humanRealmUnificationRewardClaimed;
}

using MemberKeys = std::set<std::pair<std::string, std::string>>;

/// Whether the duty names a member, and one who holds none of the duties kept before it, which `members` remembers so
/// that a save padded with thousands of duties is sorted out without comparing each with all those before it.
bool IsFirstDuty(const auto& duty, const MemberKeys& members) {
    return !duty.memberKind.empty() && !duty.memberId.empty() && !members.contains({duty.memberKind, duty.memberId});
}

void RemoveDuplicateDuties(SectState& sect) {
    MemberKeys members;
    std::set<std::pair<std::string, int>> seats;
    KeepInOrder(sect.assignments, [&](const auto& office) {
        // Both tests come before anything is recorded, so a refused office blocks nobody. If A
        // holds slot 0, B's claim to slot 0 is dropped, but B's later entry for slot 1 is kept.
        if (!IsFirstDuty(office, members) || seats.contains({office.buildingId, office.slotIndex})) return false;
        members.emplace(office.memberKind, office.memberId);
        seats.emplace(office.buildingId, office.slotIndex);
        return true;
    });
    // Offices and missions are checked apart, so a member may keep one of each.
    members.clear();
    KeepInOrder(sect.activeMissions, [&](const auto& run) {
        return IsFirstDuty(run, members) && members.emplace(run.memberKind, run.memberId).second;
    });
    std::unordered_set<std::string> trained;
    KeepInOrder(sect.trainingPlans,
                [&](const auto& plan) { return !plan.discipleId.empty() && trained.insert(plan.discipleId).second; });
}

void RepairWorldLists(SectState& sect) {
    // Trimmed first, so that a save with a long history is not repaired entry by entry only to lose most of them.
    SectState::TrimWorldHistory(sect.factionIntents, kWorldHistoryLimit);
    SectState::TrimWorldHistory(sect.nodeEvents, kWorldHistoryLimit);
    SectState::TrimResponseHistory(sect.worldResponses, kResponseHistoryLimit);
    sect.sectBattleSession.Normalize();
    sect.tournament.Normalize();
    NormalizeEach(sect.reconStates, sect.factionIntents, sect.diplomacy, sect.shopPurchases, sect.nodeEvents,
                  sect.worldResponses, sect.combatConditions);
    std::unordered_set<std::string> tokens;
    KeepInOrder(sect.realmGateMaterials, [&](std::string& token) {
        // Trimmed before the test, so that tokens differing only in outer spaces count as
        // duplicates, and the trimmed form is what stays in the list.
        token = Trim(token);
        return !token.empty() && tokens.insert(token).second;
    });
}

// The name is rewritten from the position on each repair: index 0 is the main formation, index 1
// becomes 编队2. A stored name does not survive.
void RepairFormation(SectFormationState& formation, int index, int turn) {
    formation.name = index == 0 ? "主编队" : fmt::format("编队{}", index + 1);
    if (formation.nodeId.empty()) formation.nodeId = kSectHomeNodeId;
    RepairRow(formation.firstSlotBattleRow);
    // Resizing works both ways: missing seats are added empty and surplus ones are cut from the
    // end.
    formation.members.resize(kSectSeatCount);
    // A formation cannot do both at once; a retreat wins and the reorganisation is cleared, as in
    // BeginRetreat.
    if (formation.Reorganizing() && !formation.Retreating()) {
        formation.pendingMembers.resize(kSectSeatCount);
        RepairRow(formation.pendingFirstSlotBattleRow);
        // A due turn in the past is lifted to the present: on turn 12 a stored 3 becomes 12, so
        // the action is due at the next resolution.
        AtLeast(turn, formation.reorganizationReadyTurn);
        AtLeast(0, formation.reorganizationActionCost, formation.reorganizationSupplyCost);
    } else {
        formation.ClearReorganization();
    }
    if (formation.Retreating()) {
        AtLeast(turn, formation.retreatArrivalTurn);
    } else {
        formation.ClearRetreat();
    }
}

void RepairFormations(SectState& sect) {
    // The single expedition of the oldest saves becomes the first formation.
    if (sect.formations.empty()) {
        sect.formations.push_back({.nodeId = sect.expeditionNodeId, .members = sect.expeditionMembers});
    }
    sect.formations.resize(kSectFormationCount);
    // Up to version 1 the expedition node outranks the one in the active formation. It must be
    // copied now, before the mirror at the end overwrites it. The index is not clamped yet, hence
    // the pointer test.
    if (auto* active = At(sect.formations, sect.activeFormationIndex);
        active && sect.dataVersion <= 1 && !sect.expeditionNodeId.empty()) {
        active->nodeId = sect.expeditionNodeId;
    }
    for (int index = 0; index < kSectFormationCount; ++index) {
        RepairFormation(sect.formations[index], index, sect.turnNumber);
    }
    // Clamped before it is used as a subscript; with five formations a stored 9 becomes 4. From
    // here on the formation is the source and the expedition fields are its copies.
    Within(0, kSectFormationCount - 1, sect.activeFormationIndex);
    sect.expeditionMembers = sect.formations[sect.activeFormationIndex].members;
    sect.expeditionNodeId = sect.formations[sect.activeFormationIndex].nodeId;
}

/// Up to version 3 only its disposition showed that a node had been conquered.
void MigrateFirstClears(SectState& sect) {
    if (sect.dataVersion > 3) return;
    for (auto& node : sect.nodes) {
        // Only nodes still held by the player can be recognised this way. The flag is set but
        // never cleared, so repeating the step does no harm.
        if (node.PlayerOwned() && (node.dispositionTurn > 0 || !node.dispositionId.empty())) {
            node.firstClearClaimed = true;
        }
    }
}

}  // namespace

// Changing the order of these steps can change the result, because later ones rely on values
// repaired earlier. Formations are missing from the final pass since RepairFormations handles
// them.
void SectState::Normalize() {
    KeepFirst(expeditionMembers, kSectSeatCount);
    RepairCounters(*this);
    std::erase_if(missionOffers, IsBlank);
    RemoveDuplicateDuties(*this);
    SectHistoryService::NormalizeAndMigrate(*this);
    RepairWorldLists(*this);
    RepairFormations(*this);
    MigrateFirstClears(*this);
    // Stamped after the migrations, which test the old number: a version 1 save passes through
    // both, a version 3 save only through the first clears. Stamping earlier would skip them
    // silently.
    dataVersion = kSectDataVersion;
    NormalizeEach(buildings, disciples, recruitCandidates, activeMissions, trainingPlans, factions, nodes);
    // Judged after the plans' own Normalize, so the count tested is the repaired one.
    std::erase_if(trainingPlans, [](const auto& plan) { return plan.remainingTurns <= 0; });
}

// The status passed on is the one that marks a normal end for this record type; cancelled and
// failed entries count as finished as well.
void SectState::TrimWorldHistory(std::vector<SectFactionIntentState>& intents, int limit) {
    TrimFinished(intents, limit, SectStatus::kResolved);
}

void SectState::TrimWorldHistory(std::vector<SectNodeEventState>& events, int limit) {
    TrimFinished(events, limit, SectStatus::kResolved);
}

void SectState::TrimResponseHistory(std::vector<SectWorldResponseState>& responses, int limit) {
    TrimFinished(responses, limit, SectStatus::kApplied);
}

// The pointers lead into the vectors, so adding or removing records can leave them dangling. Look
// the record up again after such a change.
SectBuildingState* SectState::Building(std::string_view id) { return FindBy(buildings, &SectBuildingState::id, id); }
SectDiscipleState* SectState::Disciple(std::string_view id) { return FindBy(disciples, &SectDiscipleState::id, id); }
SectWorldNodeState* SectState::Node(std::string_view id) { return FindBy(nodes, &SectWorldNodeState::id, id); }
SectFactionState* SectState::Faction(std::string_view id) { return FindBy(factions, &SectFactionState::id, id); }

const SectBuildingState* SectState::Building(std::string_view id) const {
    return FindBy(buildings, &SectBuildingState::id, id);
}

const SectDiscipleState* SectState::Disciple(std::string_view id) const {
    return FindBy(disciples, &SectDiscipleState::id, id);
}

const SectWorldNodeState* SectState::Node(std::string_view id) const {
    return FindBy(nodes, &SectWorldNodeState::id, id);
}

const SectFactionState* SectState::Faction(std::string_view id) const {
    return FindBy(factions, &SectFactionState::id, id);
}
