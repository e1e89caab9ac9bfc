/*
 * Defines the plain records of the sect's buildings, people, duties, formations and chronicle.
 * They refer to one another by string ids and not by pointers, and a person is matched by kind and
 * id together. The records with numeric limits have a `Normalize` that restores them, while a
 * `Fields` function in each record lists its stored values under their keys. Default member values
 * describe a fresh record, so a field that nothing sets keeps that value.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A member is named by a kind and an id; the leader's are both "player".
namespace SectMemberKind {
// These strings are stored in the records and built into member keys, so changing one would break
// the match with members already recorded.
inline constexpr char kPlayer[] = "player";
inline constexpr char kFellow[] = "fellow";
inline constexpr char kDisciple[] = "disciple";
}  // namespace SectMemberKind

inline constexpr int kSectSeatCount = 5;
inline constexpr int kSectFormationCount = 5;
// `SectFormationState::nodeId` spells the same id out as its default, so the two have to change
// together.
inline constexpr char kSectHomeNodeId[] = "node_home";
// The default of `firstSlotBattleRow` repeats this text and has to stay equal to it.
inline constexpr char kSectFrontRow[] = "前排";
inline constexpr char kSectBackRow[] = "后排";

/// "kind:id", the form in which battles and responses remember their members.
std::string SectMemberKey(std::string_view kind, std::string_view id);

/// One building of the sect.
struct SectBuildingState {
    std::string id;
    int level = 0;
    int targetLevel = 0;  ///< Equal to `level` while nothing is being built.
    // Floored at 0 by `Normalize`, independently of the two levels.
    int remainingTurns = 0;

    void Normalize();

    // Hands each stored value to `field` with its key. `self` may be const or not, so one list can
    // serve both reading and changing a record. A member left out of the list is not visited, and
    // a changed key no longer matches data stored under the old one.
    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("level", self.level);
        field("targetLevel", self.targetLevel);
        field("remainingTurns", self.remainingTurns);
    }
};

/// A disciple or a recruitment candidate. Turn fields hold -1 for "never".
struct SectDiscipleState {
    std::string id;
    std::string name;
    std::string quality = "凡品";
    std::string spiritRoot = "无";
    std::string trait = "勤勉";
    // `Normalize` drops a retired effect and limits how many entries stay.
    std::vector<std::string> statusEffects;
    int level = 1;
    int exp = 0;
    int aptitude = 60;
    int potential = 1;
    int loyalty = 70;
    int fatigue = 0;
    int power = 120;
    // Decides `injured` when the record is normalized; a set flag with no turns left counts as one
    // turn.
    int injuryTurns = 0;
    int specialtyLevel = 0;
    int lastExertionTurn = -1;
    std::string recentLifeEvent;
    int lifeEventTurn = -1;
    int departureWarningTurn = -1;
    // Unlike the other turn fields, this one starts at 0, and `Normalize` keeps it from going
    // below that.
    int leaveUntilTurn = 0;
    int lifeCareTurn = -1;
    int lastDutyGrowthTurn = -1;
    int lastBattleGrowthTurn = -1;
    std::string recentGrowth;
    std::vector<std::string> pathMarks;  ///< "guardian", "walker" or "steward", one for each breakthrough.
    // Stored beside `injuryTurns`, so code that changes one should change the other; `Normalize`
    // settles them to `injuryTurns > 0`.
    bool injured = false;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("quality", self.quality);
        field("spiritRoot", self.spiritRoot);
        field("trait", self.trait);
        field("statusEffects", self.statusEffects);
        field("level", self.level);
        field("exp", self.exp);
        field("aptitude", self.aptitude);
        field("potential", self.potential);
        field("loyalty", self.loyalty);
        field("fatigue", self.fatigue);
        field("power", self.power);
        field("injuryTurns", self.injuryTurns);
        field("specialtyLevel", self.specialtyLevel);
        field("lastExertionTurn", self.lastExertionTurn);
        field("recentLifeEvent", self.recentLifeEvent);
        field("lifeEventTurn", self.lifeEventTurn);
        field("departureWarningTurn", self.departureWarningTurn);
        field("leaveUntilTurn", self.leaveUntilTurn);
        field("lifeCareTurn", self.lifeCareTurn);
        field("lastDutyGrowthTurn", self.lastDutyGrowthTurn);
        field("lastBattleGrowthTurn", self.lastBattleGrowthTurn);
        field("recentGrowth", self.recentGrowth);
        field("pathMarks", self.pathMarks);
        field("injured", self.injured);
    }
};

/// One office of a building.
struct SectAssignmentState {
    std::string buildingId;
    std::string memberKind;
    std::string memberId;
    int slotIndex = 0;  ///< 0 leads; 1 and 2 assist.

    // Both parts must match, so equal ids under different kinds stay apart.
    bool Holds(std::string_view kind, std::string_view id) const { return memberKind == kind && memberId == id; }

    static void Fields(auto& self, auto& field) {
        field("buildingId", self.buildingId);
        field("memberKind", self.memberKind);
        field("memberId", self.memberId);
        field("slotIndex", self.slotIndex);
    }
};

/// A mission under way.
struct SectMissionRunState {
    std::string missionId;
    std::string memberKind;
    std::string memberId;
    std::string memberName;
    int remainingTurns = 1;
    // `Normalize` holds it within 5 to 95, so a normalized mission is neither hopeless nor
    // certain.
    int successChance = 50;

    bool Holds(std::string_view kind, std::string_view id) const { return memberKind == kind && memberId == id; }
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("missionId", self.missionId);
        field("memberKind", self.memberKind);
        field("memberId", self.memberId);
        field("memberName", self.memberName);
        field("remainingTurns", self.remainingTurns);
        field("successChance", self.successChance);
    }
};

/// A disciple's running training.
struct SectTrainingPlanState {
    std::string discipleId;
    std::string planId = "lecture";
    int remainingTurns = 1;
    // Kept at 1 or more by `Normalize`, whereas `remainingTurns` may reach 0.
    int totalTurns = 1;
    int startedTurn = 0;
    int expReward = 0;
    int specialtyReward = 0;
    // Capped at 95 by `Normalize`, so a normalized plan never carries a certain risk.
    int riskPercent = 0;
    // The three costs, like the rewards above, are held in the running plan itself, and
    // `Normalize` keeps them from being negative.
    int fundsCost = 0;
    int suppliesCost = 0;
    int materialsCost = 0;

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("discipleId", self.discipleId);
        field("planId", self.planId);
        field("remainingTurns", self.remainingTurns);
        field("totalTurns", self.totalTurns);
        field("startedTurn", self.startedTurn);
        field("expReward", self.expReward);
        field("specialtyReward", self.specialtyReward);
        field("riskPercent", self.riskPercent);
        field("fundsCost", self.fundsCost);
        field("suppliesCost", self.suppliesCost);
        field("materialsCost", self.materialsCost);
    }
};

/// One seat of a formation or a garrison.
struct SectExpeditionMemberState {
    std::string memberKind;
    std::string memberId;

    // Only the id counts: a seat that has a kind but no id is still free.
    bool Free() const { return memberId.empty(); }
    bool Holds(std::string_view kind, std::string_view id) const { return memberKind == kind && memberId == id; }
    // A free seat has a key too: a default one gives ":", so check `Free()` before using the key
    // to name a member.
    std::string Key() const { return SectMemberKey(memberKind, memberId); }
    // Compares kind and id, so two seats are equal exactly when they name the same member. Two
    // default seats are equal as well.
    bool operator==(const SectExpeditionMemberState&) const = default;

    static void Fields(auto& self, auto& field) {
        field("memberKind", self.memberKind);
        field("memberId", self.memberId);
    }
};

using SectSeats = std::vector<SectExpeditionMemberState>;

/// One of the five formations.
struct SectFormationState {
    std::string name = "编队";
    std::string nodeId = "node_home";
    std::string firstSlotBattleRow = "前排";
    std::string pendingFirstSlotBattleRow;
    SectSeats members;
    SectSeats pendingMembers;  ///< The seats once the pending reorganisation takes effect.
    // 0 means that no reorganisation is pending; a positive value is the turn tested by
    // `Reorganizing()`.
    int reorganizationReadyTurn = 0;
    int reorganizationActionCost = 0;
    int reorganizationSupplyCost = 0;
    std::string reorganizationNodeId;
    // 0 means that no retreat is under way.
    int retreatArrivalTurn = 0;
    // Neither of the two clearing methods touches this id.
    std::string defenseHealthSettledNodeId;
    std::string retreatTargetNodeId;
    std::string retreatFromNodeId;

    // Judged by the arrival turn alone, whatever the two retreat node ids hold.
    bool Retreating() const { return retreatArrivalTurn > 0; }
    bool Reorganizing() const { return reorganizationReadyTurn > 0; }
    void ClearReorganization();
    void ClearRetreat();

    static void Fields(auto& self, auto& field) {
        field("name", self.name);
        field("nodeId", self.nodeId);
        field("firstSlotBattleRow", self.firstSlotBattleRow);
        field("pendingFirstSlotBattleRow", self.pendingFirstSlotBattleRow);
        field("members", self.members);
        field("pendingMembers", self.pendingMembers);
        field("reorganizationReadyTurn", self.reorganizationReadyTurn);
        field("reorganizationActionCost", self.reorganizationActionCost);
        field("reorganizationSupplyCost", self.reorganizationSupplyCost);
        field("reorganizationNodeId", self.reorganizationNodeId);
        field("retreatArrivalTurn", self.retreatArrivalTurn);
        field("defenseHealthSettledNodeId", self.defenseHealthSettledNodeId);
        field("retreatTargetNodeId", self.retreatTargetNodeId);
        field("retreatFromNodeId", self.retreatFromNodeId);
    }
};

/// A member's battle fatigue and injury. A member without a record is fresh.
struct SectCombatConditionState {
    std::string memberKind;
    std::string memberId;
    int fatigue = 0;
    int injuryTurns = 0;
    int lastExertionTurn = -1;

    // Derived from the turns, with no stored flag that could disagree, unlike `SectDiscipleState`.
    bool Injured() const { return injuryTurns > 0; }
    bool Holds(std::string_view kind, std::string_view id) const { return memberKind == kind && memberId == id; }
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("memberKind", self.memberKind);
        field("memberId", self.memberId);
        field("fatigue", self.fatigue);
        field("injuryTurns", self.injuryTurns);
        field("lastExertionTurn", self.lastExertionTurn);
    }
};

/// One line of the chronicle.
struct SectHistoryEntry {
    // Also 0 for a converted old line that names no turn, which makes such lines the first to be
    // trimmed.
    int turn = 0;
    std::string category = "宗门";
    // Orders the chronicle. Numbers given out start at 1, so 0 marks an entry not yet numbered.
    int sequence = 0;
    std::string text;

    static void Fields(auto& self, auto& field) {
        field("turn", self.turn);
        field("category", self.category);
        field("sequence", self.sequence);
        field("text", self.text);
    }
};
