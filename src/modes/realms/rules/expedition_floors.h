#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "core/tables/encounter_config.h"

struct GameConfigs;
struct GameState;
struct SecretRealmRunState;

/// One lane of a floor. It is never saved: the same run state always builds the same lanes.
struct SecretRealmNode {
    std::string id;
    std::string type;
    std::string title;
    std::string description;
    std::string modifierId;
    int risk = 0;
    int lane = 0;
    int keyDelta = 0;
    int healPercent = 0;
    float lootScale = 1.0f;
    bool available = true;
    std::string unavailableReason;
    std::optional<EncounterConfig> encounter;  ///< Of a battle, elite or boss lane.
};

namespace SecretRealmService {

inline constexpr int kLaneCount = 3;
inline constexpr int kHiddenExitKeys = 2;

/// Keeps the draws for different purposes apart.
enum class Salt { Lane = 17, Event = 71, BattleLoot = 113, HiddenExit = 907 };

/// A fresh generator for one purpose, on one lane of the current floor.
SeededRandom Rng(const SecretRealmRunState& run, int lane, Salt salt);

/// The three lanes of the current floor; none when the run is over or only extraction remains.
std::vector<SecretRealmNode> Choices(const GameState& state, const GameConfigs& configs);

}  // namespace SecretRealmService
