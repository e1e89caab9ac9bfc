/*
 * Plays the part of an ad SDK inside the game: Start and Load answer at once, and a loaded video
 * opens a window with a countdown. Reaching the end reports a reward and closes; leaving early
 * closes without one. The `fault` field picks which step misbehaves, so a caller's failure paths
 * can be exercised.
 */
#include "platform/ads/local_ad_sdk.h"

#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kVideoSeconds = 5;
constexpr int kNoFill = 20001;

}  // namespace

LocalAdSdk& LocalAdSdk::Build(Node& parent) {
    Node& root = parent.AddChild("本地模拟视频");
    const auto window = kit::Window(root, "本地模拟视频", {940, 1060});
    kit::Scenery(window.body->AddChild("Scene").DockTop(560), "Backdrops/main");
    kit::Body(window.body->AddChild("Note").DockTop(110, {.top = 574}),
              "这里没有真正的广告，也不联网。\n看一会儿山水，倒计时结束便发放奖励。", Align::Center);
    auto& sdk =
        root.Add<LocalAdSdk>(kit::ProgressBar(window.body->AddChild("Countdown").DockTop(48, {40, 0, 40, 704})));
    Button& leave = kit::SecondaryButton(
        window.body->AddChild("Leave").PlaceAt(Anchor::Bottom, {}, {400, kit::kButtonHeight}), "放弃奖励");
    for (Button* button : {&leave, &*window.close}) button->OnClick([&sdk] { sdk.Close(); });
    return sdk;
}

void LocalAdSdk::Start(const AdSdkConfig&, std::function<void(bool, std::string)> started) {
    // Answers before Start returns, so the caller's state must be ready beforehand.
    started(fault != Fault::StartFails, "本地模拟");
}

void LocalAdSdk::Load(const AdSlot&, std::function<void(RewardedVideo)> loaded,
                      std::function<void(int, std::string)> failed) {
    if (fault == Fault::Silence) return;
    if (fault == Fault::LoadError) return failed(kNoFill, "没有可用的视频");
    if (fault == Fault::EmptyAd) return loaded(nullptr);
    loaded([this](VideoListeners shownTo) { Show(std::move(shownTo)); });
}

void LocalAdSdk::Show(VideoListeners shownTo) {
    if (fault == Fault::ShowThrows) throw std::runtime_error("视频无法展示");
    if (fault == Fault::VideoError) return shownTo.videoError();
    listeners = std::move(shownTo);
    kit::Open(*this);
    // Qualified because this class's own Start hides the one that runs routines.
    Behaviour::Start(CountDown());
}

Routine LocalAdSdk::CountDown() {
    // Halfway, at t = 0.5, the bar is half full and the 2.5 seconds left read as 3.
    co_await Tween(kVideoSeconds, [this](float t) {
        // The bar drains with the seconds left, as the label counts them.
        countdown.Show(1 - t, 1, fmt::format("还剩 {} 秒", CeilToInt(kVideoSeconds * (1 - t))));
    });
    // Must precede Close, which empties the listeners and makes the caller settle the reward.
    listeners.rewardArrived(fault != Fault::InvalidReward, 0, std::nullopt);
    Close();
}

void LocalAdSdk::Close() {
    SetActive(false);
    // The listeners are emptied before `closed` runs, so a video shown from inside it keeps its
    // own set. A video must be showing, as calling an empty std::function throws.
    std::exchange(listeners, {}).closed();
}
