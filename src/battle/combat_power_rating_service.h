#pragma once

struct EncounterConfig;
struct GameConfigs;
struct TowerFloorConfig;

/// The base values that an encounter's enemies are built from.
struct EnemyProgressionProfile {
    int rawPower = 1;
    int hp = 1;
    int attack = 1;
    int defense = 0;
};

namespace CombatPowerRatingService {

/// The encounter's values, raised so that no stage or floor is weaker than one before it.
EnemyProgressionProfile Resolve(const EncounterConfig& encounter, const GameConfigs& configs);

/// The curve from enemy power to recommended power: one for one up to 10,000, flatter beyond.
int RecommendedFromRawPower(int rawPower);

/// A quarter above the power of the encounter's enemies.
int RecommendedPower(const EncounterConfig& encounter, const GameConfigs& configs);

/// The curve's value for the strongest floor up to this one.
int RecommendedPower(const TowerFloorConfig& floor, const GameConfigs& configs);

}  // namespace CombatPowerRatingService
