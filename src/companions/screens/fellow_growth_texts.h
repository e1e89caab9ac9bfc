#pragma once

#include <string>

#include "companions/rules/fellow_growth.h"
#include "companions/screens/shown_fellow.h"

/// What the growth pages say about a fellow. A preview never changes the record.
namespace FellowGrowthTexts {

std::string LevelPreview(const GameState& state, const GameConfigs& configs, const ShownFellow& fellow);
std::string StarPreview(const GameConfigs& configs, const ShownFellow& fellow);
/// Where the fellow's shards come from.
std::string StarSource(const GameConfigs& configs, const ShownFellow& fellow);
std::string TransmutationPreview(const FellowState& fellow);

/// What the step costs, or why it is closed. At eight stars, the star step is a refinement.
std::string Cost(const GameState& state, const GameConfigs& configs, const ShownFellow& fellow,
                 FellowGrowth::Step step);

}  // namespace FellowGrowthTexts
