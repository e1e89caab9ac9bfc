/*
 * Takes a rewarded video request through SDK start, load, show and close, and answers its callback
 * with whether a reward was earned. ShowRewardedVideo opens the request, and every ending goes
 * through FinishReward, which resets the flags and schedules a preload for the next one. SDK
 * callbacks may come late or repeatedly, so each carries the request serial or load id it belongs
 * to and is dropped when that has moved on. Timed guards end requests whose SDK stays silent.
 */
#include "platform/ads/gro_more_ad_manager.h"

#include <cxxabi.h>

#include "base/build_settings.h"
#include "base/host.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/scene/frame_clock.h"
#include "platform/ads/ad_debug_tools.h"
#include "platform/ads/ad_diagnostic_popup.h"
#include "platform/analytics/tap_db_analytics.h"
#include "platform/gate/compliance_module.h"
#include "platform/gate/platform_compliance.h"

namespace {

constexpr std::string_view kWrapperVersion = "7.6.0.0";
constexpr std::string_view kPrecheck = "激励视频请求前检查";
constexpr float kLoadGuardSeconds = 30;
constexpr float kShowGuardSeconds = 180;
constexpr float kRetrySeconds = 0.8f;
constexpr float kCacheSeconds = 1800;

// An id still starting with the placeholder text counts as missing, just like a blank one.
bool IsConfigured(std::string_view id) { return !IsBlank(id) && !id.starts_with("请替换"); }

// Creates the id on first use and saves it, so that later loads and later runs send the same one.
std::string LocalUserId() {
    constexpr std::string_view kKey = "GroMoreLocalUserId";
    SettingsStore& settings = Host::Get().Settings();
    if (settings.GetString(kKey).empty()) {
        settings.SetString(kKey, NewGuid());
        settings.Save();
    }
    return settings.GetString(kKey);
}

std::string_view NameOf(Reachability reachability) {
    // Indexed by the enum's value, so the order must match Reachability.
    constexpr std::string_view kNames[] = {"NotReachable", "ReachableViaCarrierDataNetwork",
                                           "ReachableViaLocalAreaNetwork"};
    return kNames[static_cast<int>(reachability)];
}

std::string ExceptionMessage(const std::exception& error) {
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter, and null when it
    // fails, hence the fallback name.
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), std::free);
    return fmt::format("{}：{}", type ? type.get() : "未知异常", error.what());
}

std::string Describe(int rewardType, const RewardRefusal& why) {
    return fmt::format("奖励类型={}，ADN={}，原因={}，服务端错误={} {}，GroMore错误={} {}", rewardType, why.network,
                       why.reason, why.serverCode, why.serverMessage, why.mediationCode, why.mediationMessage);
}

}  // namespace

bool GroMoreAdManager::IsReleaseReady() const { return IsConfigured(ids.appId) && IsConfigured(ids.rewardSlotId); }

void GroMoreAdManager::InitIfNeeded() {
    if (initialized || initializing) return;
    if (!IsConfigured(ids.appId)) return ReportFailure("广告SDK初始化前检查", -1001, "AppId 尚未配置，已跳过初始化");
    // Set before Start, which may answer within the call; OnSdkStarted then clears it. After a
    // failure both flags are false, so a later call tries again.
    initializing = true;
    try {
        sdk.Start({.appId = ids.appId, .debug = Host::Get().developmentBuild},
                  [this](bool success, const std::string& message) { OnSdkStarted(success, message); });
    } catch (const std::exception& error) {
        initializing = initialized = false;
        FailRequest("广告SDK初始化异常", -1003, ExceptionMessage(error));
    }
}

void GroMoreAdManager::OnSdkStarted(bool success, std::string_view message) {
    initializing = false;
    initialized = success;
    if (!success) return FailRequest("广告SDK初始化失败", -1002, message);
    AdDebugConfig::Log(fmt::format("[GroMore] 初始化成功：{}", message));
    // A request that was waiting for the start goes on now. With none waiting, the time is used to
    // fetch a video in advance.
    rewardBusy ? ContinuePendingRewardRequest() : ScheduleRewardPreload(0);
}

void GroMoreAdManager::ShowRewardedVideo(std::function<void(bool)> onCompleted) {
    if (!IsConfigured(ids.rewardSlotId)) {
        ReportFailure(kPrecheck, -1101, "激励视频广告位ID尚未配置");
        return onCompleted(false);
    }
    // The newcomer is turned away with false at once, and the running request keeps its callback
    // and serial.
    if (rewardBusy) {
        ReportFailure(kPrecheck, -1103, "已有激励视频正在加载或播放");
        return onCompleted(false);
    }
    pendingRewardCallback = std::move(onCompleted);
    rewardBusy = true;
    // One guard spans start, load and retry. It captures the raised serial, so for a request that
    // has ended it does nothing, and once a video is showing the longer show guard takes over.
    After(kLoadGuardSeconds, [this, serial = ++rewardRequestSerial] {
        if (IsOpen(serial) && !rewardShowing)
            FailRequest("激励视频请求超时", -1109, "初始化或广告加载超过30秒，已自动解除请求锁");
    });
    // An SDK that starts at once has already gone on with the request.
    const bool wasInitialized = initialized;
    InitIfNeeded();
    if (wasInitialized) ContinuePendingRewardRequest();
    // Catches a start that was skipped for lack of an app id, so the caller is answered now and
    // not after 30 seconds.
    if (!initialized && !initializing) FailRequest(kPrecheck, -1102, "广告SDK未能进入初始化流程");
}

