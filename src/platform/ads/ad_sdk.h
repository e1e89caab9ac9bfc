#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

/// How the service is started.
struct AdSdkConfig {
    std::string appId;
    std::string appName = "Ambrevast";
    bool mediation = true;
    bool allowShowNotification = false;
    bool debug = false;
    int titleBarTheme = 0;
};

struct AdSlot {
    std::string slotId;
    std::string userId;
    bool vertical = true;
    std::string rewardName = "灵石";
    int rewardAmount = 1;
    /// Asks the networks to say why a load failed.
    std::vector<std::pair<std::string, std::string>> mediationExtras = {{"show_adn_load_error_detail", "1"}};
};

/// An ad mediation service. It answers on the main thread, late, twice or never, and any call may throw.
class AdSdk {
public:
    virtual void Start(const AdSdkConfig& config, std::function<void(bool success, std::string message)> started) = 0;
    virtual void Load(const AdSlot& slot, std::function<void(RewardedVideo)> loaded,
                      std::function<void(int code, std::string message)> failed) = 0;

protected:
    ~AdSdk() = default;
};
