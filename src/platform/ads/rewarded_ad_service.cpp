/*
 * Turns a finished ad into a game reward, one request at a time. TryShow checks the gates, stores
 * the request, starts a timer and passes the call to the ad manager; whichever of answer and timer
 * comes first goes to FinishRequest. That changes the game state and runs the caller's matching
 * callback.
 */
#include "platform/ads/rewarded_ad_service.h"

#include "base/log.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "engine/scene/node.h"
#include "platform/ads/gro_more_ad_manager.h"
#include "platform/analytics/tap_db_analytics.h"
#include "platform/gate/platform_compliance.h"
#include "ui/shell/game_screen.h"

namespace {

constexpr float kTimeoutSeconds = 180;

ProcessWide<Ref<RewardedAdService>> instance;

void Track(std::string_view action, std::string_view placement, bool success) {
    TapDBAnalytics::TrackRewardAd(fmt::format("{}{}", action, placement), success, Game::State().adViewsToday);
}

}  // namespace

RewardedAdService& RewardedAdService::Build(GroMoreAdManager& ads) {
    return *(*instance = ads.GetNode().Add<RewardedAdService>(ads));
}

// Dereferences the stored instance, so Build must have run first.
RewardedAdService& RewardedAdService::Get() { return **instance; }

RewardedAdService::RewardedAdService(GroMoreAdManager& ads) : ads(ads) {}

// An empty result means a request may start. The reasons are tested in order, so missing
// permission is named before the cap.
std::string RewardedAdService::BlockReason(bool enforceDailyCap) const {
    if (!PlatformCompliance::CanStartThirdPartySdks()) return "你尚未完成隐私授权与实名认证，当前无法播放激励视频";
    if (enforceDailyCap && Game::State().adViewsToday >= kDailyCap) return "今日激励视频次数已达上限";
    return IsPending() ? "已有激励视频正在请求或播放" : "";
}

bool RewardedAdService::TryShow(RewardedAdRequest request) {
    if (!BlockReason(request.countTowardsDailyCap).empty()) return false;
    const std::string placement = IsBlank(request.placement) ? "unknown" : Trim(request.placement);
    activeRequest = std::move(request);
    activeRequest->placement = placement;
    Track("request_", placement, true);
    timeoutRoutine = After(kTimeoutSeconds, [this] { FinishRequest(Ending::TimedOut); });

    // The number ties an answer to its request. If request 3 times out and 4 is open, a late
    // answer to 3 is logged and dropped.
    const auto complete = [this, placement, number = ++requestNumber](bool earned) {
        if (!IsPending() || number != requestNumber) return Log::Warning("[激励广告] 已忽略旧或重复回调：" + placement);
        FinishRequest(earned ? Ending::Rewarded : Ending::NotRewarded);
    };
    try {
        ads->ShowRewardedVideo(complete);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("[激励广告] 平台请求异常，按未完成处理：{}", error.what()));
        // Passing through `complete` means an exception after an answer cannot end the request
        // twice.
        complete(false);
    }
    // True promises an ending by callback, which may already have run.
    return true;
}

void RewardedAdService::FinishRequest(Ending ending) {
    // value() throws with no open request, so callers must hold one. Taking it out and stopping
    // the timer come before any callback.
    const RewardedAdRequest request = std::exchange(activeRequest, std::nullopt).value();
    timeoutRoutine.Stop();
    if (ending != Ending::Rewarded) {
        Track(ending == Ending::TimedOut ? "timeout_" : "not_rewarded_", request.placement, false);
        if (request.onNotRewarded) request.onNotRewarded();
        return;
    }
    // Count and reward go into one state change, with the count first, so the mutation sees the
    // raised adViewsToday, as does the Track call below.
    Game::Change([&](GameState& state) {
        if (request.countTowardsDailyCap) ++state.adViewsToday;
        if (request.rewardMutation) request.rewardMutation(state);
    });
    Track("reward_granted_", request.placement, true);
    if (request.onRewardGranted) request.onRewardGranted();
}
