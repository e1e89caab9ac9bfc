/*
 * Works out how strong an encounter's enemies should be and what power to recommend to the player.
 * Resolve and the tower overload start from a row's own values and take a running maximum over the
 * rows up to it, so a dip in the tables does not make later content easier. The encounter overload
 * skips that profile and uses the power of the enemy formation instead.
 */
#include "battle/combat_power_rating_service.h"

#include <algorithm>
#include <span>

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/power_ratings.h"
#include "battle/tower_battle_mechanic_service.h"
#include "core/tables/game_configs.h"

namespace CombatPowerRatingService {
namespace {

/// `row` is an encounter or a tower floor.
void RaiseTo(EnemyProgressionProfile& profile, const auto& row) {
    profile.rawPower = std::max(profile.rawPower, row.power);
    profile.hp = std::max(profile.hp, row.hp);
    profile.attack = std::max(profile.attack, row.attack);
    profile.defense = std::max(profile.defense, row.defense);
}

// Compares floor numbers, not positions, so the order of the tower table does not matter.
void RaiseToFloors(EnemyProgressionProfile& profile, const GameConfigs& configs, int highestFloor) {
    for (const auto& row : configs.TowerFloors) {
        if (row.floor <= highestFloor) RaiseTo(profile, row);
    }
}

}  // namespace

EnemyProgressionProfile Resolve(const EncounterConfig& encounter, const GameConfigs& configs) {
    EnemyProgressionProfile profile;
    RaiseTo(profile, encounter);
    if (const auto* floor = FindBy(configs.TowerFloors, &TowerFloorConfig::id, encounter.id)) {
        const int ownDefense = profile.defense;
        RaiseToFloors(profile, configs, floor->floor);
        // Beyond the last ordinary floor, defense returns to the encounter's own value, while
        // power, hit points and attack keep the maximum.
        if (floor->floor > TowerBattleMechanicService::kLastOrdinaryFloor) profile.defense = ownDefense;
    } else if (const auto* stage = configs.Encounter(encounter.id)) {
        // The span runs from the first encounter through this one, so table order is the stage
        // order and the pointer must lie inside that table. An id found in neither table keeps
        // just its own values.
        for (const auto& row : std::span(configs.Encounters.data(), stage + 1)) RaiseTo(profile, row);
    }
    return profile;
}

// The pieces meet at their borders: 35,000 gives 10,000 + 25,000 * 56 / 100 = 24,000, where the
// last piece starts. 45,000 gives 28,200.
int RecommendedFromRawPower(int rawPower) {
    if (rawPower <= 10'000) return std::max(1, rawPower);
    if (rawPower <= 35'000) return 10'000 + (rawPower - 10'000) * 56 / 100;
    return 24'000 + (rawPower - 35'000) * 42 / 100;
}

int RecommendedPower(const EncounterConfig& encounter, const GameConfigs& configs) {
    return RoundToInt(static_cast<float>(AutoBattleEngine::EnemyFormationPower(encounter, configs)) * 1.25f);
}

int RecommendedPower(const TowerFloorConfig& floor, const GameConfigs& configs) {
    EnemyProgressionProfile profile;
    RaiseTo(profile, floor);
    RaiseToFloors(profile, configs, floor.floor);
    return RecommendedFromRawPower(profile.rawPower);
}

}  // namespace CombatPowerRatingService
