#pragma once

#include <optional>

#include "battle/ally_units.h"
#include "battle/battle_records.h"
#include "battle/battle_synergy_service.h"
#include "battle/enemy_units.h"
#include "battle/power_ratings.h"
#include "battle/unit_power.h"

/// Resolves a battle at once and in full. Nothing in it is random: the same inputs and seed give the same log.
namespace AutoBattleEngine {

inline constexpr int kRoundLimit = 30;

/// The next value of a counter that starts from the host's entropy.
int CreateBattleSeed();

/// The player's saved formation against the encounter's enemies.
AutoBattleResult Resolve(const GameState& state, const GameConfigs& configs, const EncounterConfig& encounter,
                         int battleSeed);

/// A battle of units that a mode prepared; a side left out is built as above. Prepared allies fight under `synergy`,
/// and their artifacts and inner cores act at the start of a round only with `applyPersonalFormationMechanics`.
AutoBattleResult Resolve(const GameState& state, const GameConfigs& configs, const EncounterConfig& encounter,
                         int battleSeed, std::optional<BattleUnits> allies, std::optional<BattleUnits> enemies,
                         const BattleSynergyRules& synergy = {}, bool applyPersonalFormationMechanics = false);

}  // namespace AutoBattleEngine
