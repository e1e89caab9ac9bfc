#pragma once

#include <string>
#include <string_view>

class Battle;
struct EncounterConfig;

/// The mechanic keys of every encounter whose id begins with "tower_", and the two rules of the floors above 120.
/// Each hook does nothing in other battles.
namespace TowerBattleMechanicService {

inline constexpr int kLastOrdinaryFloor = 120;

/// Whether the encounter's mechanic keys act.
bool Active(const EncounterConfig& encounter);

/// One line for each known key of a list joined by ";".
std::string Description(std::string_view mechanics);

/// Above floor 120, doubles the enemies' hit points.
void ApplyFormationStats(Battle& battle);

void ApplyOpening(Battle& battle);

/// Above floor 120, strikes the heaviest unit of either side.
void BeforeRound(Battle& battle);

void OnRoundStart(Battle& battle);

void OnRoundEnd(Battle& battle);

/// Revives or replaces newly fallen enemies, or lets the others avenge them.
void ResolveEnemyDeaths(Battle& battle);

}  // namespace TowerBattleMechanicService
