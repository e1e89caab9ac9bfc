#pragma once

#include <string_view>

#include "base/outcome.h"

struct FellowConfig;
struct FellowState;
struct GameConfigs;
struct GameState;

/// The ways in which the player grows a fellow, behind one door that also counts them for the daily task.
namespace FellowGrowth {

/// A beast's `Level` is a feeding.
enum class Step { Level, Breakthrough, Star, Transmutation, Skill };

bool CanTake(const GameState& state, const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow,
             Step step);

/// Succeeds when the fellow has gained anything, be it only experience.
Outcome Take(GameState& state, const GameConfigs& configs, std::string_view fellowId, Step step);

}  // namespace FellowGrowth