void GroMoreAdManager::ContinuePendingRewardRequest() {
    if (!rewardBusy || rewardShowing) return;
    if (const RewardedVideo ad = TakeCachedReward()) return ShowRewardAd(ad, rewardRequestSerial, 0);
    // Does nothing while a preload is still under way. The request then waits for that load, whose
    // answer is passed on by OnRewardLoaded or OnRewardLoadFailed.
    BeginRewardLoad(rewardRequestSerial, 0, false);
}

RewardedVideo GroMoreAdManager::TakeCachedReward() {
    // Empties the cache whether or not the video is still fresh, so a cached video is handed out
    // once. One exactly 1800 seconds old still passes.
    RewardedVideo ad = std::exchange(cachedRewardAd, nullptr);
    if (!ad || FrameClock::Now() - cachedRewardAt <= kCacheSeconds) return ad;
    AdDebugConfig::Log("[GroMore] 已丢弃过期的激励视频缓存");
    return nullptr;
}

void GroMoreAdManager::BeginRewardLoad(int serial, int attempt, bool preload) {
    // One load runs at a time. A load for a request also needs that request to be open still,
    // while a preload belongs to none and carries serial 0.
    if (!initialized || rewardLoading || (!preload && !IsOpen(serial))) return;
    rewardLoading = true;
    const Load load{++activeRewardLoadId, serial, attempt, preload};
    const auto failed = [this, load](int code, const std::string& message) {
        if (TakeAnswer(load)) OnRewardLoadFailed(load, code, message);
    };
    const auto loaded = [this, load](const RewardedVideo& ad) {
        if (TakeAnswer(load)) OnRewardLoaded(load, ad);
    };
    try {
        sdk.Load({.slotId = ids.rewardSlotId, .userId = LocalUserId()}, loaded, failed);
    } catch (const std::exception& error) {
        // Goes through the same gate as the SDK's own answers, so an exception thrown after the
        // load was answered is ignored.
        failed(-1104, ExceptionMessage(error));
    }
}

// Lets the first answer of the awaited load through and no other. The id is compared first on
// purpose: if load 4 answers while load 5 is running, the test stops there and rewardLoading stays
// set for load 5.
bool GroMoreAdManager::TakeAnswer(const Load& load) {
    return load.id == activeRewardLoadId && std::exchange(rewardLoading, false);
}

void GroMoreAdManager::OnRewardLoadFailed(const Load& load, int code, std::string_view message) {
    if (load.preload) {
        Log::Warning(fmt::format("[GroMore] 激励视频后台预加载失败：{} {}", code, message));
        // The request that waited on this preload starts at attempt 0, so it still has its own
        // retry to come.
        if (rewardBusy) ScheduleRewardRetry(rewardRequestSerial, 0);
    } else if (IsOpen(load.serial)) {
        // Attempt 0 leads to a quiet report and one retry as attempt 1; a failure of attempt 1
        // ends the request.
        if (load.attempt > 0) return FailRequest("激励视频加载失败", code, message);
        ReportFailure("激励视频加载失败，准备重试", code, message, false);
        ScheduleRewardRetry(load.serial, 1);
    }
}

void GroMoreAdManager::OnRewardLoaded(const Load& load, const RewardedVideo& ad) {
    // Treated as a failed load, so an empty ad gets the same single retry.
    if (!ad) return OnRewardLoadFailed(load, -1105, "SDK返回的广告对象为空");
    if (!load.preload) return ShowRewardAd(ad, load.serial, load.attempt);
    // A request opened during the preload gets the video directly and bypasses the cache.
    if (rewardBusy && !rewardShowing) return ShowRewardAd(ad, rewardRequestSerial, 0);
    cachedRewardAd = ad;
    cachedRewardAt = FrameClock::Now();
    AdDebugConfig::Log("[GroMore] 激励视频预加载完成");
}

