#pragma once

#include <string_view>

#include "base/outcome.h"
#include "base/ticks.h"

struct GameState;

/// Upgrading the cave's four facilities. A facility outside the four is clamped to them.
namespace CaveFacilityService {

enum Facility : int { kSpiritVein, kHerbField, kAlchemyRoom, kForgeRoom };
inline constexpr int kFacilityCount = 4;
inline constexpr int kStaminaPerVeinLevel = 2;

std::string_view FacilityName(int facility);
/// The picture's name under "Veyrhold/Art/System/".
std::string_view FacilityIconName(int facility);
std::string_view FacilityAnalyticsKey(int facility);
int FacilityLevel(const GameState& state, int facility);

// The cost of the upgrade from `level`.
int StoneCost(int facility, int level);
int OreCost(int facility, int level);

Outcome CanUpgrade(const GameState& state, int facility);
Outcome Upgrade(GameState& state, int facility);

bool ProductionStarted(const GameState& state);
/// Starts each production clock that is not running yet.
void StartProduction(GameState& state, Ticks now);

}  // namespace CaveFacilityService
