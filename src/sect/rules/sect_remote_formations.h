#pragma once

#include "sect/rules/sect_common.h"

/// Formations away from home: reorganising along the supply line, and retreating from a lost node.
namespace SectService {

int RemoteReorganizationSupplyCost(const SectState& sect, const SectConfigs& configs, int formationIndex);
/// Opens and pays a reorganisation of the active formation, unless one is running.
Outcome EnsureRemoteReorganization(SectState& sect, const SectConfigs& configs);

/// The nearest supplied node of the player; empty when there is none.
std::string FindNearestRetreatNode(const SectState& sect, const SectConfigs& configs, std::string_view startNodeId);

/// End of turn, before the turn advances: garrisons and formations leave the nodes that were lost.
void ResolveLostFormationRetreats(SectState& sect, const SectConfigs& configs, SectReport& report);
/// End of turn, after it has advanced: retreats arrive or are rerouted.
void ResolveFormationRetreats(SectState& sect, const SectConfigs& configs, SectReport& report);
/// End of turn, after it has advanced: reorganisations take effect, wait for supply or are cancelled.
void ResolveFormationReorganizations(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                     SectReport& report);

}  // namespace SectService