void GroMoreAdManager::ShowRewardAd(const RewardedVideo& ad, int serial, int attempt) {
    if (!IsOpen(serial) || rewardShowing) return;
    // Set before the call because listeners may fire inside it. FinishReward clears the flag, and
    // setting it later would block the next request.
    rewardShowing = true;
    try {
        ad(ListenersFor(serial));
    } catch (const std::exception& error) {
        rewardShowing = false;
        if (attempt > 0) return FailRequest("激励视频展示异常", -1106, ExceptionMessage(error));
        ReportFailure("激励视频展示异常，准备重试", -1106, ExceptionMessage(error), false);
        // The retry loads a new video, since this one may be shown once at most.
        return ScheduleRewardRetry(serial, 1);
    }
    After(kShowGuardSeconds, [this, serial] {
        if (IsOpen(serial))
            FailRequest("激励视频播放回调超时", -1110, "广告展示后长时间未收到关闭或失败回调，已自动解除请求锁");
    });
}

VideoListeners GroMoreAdManager::ListenersFor(int serial) {
    const auto rewardArrived = [this, serial](bool valid, int rewardType, const std::optional<RewardRefusal>& why) {
        if (valid) {
            // A valid reward is only noted here and paid out when the video closes. With |= a
            // stray callback for an ended request adds nothing and cannot take back a reward
            // already noted.
            rewardGranted |= IsOpen(serial);
        } else {
            ReportFailure("激励奖励校验失败", why ? why->mediationCode : -1108,
                          why ? Describe(rewardType, *why) : "SDK返回奖励无效，且没有附加信息");
        }
    };
    const auto closed = [this, serial] {
        // An invalid reward does not end the request by itself; closing then answers false unless
        // a valid one was noted too.
        if (IsOpen(serial)) FinishReward(rewardGranted);
    };
    const auto videoError = [this, serial] {
        if (IsOpen(serial)) FailRequest("激励视频播放失败", -1107, "SDK未返回更详细的播放错误码");
    };
    return {rewardArrived, closed, videoError};
}

void GroMoreAdManager::ScheduleRewardRetry(int serial, int attempt) {
    // The serial is checked again after the delay by BeginRewardLoad, so a request that ended
    // meanwhile is not retried.
    After(kRetrySeconds, [this, serial, attempt] {
        if (!rewardShowing) BeginRewardLoad(serial, attempt, false);
    });
}

void GroMoreAdManager::ScheduleRewardPreload(float delay) {
    if (!initialized || !IsConfigured(ids.rewardSlotId)) return;
    After(delay, [this] {
        // Checked when the delay is over, because a request may have opened in between and would
        // need the load slot itself.
        if (!rewardBusy && !cachedRewardAd) BeginRewardLoad(0, 0, true);
    });
}

void GroMoreAdManager::FinishReward(bool earned) {
    // The callback is taken out and all state reset before it is called, so it may open the next
    // request straight away. Raising both numbers cuts off late listeners, guards and load
    // answers; clearing rewardLoading lets a new load begin even if the old one never answers.
    const auto answer = std::exchange(pendingRewardCallback, nullptr);
    rewardBusy = rewardGranted = rewardShowing = rewardLoading = false;
    ++rewardRequestSerial;
    ++activeRewardLoadId;
    if (answer) answer(earned);
    ScheduleRewardPreload(1);
}

// Also serves failures with no request open, such as a start made from the debug tools; those are
// reported and nothing is answered.
void GroMoreAdManager::FailRequest(std::string_view stage, int code, std::string_view message) {
    ReportFailure(stage, code, message);
    if (rewardBusy) FinishReward(false);
}

void GroMoreAdManager::ReportFailure(std::string_view stage, int code, std::string_view message,
                                     bool showPlayer) const {
    const DeviceFacts device = Host::Get().Device();
    const auto detail = fmt::format(
        "阶段：{}\n错误码：{}\n错误信息：{}\n初始化状态：{}\n隐私授权：{}\n第三方SDK门禁：{}\n网络状态：{}\n设备：{}"
        "\n系统：{}\n处理器：{}\n"
        "应用：{} 版本{}\n广告封装：{}\nApp ID：{}\n激励广告位：{}",
        stage, code, IsBlank(message) ? "SDK未返回错误信息" : TrimView(message),
        initialized    ? "成功"
        : initializing ? "进行中"
                       : "未成功",
        ComplianceModule::ConsentGranted() ? "已同意" : "未同意",
        PlatformCompliance::CanStartThirdPartySdks() ? "允许" : "未允许", NameOf(device.reachability), device.model,
        device.operatingSystem, device.processor, BuildSettings::PackageId(), BuildSettings::AppVersion(),
        kWrapperVersion, ids.appId, ids.rewardSlotId);
    // Line breaks become separators so that one failure stays one log entry, while the popup keeps
    // the lines.
    Log::Warning("[GroMore诊断] " + ReplaceAll(detail, "\n", " | "));
    TapDBAnalytics::TrackRewardAdDiagnostic(stage, code, message, kWrapperVersion, NameOf(device.reachability));
    if (showPlayer) AdDiagnosticPopup::ShowFailure("广告无法播放", detail);
}
