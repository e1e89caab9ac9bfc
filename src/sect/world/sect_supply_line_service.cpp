/*
 * Works out supply by walking the map from home over the player's unblockaded nodes; the length of
 * the route then sets each node's yield and defence shares. `Network` does this walk once when it
 * is built and answers for all nodes, so code that asks about many nodes should share one, as
 * `Survey` and `Evaluate` do. `NodeDefensePower` scales the strength of the defenders by that
 * share, while the reachability queries use the network as a filter on where the player may pass.
 * Blockades are judged by `sect.turnNumber`, so a network describes the state at the moment it was
 * built.
 */
#include "sect/world/sect_supply_line_service.h"

#include "base/lists.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_repair.h"
#include "sect/world/sect_combat_power_service.h"
#include "sect/world/sect_garrison_service.h"
#include "sect/world/sect_map_walk.h"
#include "sect/world/sect_realm_gate_service.h"

using namespace SectMath;

namespace SectSupplyLineService {
namespace {

constexpr int kMaxSupportPercent = 75;

/// How a share of a node's yield or defence falls with its distance from home.
struct Falloff {
    // The floor in percent, held to 0 to 100. It also lifts `cutOff` when that is lower.
    int minimum;
    // Percent lost for each step; a negative setting costs nothing.
    int perStep;
    int cutOff;

    /// A negative distance means no route.
    int At(int distance) const {
        // With a minimum of 20 and 5 a step, distance 3 gives 85, and distance 20 would give 0 but
        // is lifted to 20. The product is taken in 64 bits, so large settings don't overflow.
        const int64_t percent = distance < 0 ? cutOff : 100 - int64_t{std::max(0, perStep)} * distance;
        return static_cast<int>(Clamp(percent, Clamp(minimum, 0, 100), 100));
    }
};

/// What the supply of every node follows from.
class Network {
public:
    Network(const SectState& sect, const SectConfigs& configs)
        : yield{configs.Setting("sectSupplyMinimumYieldPercent", 20),
                configs.Setting("sectSupplyDistancePenaltyPerStep", 5),
                configs.Setting("sectSupplyDisconnectedYieldPercent", 35)},
          defense{configs.Setting("sectSupplyMinimumDefensePercent", 35),
                  configs.Setting("sectSupplyDefenseDistancePenaltyPerStep", 4),
                  configs.Setting("sectSupplyDisconnectedDefensePercent", 35)},
          homeFeeds(CarriesSupply(sect, kSectHomeNodeId)),
          routes(sect, configs, kSectHomeNodeId,
                 [&](std::string_view id) { return homeFeeds && CarriesSupply(sect, id) && configs.Node(id); }) {}

    /// Connected and not blockaded. A blockaded home is connected to itself, but feeds nobody.
    bool Supplies(std::string_view nodeId) const { return homeFeeds && routes.Reached(nodeId); }

    NodeSupply Of(const SectWorldNodeState& node) const {
        // A node of another owner gets the defence share of a cut-off node and otherwise the
        // defaults: unconnected, distance -1, no yield.
        if (!node.PlayerOwned()) return {.defensePercent = defense.At(-1)};
        NodeSupply supply{.path = routes.PathTo(node.id)};
        supply.connected = !supply.path.empty();
        // Home has a path of one node and so distance 0. An empty path gives -1, which
        // `Falloff::At` reads as no route.
        supply.distance = Count(supply.path) - 1;
        supply.yieldPercent = yield.At(supply.distance);
        supply.riskPercent = 100 - supply.yieldPercent;
        supply.defensePercent = defense.At(supply.distance);
        return supply;
    }

private:
    static bool CarriesSupply(const SectState& sect, std::string_view nodeId) {
        const auto* node = sect.Node(nodeId);
        return node && node->PlayerOwned() && !IsBlockaded(*node, sect.turnNumber);
    }

