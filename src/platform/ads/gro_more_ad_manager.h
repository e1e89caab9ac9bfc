#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "platform/ads/ad_sdk.h"

struct AdIds {
    std::string appId = "7302846";
    std::string rewardSlotId = "296017359";
};

/// Loads and shows one rewarded video at a time, keeps the next one ready, and answers every request exactly once:
/// true only when the network confirmed the reward and the video then closed.
class GroMoreAdManager final : public Behaviour {
public:
    explicit GroMoreAdManager(AdSdk& sdk) : sdk(sdk) {}

    bool IsInitialized() const { return initialized; }
    bool IsReleaseReady() const;

    void InitIfNeeded();
    void ShowRewardedVideo(std::function<void(bool earned)> onCompleted);

    AdIds ids;

private:
    /// One load. Its answer counts only while its id is the awaited one.
    struct Load {
        int id = 0;
        int serial = 0;
        int attempt = 0;
        bool preload = false;
    };

    bool IsOpen(int serial) const { return rewardBusy && serial == rewardRequestSerial; }
    void OnSdkStarted(bool success, std::string_view message);
    void ContinuePendingRewardRequest();
    RewardedVideo TakeCachedReward();
    void BeginRewardLoad(int serial, int attempt, bool preload);
    bool TakeAnswer(const Load& load);
    void OnRewardLoadFailed(const Load& load, int code, std::string_view message);
    void OnRewardLoaded(const Load& load, const RewardedVideo& ad);
    void ShowRewardAd(const RewardedVideo& ad, int serial, int attempt);
    VideoListeners ListenersFor(int serial);
    void ScheduleRewardRetry(int serial, int attempt);
    void ScheduleRewardPreload(float delay);
    void FinishReward(bool earned);
    void FailRequest(std::string_view stage, int code, std::string_view message);
    void ReportFailure(std::string_view stage, int code, std::string_view message, bool showPlayer = true) const;

    AdSdk& sdk;
    bool initialized = false;
    bool initializing = false;
    bool rewardBusy = false;
    bool rewardGranted = false;
    bool rewardShowing = false;
    bool rewardLoading = false;
    /// Raised when a request opens and again when it ends, so that late callbacks find a number that is not theirs.
    int rewardRequestSerial = 0;
    int activeRewardLoadId = 0;
    RewardedVideo cachedRewardAd;
    float cachedRewardAt = 0;
    std::function<void(bool)> pendingRewardCallback;
};
