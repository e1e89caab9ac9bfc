#pragma once

#include <string>

class SeededRandom;
struct GameConfigs;
struct GameState;
struct SecretRealmRunState;

// An expedition's loot is temporary until the run ends: extraction pays all of it, a defeat a part.
namespace SecretRealmService {

inline constexpr int kFivefold = 5;

/// Five stays five; anything else is one.
constexpr int NormalizeRewardMultiplier(int multiplier) { return multiplier == kFivefold ? kFivefold : 1; }

/// Inclusive, with the bounds in either order. Equal bounds draw nothing.
int RandomRange(SeededRandom& random, int min, int max);

/// Rolls the domain's loot into the run. Only with `allowItem` can it yield an item or sand.
void AddLoot(SecretRealmRunState& run, const GameConfigs& configs, float scale, SeededRandom& random, bool allowItem);

/// The percent of the loot that a defeat costs at this realm.
int LossRate(int realmIndex);

/// The loot as a list. Only the final settlement counts the run's multiplier.
std::string LootSummary(const SecretRealmRunState& run, const GameConfigs& configs, bool finalSettlement = false);

/// The soul shards that the first clear of a domain grants.
int FirstClearShards(int regionIndex);

/// Each ends the run, pays and says what was paid. A completed run also counts as a clear.
std::string Defeat(GameState& state, const GameConfigs& configs);
std::string Extract(GameState& state, const GameConfigs& configs, bool completed);

}  // namespace SecretRealmService
