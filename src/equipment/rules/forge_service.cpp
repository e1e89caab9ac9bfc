/*
 * Prices blueprints, decides whether the player may forge one and carries the forging out. Forge
 * first asks CanForgeEquipment and then deducts the amounts of the same cost functions that the
 * check compared, so the stores cannot drop below zero here. A refused check is returned as it is,
 * before anything is paid.
 */
#include "equipment/rules/forge_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/state/game_state.h"
#include "core/tables/growth_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "modes/adventure/rules/cave_economy.h"

namespace ForgeService {
namespace {

bool IsArtifact(const ItemConfig& item) { return item.type == "artifact"; }

// Names the full price, not the missing part. Sand is left out when the artifact needs none.
std::string ShortageText(const ItemConfig& item) {
    if (!IsArtifact(item)) return fmt::format("打造需要玄铁 {}", ForgeCost(item));
    const int sand = ForgeRareCost(item);
    return fmt::format("打造法宝需要玄铁 {}、灵石 {}{}", ForgeCost(item), ForgeStoneCost(item),
                       sand > 0 ? fmt::format("、太初灵砂 {}", sand) : "");
}

}  // namespace

int ForgeMastery(const GameState& state) { return CaveEconomy::ForgeMastery(state, state.arrayLevel); }

// A table cost of 0 or less still takes one ore.
int ForgeCost(const ItemConfig& item) { return std::max(1, item.cost); }

// Negative table values count as 0; otherwise paying would add stones.
int ForgeStoneCost(const ItemConfig& item) { return IsArtifact(item) ? std::max(0, item.stoneCost) : 0; }

int ForgeRareCost(const ItemConfig& item) { return IsArtifact(item) ? std::max(0, item.rareCost) : 0; }

Outcome CanForgeEquipment(const GameState& state, const ItemConfig& item) {
    // Mastery comes first, so a locked blueprint reports the tier it needs even when materials are
    // short as well.
    if (ForgeMastery(state) < item.tier) return Failure(fmt::format("炼器图纸尚未参透，需要炼器造诣 {}", item.tier));
    const bool affordable = state.ore >= ForgeCost(item) && state.spiritStones >= ForgeStoneCost(item) &&
                            state.artifactSand >= ForgeRareCost(item);
    return affordable ? Success() : Failure(ShortageText(item));
}

Outcome Forge(GameState& state, const GameConfigs& configs, const ItemConfig& item) {
    if (auto allowed = CanForgeEquipment(state, item); !allowed) return allowed;
    state.ore -= ForgeCost(item);
    state.spiritStones -= ForgeStoneCost(item);
    state.artifactSand -= ForgeRareCost(item);
    const std::string instanceId = EquipmentBuildService::Create(state, item, state.worldProgress);
    ++state.dailyGrowthProgress;
    return Success(
        fmt::format("打造成功：「{}」已放入纳戒", EquipmentBuildService::RichDisplayName(state, configs, instanceId)));
}

}  // namespace ForgeService
