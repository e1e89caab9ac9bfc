#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

class GroMoreAdManager;
struct GameState;

struct RewardedAdRequest {
    std::string placement;
    bool countTowardsDailyCap = true;
    /// Runs inside a saved change, only for a video that was watched to its end.
    std::function<void(GameState&)> rewardMutation;
    /// Exactly one of these two runs, possibly before TryShow returns.
    std::function<void()> onRewardGranted;
    std::function<void()> onNotRewarded;
};

/// The one door to rewarded videos. One request is open at a time, and each is settled exactly once.
class RewardedAdService final : public Behaviour {
public:
    static constexpr int kDailyCap = 10;

    /// Adds the service to the node of `ads`, which must stay shown.
    static RewardedAdService& Build(GroMoreAdManager& ads);
    static RewardedAdService& Get();

    explicit RewardedAdService(GroMoreAdManager& ads);

    bool IsPending() const { return activeRequest.has_value(); }
    /// Empty when a video may start.
    std::string BlockReason(bool enforceDailyCap) const;
    /// False, and no callback runs, when it is blocked.
    bool TryShow(RewardedAdRequest request);

private:
    enum class Ending { Rewarded, NotRewarded, TimedOut };

    void FinishRequest(Ending ending);

    Ref<GroMoreAdManager> ads;
    std::optional<RewardedAdRequest> activeRequest;
    int requestNumber = 0;
    RoutineHandle timeoutRoutine;
};
