/*
 * Moves formations through two delayed actions, a retreat from a lost node and a reorganisation in
 * the field, both driven by turn numbers stored on the formation. One call opens the action and
 * sets its due turn, and a Resolve function later completes, delays, reroutes or cancels it. Each
 * Resolve function runs Evaluate first, because the decisions read the supplyConnected flag stored
 * on the nodes. The last two also renew the sect's copies of the active formation's node and
 * seats, which would otherwise lag behind a change made in the loop.
 */
#include "sect/rules/sect_remote_formations.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_battle_health.h"
#include "sect/world/sect_garrison_service.h"
#include "sect/world/sect_map_walk.h"
#include "sect/world/sect_supply_line_service.h"

namespace SectService {
namespace {

constexpr char kSafeNode[] = "安全节点";

bool IsSafe(const SectWorldNodeState& node) { return node.PlayerOwned() && node.supplyConnected; }

// An id with no node record counts as unsafe, so an empty or outdated target leads to rerouting,
// not to a null access.
bool IsSafeNode(const SectState& sect, std::string_view nodeId) {
    const auto* node = sect.Node(nodeId);
    return node && IsSafe(*node);
}

// Without a target the formation is left untouched, so the next ResolveLostFormationRetreats tries
// again if the node is still lost. Otherwise nodeId stays on the lost node until arrival; only the
// retreat fields change here.
std::string BeginRetreat(SectState& sect, const SectConfigs& configs, SectFormationState& formation) {
    const std::string target = FindNearestRetreatNode(sect, configs, formation.nodeId);
    if (target.empty()) return formation.name + "所在驻点失守，但当前没有可用的安全撤退点";
    // A retreat replaces a running reorganisation, and the supplies paid for it are not handed
    // back here.
    formation.ClearReorganization();
    formation.retreatFromNodeId = formation.nodeId;
    formation.retreatTargetNodeId = target;
    // Opened on turn 7, the retreat is due on turn 8, which ResolveFormationRetreats sees once the
    // turn has advanced.
    formation.retreatArrivalTurn = sect.turnNumber + 1;
    // Apply is skipped when the marker already names this node, so one loss is not charged twice.
    // Clearing the marker afterwards lets a later loss of the same node count again.
    if (formation.defenseHealthSettledNodeId != formation.nodeId) {
        SectBattleHealth::Apply(sect, SeatKeys(formation.members), {}, false);
    }
    formation.defenseHealthSettledNodeId.clear();
    return fmt::format("{}因{}失守开始败退，下回合抵达{}", formation.name,
                       configs.NodeName(formation.nodeId, "失守驻点"), configs.NodeName(target, kSafeNode));
}

// The target is checked again on arrival, since it may have been lost or cut off on the way.
std::string AdvanceRetreat(const SectState& sect, const SectConfigs& configs, SectFormationState& formation) {
    if (IsSafeNode(sect, formation.retreatTargetNodeId)) {
        formation.nodeId = formation.retreatTargetNodeId;
        formation.ClearRetreat();
        return formation.name + "已败退至" + configs.NodeName(formation.nodeId, kSafeNode);
    }
    // Set before the search, so that a failed search also waits a turn: due on turn 8, it is
    // retried on turn 9. The old target is kept then and may be used if it has become safe again.
    formation.retreatArrivalTurn = sect.turnNumber + 1;
    const std::string target = FindNearestRetreatNode(sect, configs, formation.retreatFromNodeId);
    if (target.empty()) return formation.name + "暂未找到安全撤退点，败退行程延迟一回合";
    formation.retreatTargetNodeId = target;
    return formation.name + "原撤退点已不可用，改道前往" + configs.NodeName(target, kSafeNode);
}

/// The pending seats without those who can no longer come.
SectSeats ArrivingSeats(const GameState& state, const GameConfigs& gameConfigs, const SectFormationState& formation) {
    // Formations are told apart by address, so the formation passed in must be the element inside
    // state.sect.formations, not a copy; a copy would find its own members taken.
    SectSeats taken;
    for (const auto& other : state.sect.formations) {
        if (&other != &formation) taken.insert(taken.end(), other.members.begin(), other.members.end());
    }
    SectSeats seats = formation.pendingMembers;
    for (auto& seat : seats) {
        const bool free = MemberExists(state, gameConfigs, seat.memberKind, seat.memberId) &&
                          !IsOnMission(state.sect, seat.memberKind, seat.memberId);
        // A refused seat is blanked in place, so the others keep their slots. Accepted seats join
        // the taken list, so of two equal pending seats only the first survives.
        if (!free || !AddUnique(taken, seat)) seat = {};
    }
    return seats;
}

std::string AdvanceReorganization(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                  SectFormationState& formation) {
    // Losing the node or standing elsewhere cancels for good, while a cut supply line below only
    // postpones by a turn. Ownership is tested first because a lost node would also fail the
    // supply test.
    if (!Owns(state.sect, formation.nodeId) || formation.nodeId != formation.reorganizationNodeId) {
        formation.ClearReorganization();
        return formation.name + "远程整编因驻守点失守或位置变化而取消";
    }
    if (!IsSafeNode(state.sect, formation.nodeId)) {
        formation.reorganizationReadyTurn = state.sect.turnNumber + 1;
        return formation.name + "远程整编因补给线中断而延迟";
    }
    // Written at once, so later formations in the same pass see these members as taken. If two
    // formations await the same member, the earlier one in the list gets them.
    formation.members = ArrivingSeats(state, gameConfigs, formation);
    formation.firstSlotBattleRow = formation.pendingFirstSlotBattleRow == kSectBackRow ? kSectBackRow : kSectFrontRow;
    formation.ClearReorganization();
    return formation.name + "远程整编完成，新成员已抵达" + configs.NodeName(formation.nodeId, "驻守点");
}

}  // namespace

int RemoteReorganizationSupplyCost(const SectState& sect, const SectConfigs& configs, int formationIndex) {
    const auto supply = SectSupplyLineService::SupplyOf(sect, configs, Formation(sect, formationIndex).nodeId);
    // With a base of 30 and 25 per step, a node at distance 3 costs 30 + 3 * 25 = 105. A negative
    // step setting counts as 0, so distance never lowers the price, and the 64-bit factor keeps
    // the product from overflowing int.
    const int64_t perStep = std::max(0, configs.Setting("sectRemoteReorganizeSupplyPerDistance", 25));
    return SectMath::SafeAdd(configs.Setting("sectRemoteReorganizeSupplyBase", 30), supply.distance * perStep);
}

Outcome EnsureRemoteReorganization(SectState& sect, const SectConfigs& configs) {
    // A running reorganisation succeeds without a second charge, so callers may call this before
    // each change to the pending seats.
    if (ActiveFormation(sect).Reorganizing()) return Success();
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    auto& formation = EditActiveFormation(sect);
    if (!Owns(sect, formation.nodeId)) return Failure("当前不是我方驻守节点，不能远程整编。");
    if (!SectSupplyLineService::SupplyOf(sect, configs, formation.nodeId).connected) {
        return Failure("当前节点补给线中断，不能远程整编。");
    }
    const int cost = RemoteReorganizationSupplyCost(sect, configs, sect.activeFormationIndex);
    if (sect.supplies < cost) return Failure(fmt::format("远程整编需要灵粮{}。", cost));

    sect.supplies -= cost;
    // The pending seats start as a copy of the present ones, so completing without further edits
    // asks for the same members. The node is recorded so that AdvanceReorganization can notice a
    // move.
    formation.pendingMembers = formation.members;
    formation.pendingFirstSlotBattleRow = formation.firstSlotBattleRow;
    formation.reorganizationNodeId = formation.nodeId;
    formation.reorganizationReadyTurn = sect.turnNumber + 1;
    formation.reorganizationActionCost = 0;
    formation.reorganizationSupplyCost = cost;
    return Success("远程整编已提交。");
}

std::string FindNearestRetreatNode(const SectState& sect, const SectConfigs& configs, std::string_view startNodeId) {
    const auto safeNodes = Select(sect.nodes, IsSafe);
    if (safeNodes.empty()) return "";
    // The walk may cross any node, the enemy's included; only the destination has to be safe.
    const SectMapWalk walk(sect, configs, startNodeId, [](std::string_view) { return true; });
    for (const auto& step : walk.Steps()) {
        if (IsSafeNode(sect, step.nodeId)) return std::string(step.nodeId);
    }
    if (IsSafeNode(sect, kSectHomeNodeId)) return kSectHomeNodeId;
    // Reached when the walk meets no safe node and home is not safe either. The smallest id makes
    // the choice independent of list order, and the early return above guarantees that min has an
    // element.
    return std::ranges::min(safeNodes, {}, &SectWorldNodeState::id)->id;
}

void ResolveLostFormationRetreats(SectState& sect, const SectConfigs& configs, SectReport& report) {
    SectSupplyLineService::Evaluate(sect, configs);
    for (const auto& node : sect.nodes) {
        if (node.PlayerOwned() || SeatKeys(node.garrisonMembers).empty()) continue;
        SectGarrisonService::ReleaseLostNode(sect, node.id);
        report.push_back(configs.NodeName(node.id, node.id) + "失守，独立驻军已撤回休整。");
    }
    for (auto& formation : sect.formations) {
        // Skipping formations already in retreat keeps their arrival turn from being pushed back
        // at each call. A formation at home never retreats, whoever holds the node.
        if (formation.Retreating() || formation.nodeId == kSectHomeNodeId || Owns(sect, formation.nodeId)) continue;
        report.push_back(BeginRetreat(sect, configs, formation));
    }
}

void ResolveFormationRetreats(SectState& sect, const SectConfigs& configs, SectReport& report) {
    SectSupplyLineService::Evaluate(sect, configs);
    for (auto& formation : sect.formations) {
        if (formation.Retreating() && sect.turnNumber >= formation.retreatArrivalTurn) {
            report.push_back(AdvanceRetreat(sect, configs, formation));
        }
    }
    sect.expeditionNodeId = ActiveFormation(sect).nodeId;
}

void ResolveFormationReorganizations(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                     SectReport& report) {
    SectState& sect = state.sect;
    SectSupplyLineService::Evaluate(sect, configs);
    for (auto& formation : sect.formations) {
        if (formation.Reorganizing() && sect.turnNumber >= formation.reorganizationReadyTurn) {
            report.push_back(AdvanceReorganization(state, gameConfigs, configs, formation));
        }
    }
    sect.expeditionMembers = ActiveFormation(sect).members;
}

}  // namespace SectService
