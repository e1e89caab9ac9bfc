#pragma once

#include <cstdint>

#include "base/ticks.h"

struct GameConfigs;
struct GameState;

/// What a pool holds, or what a claim paid.
struct OfflineRewardGrant {
    int64_t cultivation = 0;
    int stamina = 0;
    int64_t spiritStones = 0;
    int herbs = 0;
    int fateTokens = 0;

    bool IsEmpty() const {
        return cultivation <= 0 && stamina <= 0 && spiritStones <= 0 && herbs <= 0 && fateTokens <= 0;
    }
    bool operator==(const OfflineRewardGrant&) const = default;
};

/// Turns time away into two pools: the base pool, and a second helping that a video unlocks.
namespace OfflineRewardService {

/// How much time away each pool takes before it must be claimed.
inline constexpr int kPoolSeconds = 28'800;
inline constexpr int kCycleSeconds = 5;

/// When the player was last seen: the latest stored clock that is not after `latestAllowed`, or 0.
Ticks PersistedOfflineStartTicks(const GameState& state, Ticks latestAllowed);

/// Adds a span of time away, and whatever the cave has ready, to both pools. True when either gained something.
/// The cave's clocks move on even when the pools are full.
bool Capture(GameState& state, const GameConfigs& configs, Ticks now, int elapsedSeconds);

bool HasBaseReward(const GameState& state);
bool HasAdBonus(const GameState& state);
bool HasAnyReward(const GameState& state);

OfflineRewardGrant BaseReward(const GameState& state);
OfflineRewardGrant AdBonus(const GameState& state);

/// The video pool as a claim would pay it now, under the cultivation and stamina caps.
OfflineRewardGrant VideoClaimPreview(const GameState& state, const GameConfigs& configs);

/// Pays and empties the base pool, counting its cycles toward the daily tasks. Returns what the caps let through.
OfflineRewardGrant ClaimBase(GameState& state, const GameConfigs& configs);

/// Pays and empties the video pool. Returns what the caps let through.
OfflineRewardGrant ClaimVideo(GameState& state, const GameConfigs& configs);

/// Pays the base pool's stamina alone and returns the rise.
int ClaimStaminaOnly(GameState& state);

}  // namespace OfflineRewardService
