#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/encounter_config.h"

struct GameConfigs;
struct GameState;

/// One of a floor's three offers.
struct EndlessSecretRealmRoute {
    int i = 0;
    int cost = 0;
    std::string title;
    std::string description;
    std::string mechanic;  ///< Drawn apart from the battle's; what the player meets is the encounter's own list.
    std::optional<EncounterConfig> encounter;
};

namespace EndlessSecretRealmService {

inline constexpr int kRouteCount = 3;

/// "稳", "险" or "绝".
std::string RouteName(int route);

/// The power of a route's enemies, before the surcharges for the first ten floors and for a short formation.
int TargetPower(int domain, int floor, int route);

/// The power of the hardest route on a floor up to the tenth, which the weekly guard measures itself by.
int FirstTenHighestRoutePower(int domain, int floor);

/// A route's battle on the current floor; nothing without an active run.
std::optional<EncounterConfig> BuildEncounter(const GameState& state, const GameConfigs& configs, int route);

/// The offers of the current floor; none without an active run.
std::vector<EndlessSecretRealmRoute> Routes(const GameState& state, const GameConfigs& configs);

}  // namespace EndlessSecretRealmService
