#pragma once

#include <optional>
#include <string_view>

#include "battle/battle_records.h"

struct EncounterConfig;

/// What bosses and modes change on newly built enemies. Each does nothing for other encounters.
namespace AutoBattleEngine {

/// The boosts of a boss encounter, which differ by its day.
void ApplyBossPhase(const EncounterConfig& encounter, BattleUnits& enemies);

/// The rogue trial's "rogue_enemy_" tokens.
void ApplySecretRogueEnemyTuning(const EncounterConfig& encounter, BattleUnits& enemies);

/// Deeper floors of the endless realm trade hit points for attack, speed and accuracy.
void ApplyEndlessEnemyTuning(const EncounterConfig& encounter, BattleUnits& enemies);

/// The floor in an id such as "tower_endless_secret_12_0".
std::optional<int> EndlessFloor(std::string_view encounterId);

}  // namespace AutoBattleEngine
