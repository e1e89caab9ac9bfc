#pragma once

#include "sect/rules/sect_common.h"

struct SectBuildingCost {
    int funds = 0;
    int materials = 0;
    int turns = 0;
};

/// Buildings and their offices. Nothing here costs an action point.
namespace SectService {

inline constexpr int kOfficeCount = 3;

/// 0 for a building that is not built.
int BuildingLevel(const SectState& sect, std::string_view buildingId);
int HallLevel(const SectState& sect);
int BuiltBuildingCount(const SectState& sect);
int DiscipleCap(const SectState& sect, const SectConfigs& configs);

/// The price of the building's next level.
SectBuildingCost BuildingCost(const SectState& sect, const SectConfigs& configs, const SectBuildingConfig& building);
Outcome CanUpgradeBuilding(const SectState& sect, const SectConfigs& configs, std::string_view buildingId);
Outcome UpgradeBuilding(SectState& sect, const SectConfigs& configs, std::string_view buildingId);
/// End of turn: advances every construction.
void ResolveBuildings(SectState& sect, const SectConfigs& configs, SectReport& report);

/// The percent that the building's fit office holders add to its effect.
int AssignmentBonus(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                    std::string_view buildingId);
/// A building's output at a level, with a staffing bonus.
int BuildingOutput(const SectBuildingConfig& building, int level, int staffingBonus);
/// The percent that the formation array adds to every sect unit's defence.
int ArrayDefenseBonus(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs);

/// Seat 0 leads, 1 and 2 assist. A previous holder simply loses the seat.
Outcome AssignBuildingMember(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                             std::string_view buildingId, int slotIndex, std::string_view memberKind,
                             std::string_view memberId);
Outcome UnassignBuildingMember(SectState& sect, const SectConfigs& configs, std::string_view buildingId, int slotIndex);

/// What the building does at `level` with its present staff.
std::string BuildingBenefitText(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                std::string_view buildingId, int level);

}  // namespace SectService
