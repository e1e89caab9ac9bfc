#pragma once

#include "ui/red_dots/red_dot_key.h"

struct FellowState;
struct GameConfigs;
struct GameState;

/// Whether the player can do something worth a red dot right now. Nothing here changes the state.
namespace RedDotRuleService {

inline constexpr int kWholeGroup = -1;

/// `argument` names one row, slot or card of the key's group.
bool IsActive(RedDotKey key, const GameState& state, const GameConfigs& configs, int argument = kWholeGroup);

bool CanGrowFellow(const GameState& state, const GameConfigs& configs, const FellowState& fellow);

}  // namespace RedDotRuleService
