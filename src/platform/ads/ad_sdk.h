#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// Why an ad network turned a reward down.
struct RewardRefusal {
    int mediationCode = 0;
    std::string mediationMessage;
    std::string network;
    int reason = 0;
    int serverCode = 0;
    std::string serverMessage;
};

struct VideoListeners {
    std::function<void(bool valid, int rewardType, std::optional<RewardRefusal>)> rewardArrived;
    std::function<void()> closed;
    std::function<void()> videoError;
};

/// A loaded video, which can be shown once.
using RewardedVideo = std::function<void(VideoListeners)>;

struct AdSlot {
    std::string slotId;
    std::string userId;
    std::string rewardName = "灵石";
    int rewardAmount = 1;
};

/// An ad mediation service. It answers on the main thread, late, twice or never, and any call may throw.
class AdSdk {
public:
    virtual void Start(const std::string& appId, std::function<void(bool success, std::string message)> started) = 0;
    virtual void Load(const AdSlot& slot, std::function<void(RewardedVideo)> loaded,
                      std::function<void(int code, std::string message)> failed) = 0;

protected:
    ~AdSdk() = default;
};
