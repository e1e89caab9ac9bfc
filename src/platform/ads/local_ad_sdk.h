#pragma once

#include "engine/ui.h"
#include "platform/ads/ad_sdk.h"
#include "ui/kit/widgets.h"

/// Stands in for an ad network with a short countdown. It uses no network.
class LocalAdSdk final : public Behaviour, public AdSdk {
public:
    enum class Fault { None, StartFails, LoadError, EmptyAd, ShowThrows, VideoError, InvalidReward, Silence };

    /// Adds its hidden window to `parent`.
    static LocalAdSdk& Build(Node& parent);

    explicit LocalAdSdk(kit::Bar countdown) : countdown(countdown) {}

    void Start(const AdSdkConfig& config, std::function<void(bool, std::string)> started) override;
    void Load(const AdSlot& slot, std::function<void(RewardedVideo)> loaded,
              std::function<void(int, std::string)> failed) override;

    Fault fault = Fault::None;

private:
    void Show(VideoListeners shownTo);
    Routine CountDown();
    void Close();

    kit::Bar countdown;
    VideoListeners listeners;
};
