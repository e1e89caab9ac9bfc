#pragma once

#include <string>
#include <vector>

#include "battle/battle_records.h"

struct EncounterConfig;
struct GameConfigs;
struct GameState;

namespace AutoBattleEngine {

/// The power of the saved formation.
int FormationPower(const GameState& state, const GameConfigs& configs);

/// The power of the encounter's enemies.
int EnemyFormationPower(const EncounterConfig& encounter, const GameConfigs& configs);

/// The power of the saved formation against the elements of this encounter.
int EffectiveFormationPower(const GameState& state, const GameConfigs& configs, const EncounterConfig& encounter);

/// The allies' power with offence and toughness weighted by how their elements meet the enemies'.
int ElementAdjustedPower(const BattleUnits& allies, const BattleUnits& enemies);

/// "克制占优", "被克制" or, within 3%, "均衡".
std::string EffectivePowerVerdict(int rawPower, int effectivePower);

/// The element of each enemy in order, repeats kept.
std::vector<std::string> EnemyElements(const EncounterConfig& encounter, const GameConfigs& configs);

/// Advice such as "金（克木）" against the commonest element; empty when nothing overcomes it.
std::string RecommendCounterElement(const std::vector<std::string>& enemyElements);

}  // namespace AutoBattleEngine
