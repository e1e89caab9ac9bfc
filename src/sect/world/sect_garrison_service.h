#pragma once

#include <optional>

#include "sect/rules/sect_common.h"

/// The five guard seats of every node the sect owns.
namespace SectGarrisonService {

/// The node that the member guards; empty when none.
std::string Location(const SectState& sect, std::string_view kind, std::string_view id);
bool IsAssigned(const SectState& sect, std::string_view kind, std::string_view id);

Outcome Assign(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view nodeId,
               int seat, std::string_view kind, std::string_view id);
/// The member comes back needing a turn's rest.
Outcome Remove(SectState& sect, std::string_view nodeId, int seat);
Outcome ToggleFirstSlotRow(SectState& sect, std::string_view nodeId);

/// A copy of the garrison in the shape of a formation; none unless the node is the player's.
std::optional<SectFormationState> Formation(const SectState& sect, std::string_view nodeId);
BattleUnits BuildAllies(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                        std::string_view nodeId);
/// 5 for each fit guard.
int YieldBonusPercent(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                      std::string_view nodeId);

/// Sends every guard of the node home to rest.
void ReleaseLostNode(SectState& sect, std::string_view nodeId);

}  // namespace SectGarrisonService
