#pragma once

#include <string>

struct GameConfigs;
struct GameState;

namespace OfflineDiagnosticService {

/// The text that a player copies for customer service: the offline pools, the clock guard and every daily reset.
std::string BuildReport(const GameState& state, const GameConfigs& configs);

}  // namespace OfflineDiagnosticService
