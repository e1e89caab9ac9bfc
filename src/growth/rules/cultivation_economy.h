#pragma once

#include <cstdint>

struct GameConfigs;
struct GameState;

/// The numbers of the idle loop: what a meditation cycle yields and how stamina comes back.
namespace CultivationEconomy {

inline constexpr int kCycleSeconds = 5;

/// Cultivation gained per cycle; at least 1.
int GainPerCycle(const GameState& state);

/// Seconds per stamina point, at the state's own cave level or at another one.
int StaminaRecoverySeconds(const GameState& state);
int StaminaRecoverySeconds(const GameState& state, int caveLevel);

/// Raises stamina toward its maximum. Stamina that already stands above it is never lowered.
void AddStamina(GameState& state, int amount);

/// The most cultivation the state may hold: unlimited, except in front of the golden-core tribulation.
int64_t StoredCultivationCap(const GameState& state, const GameConfigs& configs);
void ClampStoredCultivation(GameState& state, const GameConfigs& configs);

}  // namespace CultivationEconomy
