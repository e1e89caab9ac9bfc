#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FellowConfig;
struct GameConfigs;
struct GameState;

/// What the codex says of every fellow, met or not.
namespace FellowCodexService {

/// Every fellow: best quality first, then the earliest to unlock.
std::vector<const FellowConfig*> Entries(const GameConfigs& configs);

bool IsUnlocked(const GameState& state, std::string_view fellowId);
/// "均衡" for a fellow without a role.
std::string Role(const GameConfigs& configs, const FellowConfig& config);
std::string UnlockCondition(const GameConfigs& configs, const FellowConfig& config);
std::string AcquisitionSource(const GameConfigs& configs, const FellowConfig& config);
/// The whole entry, with the values of level 1.
std::string Detail(const GameState& state, const GameConfigs& configs, const FellowConfig& config);

}  // namespace FellowCodexService
