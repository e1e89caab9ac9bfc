#pragma once

#include "base/outcome.h"

struct GameConfigs;
struct GameState;
struct ItemConfig;

/// The forge room.
namespace ForgeService {

/// Blueprints up to this tier can be forged.
int ForgeMastery(const GameState& state);

/// Ore, at least 1.
int ForgeCost(const ItemConfig& item);
/// Spirit stones and artifact sand, which only artifacts cost.
int ForgeStoneCost(const ItemConfig& item);
int ForgeRareCost(const ItemConfig& item);

Outcome CanForgeEquipment(const GameState& state, const ItemConfig& item);
/// Pays, puts a new piece at the end of the inventory and counts it as daily growth.
Outcome Forge(GameState& state, const GameConfigs& configs, const ItemConfig& item);

}  // namespace ForgeService
