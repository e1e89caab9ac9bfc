/*
 * Plain structs carry the state of the world map, the factions, the battle session, diplomacy, the
 * tournament and the player's responses, linked by string ids instead of pointers. Each has a
 * static Fields that hands its members to a visitor under string keys, and most add a Normalize
 * that restores ranges and list lengths. Neither Fields nor construction calls Normalize, so the
 * code that fills a record has to do so before relying on those limits. The status helpers compare
 * text, so the spelling of a status is part of the data.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "core/tables/encounter_config.h"
#include "sect/rules/sect_home_records.h"

/// The two owners of a node that are not rival sects.
namespace SectOwner {
// Compared as text with a node's ownerId and a faction's id; both PlayerOwned and the power floor
// in SectFactionState::Normalize depend on it.
inline constexpr char kPlayer[] = "player";
// The default of SectWorldNodeState::ownerId spells the same word out, so the two have to change
// together.
inline constexpr char kNeutral[] = "neutral";
}  // namespace SectOwner

/// The live state of one node of the world map.
struct SectWorldNodeState {
    std::string id;
    std::string ownerId = "neutral";
    bool discovered = false;
    bool scouted = false;
    std::string enemyScoutFactionId;
    std::string blockadeFactionId;
    // A turn number rather than a countdown, so it means something only next to the current turn.
    // Normalize lifts a negative value to 0 but leaves enemyScoutFactionId as it is.
    int enemyScoutedUntilTurn = 0;
    int blockadeUntilTurn = 0;
    std::string dispositionId;
    int dispositionTurn = 0;
    int nextTurnYieldPercent = 0;
    int defenseBonusPercent = 0;
    int recoveryBonusPercent = 0;
    // Held as a positive amount. Normalize raises negatives to 0, so a penalty entered as -20
    // would vanish.
    int eventYieldPenaltyPercent = 0;
    int eventThreatSeverity = 0;
    int eventUntilTurn = 0;
    bool firstClearClaimed = false;
    int repeatBattleWins = 0;
    int battleCooldownUntilTurn = 0;
    bool supplyConnected = false;
    int supplyDistance = -1;  ///< Steps from home; -1 without a route.
    int supplyRiskPercent = 0;
    int supplyYieldPercent = 0;
    int supplyDefensePercent = 0;
    int lastSupplyEvaluatedTurn = 0;
    // Normalize keeps only the first kStoredSupplyPathLength entries, so a long route may be
    // stored in part. Take the distance from supplyDistance, not from the size of this list.
    std::vector<std::string> supplyPath;
    // The position in the list is the seat. Normalize brings the list to exactly kSectSeatCount
    // entries, so run it before indexing by seat.
    SectSeats garrisonMembers;
    // Applies to the first garrison seat alone and starts as the front row; Normalize passes it
    // through RepairRow.
    std::string garrisonFirstSlotBattleRow = "前排";

    // False for a neutral node, a rival's node and an empty or unknown owner alike.
    bool PlayerOwned() const { return ownerId == SectOwner::kPlayer; }
    // Leaves ownerId, the faction ids and the flags untouched; only numbers, the battle row and
    // the two lists are repaired.
    void Normalize();

    // One list serves reading and writing: self is deduced, so a const record can be visited by a
    // field that only reads, and a mutable one by a field that assigns through the reference. The
    // keys are separate strings, so renaming a member does not rename its key. A new member has to
    // be added here too, or visitors will not see it.
    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("ownerId", self.ownerId);
        field("discovered", self.discovered);
        field("scouted", self.scouted);
        field("enemyScoutFactionId", self.enemyScoutFactionId);
        field("blockadeFactionId", self.blockadeFactionId);
        field("enemyScoutedUntilTurn", self.enemyScoutedUntilTurn);
        field("blockadeUntilTurn", self.blockadeUntilTurn);
        field("dispositionId", self.dispositionId);
        field("dispositionTurn", self.dispositionTurn);
        field("nextTurnYieldPercent", self.nextTurnYieldPercent);
        field("defenseBonusPercent", self.defenseBonusPercent);
        field("recoveryBonusPercent", self.recoveryBonusPercent);
        field("eventYieldPenaltyPercent", self.eventYieldPenaltyPercent);
        field("eventThreatSeverity", self.eventThreatSeverity);
        field("eventUntilTurn", self.eventUntilTurn);
        field("firstClearClaimed", self.firstClearClaimed);
        field("repeatBattleWins", self.repeatBattleWins);
        field("battleCooldownUntilTurn", self.battleCooldownUntilTurn);
        field("supplyConnected", self.supplyConnected);
        field("supplyDistance", self.supplyDistance);
        field("supplyRiskPercent", self.supplyRiskPercent);
        field("supplyYieldPercent", self.supplyYieldPercent);
        field("supplyDefensePercent", self.supplyDefensePercent);
        field("lastSupplyEvaluatedTurn", self.lastSupplyEvaluatedTurn);
        field("supplyPath", self.supplyPath);
        field("garrisonMembers", self.garrisonMembers);
        field("garrisonFirstSlotBattleRow", self.garrisonFirstSlotBattleRow);
    }
};

/// A rival sect's economy and strategy.
struct SectFactionState {
    std::string id;
    std::string warGoalNodeId;
    std::string lastTargetNodeId;
    std::string lastLostNodeId;
    int strategyUntilTurn = 0;
    int funds = 1200;
    int materials = 700;
    int prestige = 100;
    int supplies = 600;
    // The default of 600 outlasts Normalize only for the player; a faction with another id is
    // lifted to 7500.
    int power = 600;
    // Normalize holds this to 1 through 8, so a stored 0 becomes 1 and a 12 becomes 8.
    int hallLevel = 1;
    int discipleCount = 6;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("warGoalNodeId", self.warGoalNodeId);
        field("lastTargetNodeId", self.lastTargetNodeId);
        field("lastLostNodeId", self.lastLostNodeId);
        field("strategyUntilTurn", self.strategyUntilTurn);
        field("funds", self.funds);
        field("materials", self.materials);
        field("prestige", self.prestige);
        field("supplies", self.supplies);
        field("power", self.power);
        field("hallLevel", self.hallLevel);
        field("discipleCount", self.discipleCount);
    }
};

/// The share of its hit points with which a member left a battle; 0 means it fell.
struct SectMemberBattleHealth {
    std::string key;
    // Starts at 100, so an entry without a recorded loss counts as unhurt. The record has no
    // Normalize, which leaves the range to the code that writes it.
    int hpPercent = 100;

    static void Fields(auto& self, auto& field) {
        field("key", self.key);
        field("hpPercent", self.hpPercent);
    }
};

/// The one sect battle that is in progress or awaits its disposition.
struct SectBattleSessionState {
    std::string sessionId;
    std::string nodeId;
    std::string battleKind = "neutral_claim";  ///< "neutral_claim", "faction_conflict" or "repeat".
    // Normalize fills an empty value with the neutral owner for a neutral claim only; in the other
    // kinds of battle it stays empty.
    std::string originalOwnerId;
    std::string conflictId;
    int serial = 0;
    // Neither seed is bounded by Normalize, so negative values are kept, and with them whatever is
    // derived from the seed.
    int battleSeed = 0;
    int encounterSeed = 0;
    int actionCost = 0;
    int supplyCost = 0;
    // After Normalize this is never true together with postBattlePending: the session is being
    // fought, awaits its disposition, or is neither.
    bool active = false;
    bool paid = false;
    std::string tacticId = "steady";
    std::string supplyTier = "standard";
    // When a disposition is pending and this is empty, Normalize copies nodeId into it.
    std::string pendingDispositionNodeId;
    int extraSupplyCost = 0;
    // Outranks the other flags in Normalize: it forces victory on and active off, and offers the
    // full set of dispositions if none are listed.
    bool postBattlePending = false;
    bool victory = false;
    bool dispositionChosen = false;
    std::vector<std::string> dispositionOptions;
    std::vector<std::string> memberKeys;
    // Entries carry their own key, so match them by key and not by position. Normalize shortens
    // memberKeys but not this list, so the two may differ in length.
    std::vector<SectMemberBattleHealth> memberHealth;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("sessionId", self.sessionId);
        field("nodeId", self.nodeId);
        field("battleKind", self.battleKind);
        field("originalOwnerId", self.originalOwnerId);
        field("conflictId", self.conflictId);
        field("serial", self.serial);
        field("battleSeed", self.battleSeed);
        field("encounterSeed", self.encounterSeed);
        field("actionCost", self.actionCost);
        field("supplyCost", self.supplyCost);
        field("active", self.active);
        field("paid", self.paid);
        field("tacticId", self.tacticId);
        field("supplyTier", self.supplyTier);
        field("pendingDispositionNodeId", self.pendingDispositionNodeId);
        field("extraSupplyCost", self.extraSupplyCost);
        field("postBattlePending", self.postBattlePending);
        field("victory", self.victory);
        field("dispositionChosen", self.dispositionChosen);
        field("dispositionOptions", self.dispositionOptions);
        field("memberKeys", self.memberKeys);
        // The elements have a Fields of their own, so the visitor must be able to descend into a
        // list of records.
        field("memberHealth", self.memberHealth);
    }
};

/// What the scouts reported of a node.
struct SectReconState {
    std::string nodeId;
    std::string summary;
    std::string formation;
    std::string suggestedPoint;
    int turnNumber = 0;
    int seed = 0;
    // At most five entries remain after Normalize, the first ones winning.
    std::vector<std::string> enemyDetails;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("nodeId", self.nodeId);
        field("summary", self.summary);
        field("formation", self.formation);
        field("suggestedPoint", self.suggestedPoint);
        field("turnNumber", self.turnNumber);
        field("seed", self.seed);
        field("enemyDetails", self.enemyDetails);
    }
};

/// A plan that a rival has announced.
struct SectFactionIntentState {
    std::string intentId;
    std::string factionId;
    std::string type;
    std::string targetNodeId;
    std::string status = "announced";  ///< Later "resolved", "cancelled" or "failed".
    // Held to 0 through 100, so a reduction cannot exceed the whole.
    int responseReductionPercent = 0;
    // A flag kept as an int: Normalize allows 0 or 1, and the same limit on responseDelayTurns
    // caps the delay at one turn.
    int responseDelayApplied = 0;
    int responseDelayTurns = 0;
    std::string responseId;
    int createdTurn = 0;
    int resolveTurn = 0;
    int seed = 0;

    // Any other status, an unrecognised one included, counts as no longer announced.
    bool Announced() const { return status == "announced"; }
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("intentId", self.intentId);
        field("factionId", self.factionId);
        field("type", self.type);
        field("targetNodeId", self.targetNodeId);
        field("status", self.status);
        field("responseReductionPercent", self.responseReductionPercent);
        field("responseDelayApplied", self.responseDelayApplied);
        field("responseDelayTurns", self.responseDelayTurns);
        field("responseId", self.responseId);
        field("createdTurn", self.createdTurn);
        field("resolveTurn", self.resolveTurn);
        field("seed", self.seed);
    }
};

/// How two factions stand with each other.
struct SectDiplomacyState {
    // Normalize neither sorts nor compares the pair, so the record itself does not settle which
    // faction comes first.
    std::string factionA;
    std::string factionB;
    std::string treaty = "neutral";  ///< "neutral", "alliance" or "war".
    // Runs from -100 to 100, with 0 as the starting point. It is stored apart from the treaty, and
    // Normalize does not derive one from the other.
    int relation = 0;
    int treatyUntilTurn = 0;
    int lastChangedTurn = 0;
    int lastGiftTurn = 0;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("factionA", self.factionA);
        field("factionB", self.factionB);
        field("treaty", self.treaty);
        field("relation", self.relation);
        field("treatyUntilTurn", self.treatyUntilTurn);
        field("lastChangedTurn", self.lastChangedTurn);
        field("lastGiftTurn", self.lastGiftTurn);
    }
};

/// The running season of the tournament.
struct SectTournamentState {
    int season = 1;
    // An absolute turn number with a floor of 1, whereas lastResolvedTurn may be 0, its value
    // before anything has been resolved.
    int nextTurn = 4;
    int lastResolvedTurn = 0;
    int playerScore = 0;
    int playerRank = 0;
    bool registered = false;
    bool rewardClaimed = false;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("season", self.season);
        field("nextTurn", self.nextTurn);
        field("lastResolvedTurn", self.lastResolvedTurn);
        field("playerScore", self.playerScore);
        field("playerRank", self.playerRank);
        field("registered", self.registered);
        field("rewardClaimed", self.rewardClaimed);
    }
};

/// How often a shop item was bought in a season.
struct SectShopPurchaseState {
    std::string itemId;
    // The default lies below the floor of 1 in Normalize, so a record whose season was never set
    // ends up counting for season 1.
    int season = 0;
    int bought = 0;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("itemId", self.itemId);
        field("season", self.season);
        field("bought", self.bought);
    }
};

/// Something that is about to happen, or has happened, on a node.
struct SectNodeEventState {
    std::string eventId;
    std::string nodeId;
    std::string type;
    std::string status = "announced";  ///< Later "resolved", "cancelled" or "failed".
    std::string sourceResponseId;
    int responseReductionPercent = 0;
    int createdTurn = 0;
    int resolveTurn = 0;
    // Has a floor of 0 but no ceiling in Normalize, unlike the reduction percentage, which stops
    // at 100.
    int severity = 0;
    int seed = 0;

    bool Announced() const { return status == "announced"; }
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("eventId", self.eventId);
        field("nodeId", self.nodeId);
        field("type", self.type);
        field("status", self.status);
        field("sourceResponseId", self.sourceResponseId);
        field("responseReductionPercent", self.responseReductionPercent);
        field("createdTurn", self.createdTurn);
        field("resolveTurn", self.resolveTurn);
        field("severity", self.severity);
        field("seed", self.seed);
    }
};

/// The player's answer to an intent or an event.
struct SectWorldResponseState {
    std::string responseId;
    std::string targetKind;  ///< "intent" or "event".
    // Has to be read together with targetKind: it holds an intentId for an intent and an eventId
    // for an event.
    std::string targetId;
    std::string responseType;         ///< "patrol", "fortify" or "disrupt".
    std::string status = "prepared";  ///< Later "applied", "failed" or "cancelled".
    int createdTurn = 0;
    int resolveTurn = 0;
    int actionCost = 0;
    int supplyCost = 0;
    int fundsCost = 0;
    int responsePower = 0;
    // Always a real formation index after Normalize, so -1 cannot stand for "none" here as it does
    // in SectDefenseReport.
    int formationIndex = 0;
    int seed = 0;
    std::vector<std::string> memberKeys;

    // Turns false as soon as the status changes, whether the response was applied, failed or
    // cancelled.
    bool Prepared() const { return status == "prepared"; }
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("responseId", self.responseId);
        field("targetKind", self.targetKind);
        field("targetId", self.targetId);
        field("responseType", self.responseType);
        field("status", self.status);
        field("createdTurn", self.createdTurn);
        field("resolveTurn", self.resolveTurn);
        field("actionCost", self.actionCost);
        field("supplyCost", self.supplyCost);
        field("fundsCost", self.fundsCost);
        field("responsePower", self.responsePower);
        field("formationIndex", self.formationIndex);
        field("seed", self.seed);
        field("memberKeys", self.memberKeys);
    }
};

/// The outcome of a siege. Only the newest reports keep their battle for a replay.
struct SectDefenseReport {
    std::string id;
    std::string nodeId;
    std::string summary;
    int turn = 0;
    int formationIndex = -1;  ///< -1 when the garrison fought, or nobody did.
    bool read = false;
    bool win = false;
    // Stored independently of result, so one may be present without the other; test each before
    // use.
    std::optional<EncounterConfig> encounter;
    std::optional<AutoBattleResult> result;

    // Checks that a result exists before looking into it, and rejects one in which either side is
    // empty. It does not look at encounter, so a caller that needs that must test it separately.
    bool HasReplay() const { return result && !result->allies.empty() && !result->enemies.empty(); }

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("nodeId", self.nodeId);
        field("summary", self.summary);
        field("turn", self.turn);
        field("formationIndex", self.formationIndex);
        field("read", self.read);
        field("win", self.win);
        // Both optionals are handed over as they are, so the visitor has to cope with an empty
        // one.
        field("encounter", self.encounter);
        field("result", self.result);
    }
};