    Falloff yield;
    Falloff defense;
    // Must stay declared before `routes`: members are initialised in this order, and the walk
    // already reads this one through its callback.
    bool homeFeeds;
    SectMapWalk routes;
};

/// Whether the field changed.
template <class T>
bool Store(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

/// The garrison first, whatever its strength; then the formations from the strongest down.
std::vector<int> DefenderPowers(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                std::string_view nodeId) {
    std::vector<int> powers;
    for (int index = 0; index < Count(state.sect.formations); ++index) {
        const auto& formation = state.sect.formations[index];
        if (formation.Retreating() || formation.nodeId != nodeId) continue;
        powers.push_back(SectService::FormationPower(state, gameConfigs, configs, index));
    }
    std::ranges::sort(powers, std::greater());
    // Added after the sort so that it stays in front, where `CombinedPower` counts it in full.
    const auto garrison = SectGarrisonService::BuildAllies(state, gameConfigs, configs, nodeId);
    powers.insert(powers.begin(), SectCombatPowerService::TotalSnapshotPower(garrison));
    // Comes last, so that a node without a garrison has its strongest formation in front instead
    // of a zero.
    std::erase_if(powers, [](int power) { return power <= 0; });
    return powers;
}

// The first power counts in full, the others as support. With the default shares, 1000, 800, 600
// and 400 give 1000 + 400 + 150 + 100 = 1650.
int CombinedPower(const std::vector<int>& powers, const SectConfigs& configs) {
    if (powers.empty()) return 0;
    const int secondShare = configs.Setting("sectDefenseSecondFormationPercent", 50);
    const int laterShare = configs.Setting("sectDefenseThirdFormationPercent", 25);
    int support = 0;
    for (int index = 1; index < Count(powers); ++index) {
        support = SafeAdd(support, PercentOf(powers[index], index == 1 ? secondShare : laterShare));
    }
    // Support is capped at 75% of the first power, even if that is a weak garrison: 1000 with 2000
    // and 2000 behind it gets 750 of the 1500, so 1750.
    return SafeAdd(powers.front(), std::min(support, PercentOf(powers.front(), kMaxSupportPercent)));
}

int PercentLeftUnderThreat(const SectWorldNodeState& node, int turn, const SectConfigs& configs) {
    // The threat still counts in the turn `eventUntilTurn` itself. At the default 8 a level,
    // severity 3 leaves 76%, and from 10 on the loss stops at 80, leaving 20%.
    const int64_t severity = node.eventUntilTurn >= turn ? std::max(0, node.eventThreatSeverity) : 0;
    return 100 - static_cast<int>(Clamp(severity * configs.Setting("sectDefenseThreatPenaltyPerSeverity", 8), 0, 80));
}

}  // namespace

std::vector<NodeSupply> Survey(const SectState& sect, const SectConfigs& configs) {
    const Network network(sect, configs);
    std::vector<NodeSupply> supplies;
    supplies.reserve(sect.nodes.size());
    for (const auto& node : sect.nodes) supplies.push_back(network.Of(node));
    return supplies;
}

NodeSupply SupplyOf(const SectState& sect, const SectConfigs& configs, std::string_view nodeId) {
    const auto* node = sect.Node(nodeId);
    return node ? Network(sect, configs).Of(*node) : NodeSupply{};
}

bool Evaluate(SectState& sect, const SectConfigs& configs) {
    const Network network(sect, configs);
    bool changed = false;
    for (auto& node : sect.nodes) {
        NodeSupply supply = network.Of(node);
        // Cut here as the repair would cut it, or a long route would count as changed every time.
        SectRepair::KeepFirst(supply.path, SectRepair::kStoredSupplyPathLength);
        // `|=` always runs its right side. A short-circuiting `||` would skip the remaining stores
        // after the first change.
        changed |= Store(node.supplyConnected, supply.connected);
        // Taken from the whole route, so it can exceed the length of the shortened path stored
        // beside it.
        changed |= Store(node.supplyDistance, supply.distance);
        changed |= Store(node.supplyPath, std::move(supply.path));
        changed |= Store(node.supplyYieldPercent, supply.yieldPercent);
        changed |= Store(node.supplyRiskPercent, supply.riskPercent);
        changed |= Store(node.supplyDefensePercent, supply.defensePercent);
        // The turn stamp counts as a change too, so the first call in a new turn returns true even
        // if no route moved.
        changed |= Store(node.lastSupplyEvaluatedTurn, sect.turnNumber);
    }
    return changed;
}

bool IsBlockaded(const SectWorldNodeState& node, int turn) {
    // The last turn is included: a blockade until turn 8 still holds in turn 8.
    return node.blockadeUntilTurn >= turn && !node.blockadeFactionId.empty();
}

int NodeDefensePower(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                     std::string_view nodeId) {
    const SectState& sect = state.sect;
    const auto* node = sect.Node(nodeId);
    if (!node || !node->PlayerOwned()) return 0;
    const int bonus =
        std::max(0, node->defenseBonusPercent) + SectPolicyService::CurrentPolicy(sect, configs).nodeDefensePercent;
    int power = CombinedPower(DefenderPowers(state, gameConfigs, configs, nodeId), configs);
    // The shares multiply one after another. A power of 1000 with a bonus of 20 becomes 1200, at
    // distance 5 with the default 4 a step 960, and under severity 5 finally 576.
    power = PercentOf(power, 100 + std::min(10000, bonus));
    power = PercentOf(power, SupplyOf(sect, configs, nodeId).defensePercent);
    return PercentOf(power, PercentLeftUnderThreat(*node, sect.turnNumber, configs));
}

bool IsFrontierReachable(const SectState& sect, const SectConfigs& configs, std::string_view targetId) {
    const auto* target = sect.Node(targetId);
    if (!target || target->PlayerOwned() || !configs.Node(targetId)) return false;
    const Network network(sect, configs);
    // The active formation needs to stand on supplied ground, but not next to the target: any
    // supplied node may be the one that borders it.
    return network.Supplies(SectService::ActiveFormation(sect).nodeId) && AnyOf(sect.nodes, [&](const auto& node) {
               return network.Supplies(node.id) && SectRealmGateService::AreAdjacent(sect, configs, node.id, targetId);
           });
}

std::vector<std::string> ConnectedPlayerPath(const SectState& sect, const SectConfigs& configs, std::string_view fromId,
                                             std::string_view targetId) {
    const Network network(sect, configs);
    // The walk would accept its start unasked, so an unsupplied `fromId` has to be turned away
    // here.
    if (!network.Supplies(fromId)) return {};
    return SectMapWalk(sect, configs, fromId, [&](std::string_view id) { return network.Supplies(id); })
        .PathTo(targetId);
}

}  // namespace SectSupplyLineService
