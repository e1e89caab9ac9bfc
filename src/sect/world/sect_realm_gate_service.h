#pragma once

#include <array>
#include <span>

#include "sect/rules/sect_common.h"

/// The gates into the fourth and later regions, their tokens, and the map adjacency that they widen.
namespace SectRealmGateService {

struct GateDefinition {
    std::string_view sourceNodeId;
    std::string_view targetNodeId;
    int targetStage = 0;  ///< The number, from 1, of the region that it opens.
    std::array<std::string_view, 3> requiredMaterials;
};

std::span<const GateDefinition> Gates();
/// The gate that leads into the node; null when none does.
const GateDefinition* GateForTarget(std::string_view targetNodeId);

bool IsUnlocked(const SectState& sect, std::string_view targetNodeId);
int CollectedCount(const SectState& sect, std::string_view targetNodeId);
bool IsLockedGatewayTarget(const SectState& sect, std::string_view nodeId);
std::string ProgressText(const SectState& sect, std::string_view targetNodeId);
/// The progress of the locked gate that leads into the node; `otherwise` when no such gate is in the way.
std::string ExplainUnreachable(const SectState& sect, std::string_view nodeId, std::string_view otherwise);
std::string MaterialName(std::string_view id);

/// The node's listed neighbours, then the far ends of its open gates. The ids live as long as the tables.
std::vector<std::string_view> AdjacentIds(const SectState& sect, const SectConfigs& configs, std::string_view nodeId);
/// Whether either node has the other as a neighbour.
bool AreAdjacent(const SectState& sect, const SectConfigs& configs, std::string_view leftId, std::string_view rightId);

/// Grants the node's token and returns the news; empty when it has none or it is already held.
std::string GrantForFirstClear(SectState& sect, const SectNodeConfig& node);
/// Grants the tokens of nodes cleared before tokens existed; true when any was added.
bool SynchronizeLegacyFirstClears(SectState& sect, const SectConfigs& configs);

}  // namespace SectRealmGateService
