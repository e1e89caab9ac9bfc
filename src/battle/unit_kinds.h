/*
 * Names the fixed texts that configs and units use for types, roles and difficulties, with small
 * tests built on them.
 */
#pragma once

#include "battle/battle_records.h"
#include "core/tables/encounter_config.h"

/// The unit types, enemy roles and encounter marks that rules ask about.
namespace AutoBattleEngine {

inline constexpr const char* kPlayerUnitId = "player";
inline constexpr const char* kProtagonistType = "主角";

inline constexpr const char* kBossRole = "首领";
inline constexpr const char* kGuardRole = "守卫";
inline constexpr const char* kDamageRole = "输出";
inline constexpr const char* kHealerRole = "治疗";
inline constexpr const char* kControlRole = "控制";

// Same text as `kBossRole`, but compared with an encounter's difficulty, so the two must be
// changed separately.
inline constexpr const char* kBossDifficulty = "首领";
inline constexpr const char* kEliteDifficulty = "精英";

inline bool IsProtagonist(const BattleUnitSnapshot& unit) { return unit.type == kProtagonistType; }

// Either mark is enough: the flag, or an id that ends in "_boss".
inline bool IsBossEncounter(const EncounterConfig& encounter) {
    return encounter.isBoss != 0 || encounter.id.ends_with("_boss");
}

inline bool HasHardDifficulty(const EncounterConfig& encounter) {
    return encounter.difficulty == kBossDifficulty || encounter.difficulty == kEliteDifficulty;
}

}  // namespace AutoBattleEngine
