#pragma once

struct EncounterConfig;
struct GameConfigs;
struct GameState;

/// The rewards and counters of mainline victories and sweeps.
namespace AdventureProgressionService {

inline constexpr int kFullRateSweeps = 10;  ///< A day's sweeps pay in full up to here,
inline constexpr int kHalfRateSweeps = 20;  ///< half up to here, and a fifth beyond.

bool IsCleared(const GameState& state, const EncounterConfig& stage, bool smallWorld = false);

/// Counts the win, records a first clear with its milestones, and pays the stage's reward.
void GrantBattleVictory(GameState& state, const EncounterConfig& stage, bool firstClear);

/// Pays `count` sweeps at the day's falling rate. The stamina is the caller's to take.
void GrantSweepRewards(GameState& state, const EncounterConfig& stage, int count);

/// Moves an old save's small-world clears onto the extended mainline, without pay. Returns how many moved.
int MigrateHiddenSmallWorldProgress(GameState& state, const GameConfigs& configs);

}  // namespace AdventureProgressionService
