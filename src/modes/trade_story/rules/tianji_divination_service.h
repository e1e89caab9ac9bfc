#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct GameState;

/// The numbers of the divination duel. Every roll is a pure function of the session's seed and the round, from 1.
namespace TianjiDivinationService {

inline constexpr int kDailyUses = 10;
inline constexpr int kMaxRounds = 50;

/// What the spirit reaches for in a round: small sums at first, up to a million from the eleventh.
int RollStealByRound(int round, int seed);
int CapToCarried(int rolled, int64_t carried);
int InitialSteal(int64_t carried, int seed);
int NextSteal(int64_t carried, int round, int seed);
/// The word for how a steal compares with the one before.
std::string_view StealTrend(int current, int previous);

/// Whether the player's strike lands: 99 times in 100.
bool Hit(int round, int seed);
bool FleeAttempt(int round, int seed);
bool FleeSuccess(int round, int seed);

/// Takes up to `requested` stones and returns how many were taken.
int TakeStones(GameState& state, int requested);
/// Pays twice the last steal or, rarely, a gift, and returns the payout text.
std::string ApplyReward(GameState& state, int lastSteal, int seed);

}  // namespace TianjiDivinationService
