/*
 * Keeps the saved world map: who owns each node, what the player can see, where the formations
 * stand and how rivals grow. InitializeWorld builds it for a new sect, while SynchronizeWorld
 * brings a loaded one into line with the tables. Fixed data such as names and yields stays in
 * SectConfigs, and changing data stays in SectState; the two are joined by id, so lookups often
 * have to succeed on both sides. MoveOrClaim handles the player's marches and ResolveAiTurn the
 * rivals' income.
 */
#include "sect/rules/sect_world_map.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_math.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_supply_line_service.h"

using namespace SectMath;

namespace SectService {
namespace {

// Nodes without fog from the start, whether or not anything next to them has been explored.
constexpr std::string_view kHomeRegionNodes[] = {kSectHomeNodeId, "node_greenstone", "node_field", "node_caravan",
                                                 "node_ferry"};
constexpr int kMarchSuppliesPerStep = 45;
constexpr int kRivalRecruitFunds = 360;
constexpr int kRivalRecruitSupplies = 100;

// The targets of realm gates are visible too, in addition to the home region.
bool AlwaysDiscovered(std::string_view nodeId) {
    return Has(kHomeRegionNodes, nodeId) || SectRealmGateService::GateForTarget(nodeId);
}

// The player's entry starts with no funds or disciples, since the player's own are kept on
// SectState.
SectFactionState NewFaction(const SectFactionConfig& row) {
    const bool player = row.id == SectOwner::kPlayer;
    return {.id = row.id,
            .funds = player ? 0 : 1400,
            .materials = 800,
            .prestige = 120,
            .supplies = 700,
            .power = row.startPower,
            .hallLevel = 1,
            .discipleCount = player ? 0 : 6};
}

// Removes saved records that point to deleted table rows, so later lookups by id find a row.
// Offices must also have a slot from 0 to kOfficeCount - 1. Nothing is refunded for what is
// dropped.
bool DropRecordsWithoutRows(SectState& sect, const SectConfigs& configs) {
    size_t dropped =
        std::erase_if(sect.buildings, [&](const auto& building) { return !configs.Building(building.id); });
    dropped += std::erase_if(sect.missionOffers, [&](const auto& id) { return !configs.Mission(id); });
    dropped += std::erase_if(sect.activeMissions, [&](const auto& run) { return !configs.Mission(run.missionId); });
    dropped += std::erase_if(sect.assignments, [&](const auto& office) {
        return !configs.Building(office.buildingId) || office.slotIndex < 0 || office.slotIndex >= kOfficeCount;
    });
    return dropped > 0;
}

// Existing nodes keep their owner; a node new to the save starts with the table's initial owner.
bool AddMissingNodes(SectState& sect, const SectConfigs& configs) {
    bool changed = false;
    for (const auto& row : configs.Nodes) {
        auto* node = sect.Node(row.id);
        if (!node) {
            // The pointer is taken from the newly added element because the lookup returned null,
            // and it is used again below.
            node = &sect.nodes.emplace_back(SectWorldNodeState{.id = row.id, .ownerId = row.initialOwner});
            node->Normalize();
            changed = true;
        }
        // Runs for old nodes as well, so a save catches up when a node later joins the always
        // visible ones.
        if (!node->discovered && AlwaysDiscovered(row.id)) changed = node->discovered = true;
    }
    return changed;
}

// Relies on AddMissingNodes having run first; otherwise a new faction's seat might not exist yet
// and would not be claimed.
bool AddMissingFactions(SectState& sect, const SectConfigs& configs) {
    bool changed = false;
    for (const auto& row : configs.Factions) {
        if (row.id == SectOwner::kNeutral || sect.Faction(row.id)) continue;
        sect.factions.push_back(NewFaction(row));
        // A faction joining an existing save takes its seat only while that is neutral, so land
        // already held by the player or another faction is not taken away.
        if (auto* seat = sect.Node(row.startNode); seat && seat->ownerId == SectOwner::kNeutral) seat->ownerId = row.id;
        changed = true;
    }
    return changed;
}

bool RepairPositions(SectState& sect, const SectConfigs& configs) {
    bool changed = false;
    // Replaces an id only when the table no longer has that node; valid positions stay as they
    // are.
    const auto repair = [&](std::string& nodeId, std::string_view fallback) {
        if (configs.Node(nodeId)) return;
        nodeId = fallback;
        changed = true;
    };
    for (auto& formation : sect.formations) repair(formation.nodeId, kSectHomeNodeId);
    // This mirrors the active formation's position, so it is copied after the formations are
    // repaired and before it serves as the fallback for the selection.
    sect.expeditionNodeId = ActiveFormation(sect).nodeId;
    repair(sect.selectedNodeId, sect.expeditionNodeId);
    return changed;
}

// Checks the formation itself, whatever the target. Retreat and reorganisation come first so that
// the player gets the specific reason.
Outcome CanMarch(const GameState& state, const GameConfigs& gameConfigs) {
    const auto& formation = ActiveFormation(state.sect);
    if (formation.Retreating()) return Failure("当前编队正在败退途中，下回合抵达前不能行军。");
    if (formation.Reorganizing()) return Failure("当前编队正在远程整编，下回合完成前不能行军。");
    if (auto allowed = CanAct(state.sect); !allowed) return allowed;
    // All seats must hold a fit member: with four fit the march is refused and the message shows
    // 4/5.
    const int fit = CountIf(
        formation.members, [&](const auto& seat) { return IsFit(state, gameConfigs, seat.memberKind, seat.memberId); });
    if (fit < kSectSeatCount) return Failure(fmt::format("编队需满5人且成员状态正常，当前可行动{}/5。", fit));
    return Success();
}

// Succeeds only for a discovered node that the player already owns and the formation is not
// standing on. Neutral and rival nodes are always refused, so a march never changes an owner.
Outcome CanMarchTo(const SectState& sect, const SectConfigs& configs, std::string_view targetId) {
    const std::string& fromId = ActiveFormation(sect).nodeId;
    const auto* target = sect.Node(targetId);
    if (!configs.Node(fromId) || !configs.Node(targetId) || !target || !target->discovered) {
        return Failure("目标区域尚不可到达。");
    }
    // Both branches refuse; they differ in the reason. A reachable frontier node needs a
    // challenge, while for others the gate service may explain what blocks the way.
    if (target->ownerId == SectOwner::kNeutral) {
        if (SectSupplyLineService::IsFrontierReachable(sect, configs, targetId)) {
            return Failure("该节点需要先通过宗门挑战，不能直接占领。");
        }
        return Failure(
            SectRealmGateService::ExplainUnreachable(sect, targetId, "该节点尚未与补给畅通的己方疆域接壤。"));
    }
    if (!target->PlayerOwned()) return Failure("阶段一暂不开放对其他宗门宣战，可以先经营已发现区域。");
    return fromId == targetId ? Failure("当前编队已经驻守该节点。") : Success();
}

// The base amount is paid once, however many nodes there are, and the nodes' yields come on top.
// Two nodes yielding 50 and 80 funds bring 220 + 50 + 80 = 350.
void CollectRivalIncome(SectFactionState& rival, const std::vector<const SectNodeConfig*>& nodes) {
    const auto earn = [&](int& stock, int base, int SectNodeConfig::*yield) {
        // Each addition goes through SafeAdd, because these stocks build up turn after turn.
        stock = SafeAdd(stock, base);
        for (const auto* node : nodes) stock = SafeAdd(stock, node->*yield);
    };
    earn(rival.funds, 220, &SectNodeConfig::funds);
    earn(rival.materials, 110, &SectNodeConfig::materials);
    earn(rival.supplies, 140, &SectNodeConfig::supplies);
    earn(rival.prestige, 20, &SectNodeConfig::prestige);
}

// Buys at most one recruit per call. A rival at its capacity spends nothing and keeps saving.
void GrowRival(SectFactionState& rival, int capacity) {
    if (rival.funds < kRivalRecruitFunds || rival.supplies < kRivalRecruitSupplies || rival.power >= capacity) return;
    rival.funds -= kRivalRecruitFunds;
    rival.supplies -= kRivalRecruitSupplies;
    ++rival.discipleCount;
    // The gain is the larger of a hall-based amount and a fiftieth of the capacity, cut off at the
    // capacity. With hall 1 and capacity 5000 it is max(82, 100) = 100, so power 4950 ends at
    // 5000.
    rival.power = std::min(capacity, SafeAdd(rival.power, std::max(12 * rival.hallLevel + 70, capacity / 50)));
}

}  // namespace

void InitializeWorld(SectState& sect, const SectConfigs& configs) {
    sect.nodes.clear();
    sect.factions.clear();
    // The list was just emptied, so this adds every node in the table, with the home region
    // already visible.
    AddMissingNodes(sect, configs);
    for (const auto& row : configs.Factions) {
        // Unlike AddMissingFactions, this claims no seats: in a new world the owners come from the
        // nodes' initialOwner alone.
        if (row.id != SectOwner::kNeutral) sect.factions.push_back(NewFaction(row));
    }
    SectSocietyService::Synchronize(sect, configs);
    sect.expeditionNodeId = sect.selectedNodeId = kSectHomeNodeId;
    // Needs the nodes to exist, as it marks their saved records.
    DiscoverNeighbors(sect, configs, kSectHomeNodeId);
    sect.claimedNodes = 0;
}

// The order matters: stale records go first, and nodes are added before the factions that may
// claim them.
bool SynchronizeWorld(SectState& sect, const SectConfigs& configs) {
    sect.Normalize();
    bool changed = DropRecordsWithoutRows(sect, configs);
    // The |= operator runs the step even when something has already changed; a short-circuiting ||
    // would skip the remaining repairs.
    changed |= AddMissingNodes(sect, configs);
    changed |= AddMissingFactions(sect, configs);
    changed |= SectSocietyService::Synchronize(sect, configs);
    changed |= SectRealmGateService::SynchronizeLegacyFirstClears(sect, configs);
    changed |= RepairPositions(sect, configs);
    return changed;
}

bool Owns(const SectState& sect, std::string_view nodeId) {
    const auto* node = sect.Node(nodeId);
    return node && node->PlayerOwned();
}

// Counts saved records, including any whose table row is gone, so it can exceed the size of
// OwnedNodeRows.
int OwnedNodeCount(const SectState& sect, std::string_view ownerId) {
    return CountIf(sect.nodes, [&](const auto& node) { return node.ownerId == ownerId; });
}

// The pointers refer to entries of the tables, not copies, so the result must not outlive configs.
std::vector<const SectNodeConfig*> OwnedNodeRows(const SectState& sect, const SectConfigs& configs,
                                                 std::string_view ownerId) {
    std::vector<const SectNodeConfig*> rows;
    for (const auto& node : sect.nodes) {
        if (const auto* row = node.ownerId == ownerId ? configs.Node(node.id) : nullptr) rows.push_back(row);
    }
    return rows;
}

bool IsRival(std::string_view ownerId) {
    return !ownerId.empty() && ownerId != SectOwner::kPlayer && ownerId != SectOwner::kNeutral;
}

void DiscoverNeighbors(SectState& sect, const SectConfigs& configs, std::string_view nodeId) {
    if (!configs.Node(nodeId)) return;
    // The node itself becomes scouted, while its neighbours below are merely discovered.
    if (auto* node = sect.Node(nodeId)) node->discovered = node->scouted = true;
    for (const auto id : SectRealmGateService::AdjacentIds(sect, configs, nodeId)) {
        if (auto* neighbour = sect.Node(id)) neighbour->discovered = true;
    }
}

Outcome SelectNode(SectState& sect, const SectConfigs& configs, std::string_view nodeId) {
    const auto* node = sect.Node(nodeId);
    const auto* row = configs.Node(nodeId);
    // An unknown node and a hidden one get the same message, so the reply does not reveal which
    // ids exist.
    if (!node || !row || !node->discovered) return Failure("该区域仍在迷雾之中。");
    sect.selectedNodeId = row->id;
    return Success(row->name + "：" + row->description);
}

std::optional<int> ConnectedMovementDistance(const SectState& sect, const SectConfigs& configs, std::string_view fromId,
                                             std::string_view targetId) {
    const auto path = SectSupplyLineService::ConnectedPlayerPath(sect, configs, fromId, targetId);
    if (path.empty()) return std::nullopt;
    // The path includes both ends, so three nodes make two steps.
    return Count(path) - 1;
}

// A distance of 0 is charged as one step: 0 and 1 cost 45, 3 costs 135.
int MarchSupplyCost(int distance) { return std::max(1, distance) * kMarchSuppliesPerStep; }

// Supplies, the action point and the position change only after all checks have passed, so a
// refused march costs nothing.
Outcome MoveOrClaim(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                    std::string_view targetId) {
    SectState& sect = state.sect;
    sect.Normalize();
    if (auto allowed = CanMarch(state, gameConfigs); !allowed) return allowed;
    if (auto allowed = CanMarchTo(sect, configs, targetId); !allowed) return allowed;
    auto& formation = EditActiveFormation(sect);
    // Owning the target is not enough: the way there must also run through supplied territory of
    // the player.
    const auto distance = ConnectedMovementDistance(sect, configs, formation.nodeId, targetId);
    if (!distance) return Failure("当前驻点与目标之间没有补给畅通的己方疆域通路。");
    const int cost = MarchSupplyCost(*distance);
    if (sect.supplies < cost) return Failure(fmt::format("本次行军需要灵粮{}。", cost));

    // The row exists, because CanMarchTo has already refused targets without one.
    const auto& target = *configs.Node(targetId);
    sect.supplies -= cost;
    // A march takes one action point at any distance; distance is paid for in supplies.
    --sect.actionPoints;
    // These three change together: the formation's position, its mirror on the sect and the map
    // selection. The id comes from the table row, so it stays intact even if targetId is a view of
    // one of the strings being overwritten.
    formation.nodeId = sect.expeditionNodeId = sect.selectedNodeId = target.id;
    DiscoverNeighbors(sect, configs, target.id);
    return LoggedSuccessWithMilestones(
        sect, *distance < 2 ? fmt::format("编队已经移动至{}。", target.name)
                            : fmt::format("编队已沿补给线移动至{}，途经{}处己方疆域。", target.name, *distance - 1));
}

void ResolveAiTurn(SectState& sect, const SectConfigs& configs) {
    for (auto& faction : sect.factions) {
        if (!IsRival(faction.id)) continue;
        const auto nodes = OwnedNodeRows(sect, configs, faction.id);
        // A rival without territory gets not even the base income, but its record stays.
        if (nodes.empty()) continue;
        CollectRivalIncome(faction, nodes);
        // Growth follows income, so what a rival earns this turn can already pay for its recruit.
        GrowRival(faction, SectCampaignPacing::PowerCapacity(sect, configs, faction));
    }
}

}  // namespace SectService
