#pragma once

#include "sect/rules/sect_common.h"

/// Which of the player's nodes are fed from home, and what distance costs them. The queries work the routes out
/// afresh; only `Evaluate` stores them in the nodes.
namespace SectSupplyLineService {

struct NodeSupply {
    bool connected = false;
    int distance = -1;
    std::vector<std::string> path;  ///< From home to the node, both included.
    int yieldPercent = 0;
    int riskPercent = 0;
    int defensePercent = 0;
};

/// The supply of every node, in the order of `sect.nodes`.
std::vector<NodeSupply> Survey(const SectState& sect, const SectConfigs& configs);
NodeSupply SupplyOf(const SectState& sect, const SectConfigs& configs, std::string_view nodeId);
/// Stores `Survey` in the nodes' supply fields; true when any changed.
bool Evaluate(SectState& sect, const SectConfigs& configs);

bool IsBlockaded(const SectWorldNodeState& node, int turn);

/// The garrison and formations on a player node, with its bonuses, supply and threat; 0 for any other node.
int NodeDefensePower(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                     std::string_view nodeId);

/// Whether the active formation is supplied and the foreign node borders supplied territory.
bool IsFrontierReachable(const SectState& sect, const SectConfigs& configs, std::string_view targetId);
/// The shortest way through supplied territory, both ends included; empty when there is none.
std::vector<std::string> ConnectedPlayerPath(const SectState& sect, const SectConfigs& configs, std::string_view fromId,
                                             std::string_view targetId);

}  // namespace SectSupplyLineService
