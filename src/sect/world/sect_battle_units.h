#pragma once

#include "sect/rules/sect_common.h"

/// The sect's side of a battle: its units, its tactic and its supply.
namespace SectBattleService {

inline constexpr char kDiscipleUnitType[] = "弟子";

/// The units of the members fit to fight, scaled by their condition; so there may be fewer than five.
BattleUnits BuildAllies(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                        const SectFormationState& formation);
/// The same for the active formation.
BattleUnits BuildAllies(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs);

/// The seats as the synergy rules see them: disciples and free seats are empty texts.
std::vector<std::string> FormationIds(const SectSeats& seats);

std::string TacticName(const SectConfigs& configs, std::string_view tacticId);
/// 10 when the tactic counters the enemy's, else 0.
int TacticCounterBonusPercent(const SectConfigs& configs, std::string_view tacticId, std::string_view enemyTacticId);
std::string TacticCounterPreview(const SectConfigs& configs, const SectState& sect, std::string_view nodeId,
                                 std::string_view tacticId);
/// Applies the tactic, the supply tier and the turn's policy to both sides.
void ApplyTacticAndSupply(const SectState& sect, const SectConfigs& configs, BattleUnits& allies, BattleUnits& enemies,
                          const SectTacticConfig& tactic, const SectSupplyConfig& supply,
                          std::string_view enemyTacticId);

/// Boosts the enemies and fights the battle with the active formation's synergies.
AutoBattleResult ResolveWithSectFormation(const GameState& state, const GameConfigs& gameConfigs,
                                          const SectConfigs& configs, const EncounterConfig& encounter, int battleSeed,
                                          BattleUnits allies, BattleUnits enemies);

}  // namespace SectBattleService
