#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_records.h"

struct EncounterConfig;
struct GameConfigs;

namespace AutoBattleEngine {

/// The encounter's enemies, scaled to its power. A seed other than 0 rotates the line-up and its elements.
BattleUnits BuildEnemies(const EncounterConfig& encounter, const GameConfigs& configs, int encounterSeed = 0);

/// Up to five role names or fellow ids: the encounter's own line-up, or the default one for its day and difficulty.
std::vector<std::string> ParseEnemyFormation(const EncounterConfig& encounter);

/// The number after `prefix` in a list of mode tokens such as "rogue_hp_20;rogue_attack_-5", within -90..300; else 0.
int BattleMechanicValue(std::string_view tokens, std::string_view prefix);

}  // namespace AutoBattleEngine
