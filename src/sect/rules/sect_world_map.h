#pragma once

#include <optional>

#include "sect/rules/sect_common.h"

/// The saved world map: its set-up, its fog, marches across it and the growth of the rivals on it.
namespace SectService {

void InitializeWorld(SectState& sect, const SectConfigs& configs);
/// Reconciles a saved sect with the present tables; true when anything changed.
bool SynchronizeWorld(SectState& sect, const SectConfigs& configs);

/// Whether the node exists and is the player's.
bool Owns(const SectState& sect, std::string_view nodeId);
int OwnedNodeCount(const SectState& sect, std::string_view ownerId = SectOwner::kPlayer);
/// The table rows of the nodes that an owner holds.
std::vector<const SectNodeConfig*> OwnedNodeRows(const SectState& sect, const SectConfigs& configs,
                                                 std::string_view ownerId = SectOwner::kPlayer);
/// Any owner but the player and "neutral".
bool IsRival(std::string_view ownerId);

/// Marks the node scouted and lifts the fog from it and its neighbours.
void DiscoverNeighbors(SectState& sect, const SectConfigs& configs, std::string_view nodeId);
Outcome SelectNode(SectState& sect, const SectConfigs& configs, std::string_view nodeId);

/// The steps of a march through supplied territory; none when there is no way.
std::optional<int> ConnectedMovementDistance(const SectState& sect, const SectConfigs& configs, std::string_view fromId,
                                             std::string_view targetId);
int MarchSupplyCost(int distance);
/// Marches the active formation to another of the player's nodes, for an action point and supplies.
Outcome MoveOrClaim(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                    std::string_view targetId);

/// End of turn: every rival with territory earns and grows.
void ResolveAiTurn(SectState& sect, const SectConfigs& configs);

}  // namespace SectService
