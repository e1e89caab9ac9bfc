#pragma once

#include <string>

struct EncounterConfig;
struct GameState;

/// What a mainline battle costs, and what a practice battle pays.
namespace AdventureActionEconomy {

inline constexpr int kChallengeCost = 2;
inline constexpr int kPaidPracticeWins = 3;

/// Stamina for one challenge: 1 for an uncleared stage of the first region, else 2.
int ChallengeCost(const GameState& state, const EncounterConfig& stage);

/// Stamina to give back after losing a stage that is still not cleared.
int FailureRefund(const GameState& state, const EncounterConfig& stage, int chargedCost);

/// Counts a practice win, pays it while today's allowance lasts, and returns the message.
std::string GrantPracticeVictory(GameState& state);

}  // namespace AdventureActionEconomy
