#pragma once

#include <cstdint>
#include <string>

struct EndlessSecretRealmRunState;
struct GameConfigs;
struct GameState;

// A day's first thirty floors pay what their stamina would have earned in the domain's expedition. Each payment tops
// the day's total up to the budget's curve, so the total can never exceed it.
namespace EndlessSecretRealmService {

inline constexpr int kLastRewardedFloor = 30;
inline constexpr int kCheckpointSpacing = 5;
inline constexpr int kDailyTokenCap = 1000;

enum class Resource { Stone, Herb, Ore, Essence, Sand };

/// The stamina of one attempt at a floor of the domain, on any route.
int RouteCost(int domain);

/// What one stamina point earns in the domain's expedition, in millionths.
int64_t RegionalBaselineBudgetMicros(const GameConfigs& configs, int domain, Resource resource);

/// The most that floors 1 to `floor` pay together.
int64_t BudgetTarget(const GameConfigs& configs, int domain, Resource resource, int floor);

int FloorFateToken(int domain, int floor);

/// The reward expression that a first win of the floor would pay now, with a checkpoint's sand.
std::string RewardPreview(const EndlessSecretRealmRunState& run, const GameConfigs& configs, int floor);

/// Each pays, adds to the run's issued totals and lists the gains.
std::string GrantFloorReward(GameState& state, const GameConfigs& configs, int floor);
std::string GrantCheckpointReward(GameState& state, const GameConfigs& configs, int floor);

}  // namespace EndlessSecretRealmService
