#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/outcome.h"

struct GameState;

/// The seven sign-in days, which run once per save, with one free make-up a week.
namespace SignInService {

inline constexpr std::array<std::string_view, 7> Rewards = {
    "stone:200|token:1",  "cultivation:300|herb:3", "stone:400|essence:40",      "ore:8|jade:1",
    "token:2|essence:60", "stone:800|pill:3",       "token:3|jade:3|stone:1200",
};

/// Today's position among the seven days, from 0.
int TodaySlot(const GameState& state);
bool SlotClaimed(const GameState& state, int slot);

/// Whether a missed day before the slot `today` can still be made up this week.
bool HasMakeup(const GameState& state, int today);
bool CanClaim(const GameState& state);
/// Signs in or, once signed, makes up the earliest missed day.
Outcome Claim(GameState& state);
/// The sign-in button's text.
std::string Label(const GameState& state);

}  // namespace SignInService
