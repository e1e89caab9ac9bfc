#pragma once

#include <cstdint>
#include <string>

#include "base/ticks.h"

struct GameState;

/// What the cave's facilities produce and teach. A level below 1 counts as 1.
namespace CaveEconomy {

inline constexpr int kMaxLevel = 25;
inline constexpr int kMaxProductionSeconds = 8 * 3600;
inline constexpr int kMaxFateTokensPerHour = 60;

bool IsFacilityMaxed(int level);

// The herb field: one herb an interval.
int FieldIntervalSeconds(int level);
int FieldIntervalSeconds(const GameState& state);
int FieldCapacity(int level);
int FieldCapacity(const GameState& state);
int FieldPerHour(int level);

// The spirit vein: one batch of stones an interval.
int StoneIntervalSeconds(int level);
int StoneIntervalSeconds(const GameState& state);
int StonePerBatch(int level);
int StonePerBatch(const GameState& state);
int64_t StonePerHour(int level);
int64_t StonePerHour(const GameState& state);
int64_t StoneCapacity(int level);
int64_t StoneCapacity(const GameState& state);
int SpiritConcentrationPercent(int coreLevel);

// The workshops take their level as an argument, so that an upgrade can be previewed.
int AlchemyMastery(const GameState& state, int level);
int AlchemyYield(int level);
int ForgeMastery(const GameState& state, int level);

// Fate tokens come from the cave as a whole.
int CaveTotalRating(const GameState& state);
int FateTokenPerHour(int rating);
int FateTokenPerHour(const GameState& state);
int64_t FateTokenCapacity(const GameState& state);

// What waits to be collected at `now`; nothing while a clock has not started.
int FieldReady(const GameState& state, Ticks now);
int64_t StoneReady(const GameState& state, Ticks now);
int64_t FateTokenReady(const GameState& state, Ticks now);

/// Three hours of the spirit vein's output.
int64_t AdStoneReward(const GameState& state);
int AdStaminaGain(const GameState& state);
/// Pays the supply video, whose stamina may exceed the maximum, and returns the message.
std::string GrantAdReward(GameState& state);

}  // namespace CaveEconomy
