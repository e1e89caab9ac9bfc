#pragma once

#include "sect/rules/sect_common.h"
#include "sect/rules/sect_members.h"

/// Errands on which one member is sent for some turns.
namespace SectService {

/// Both the number of offers and the number of missions that may run at once.
int MissionSlots(const SectConfigs& configs);

/// The missions open at the hall's level whose region and node type the sect holds; all of that level when none is.
std::vector<const SectMissionConfig*> AvailableMissionPool(const SectState& sect, const SectConfigs& configs);
/// Tops the offers up by weighted draws.
void GenerateMissionOffers(SectState& sect, const SectConfigs& configs);

int MissionSupplyCost(const SectMissionConfig& mission);
/// 15 to 95 percent.
int MissionSuccessChance(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                         const SectMissionConfig& mission, const SectMemberView& member);
/// The percent chance that a failure injures; `disciple` is null for the leader and fellows.
int MissionInjuryChance(const SectMissionConfig& mission, const SectDiscipleState* disciple);

Outcome DispatchMission(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int offerIndex,
                        std::string_view memberKind, std::string_view memberId);
/// End of turn: rolls the missions whose time is up.
void ResolveMissions(SectState& sect, const SectConfigs& configs, SectReport& report);

}  // namespace SectService
