#pragma once

#include <string>

#include "companions/rules/recruitment_service.h"

/// What the player is told about the fate pool.
namespace RecruitmentService {

/// The five odds on a line, highest quality first.
std::string OddsLine(const Odds& odds);
/// A line per quality with today's odds of each single fellow.
std::string CurrentPerCardOdds(const GameState& state, const GameConfigs& configs);
/// Today's and tomorrow's recommendations, and the open pool by quality.
std::string PoolSummary(const GameState& state, const GameConfigs& configs);
std::string ProbabilityDisclosure(const GameState& state, const GameConfigs& configs);

}  // namespace RecruitmentService
