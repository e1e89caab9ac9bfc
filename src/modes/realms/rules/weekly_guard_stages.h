#pragma once

#include <optional>
#include <vector>

#include "battle/battle_records.h"
#include "core/state/weekly_guard_run_state.h"
#include "core/tables/encounter_config.h"
#include "core/tables/stage_configs.h"

struct GameConfigs;
struct GameState;

// The weekly guard's stages and their battles. Stages count from 1.
namespace WeeklyGuardService {

/// The table's row, else the built-in form of the stage.
WeeklyGuardStageConfig StageConfig(const GameConfigs& configs, int domain, int stage);

/// The power that the stage's enemies are scaled to.
int EncounterPower(int domain, int stage);

/// The least dao-seal rank of the stage's hostile fellows.
int EnemyDaoSealRank(int stage);

/// The stage's enemies under the run's seed and builds; none until a domain is locked.
std::vector<WeeklyGuardEnemySnapshot> BuildEncounterSnapshot(const WeeklyGuardRunState& run, const GameConfigs& configs,
                                                             int stage);

/// How the current stage is announced. Its enemies are the run's snapshot, not built from this.
EncounterConfig BuildEncounter(const WeeklyGuardRunState& run, const GameConfigs& configs);

/// Fights the started challenge under the run's seed; nothing when either side is empty.
std::optional<AutoBattleResult> BuildPreparedBattle(const GameState& state, const GameConfigs& configs);

}  // namespace WeeklyGuardService
