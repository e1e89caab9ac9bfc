/*
 * Shows the two pools of offline rewards and pays each one out. The window opens by itself through
 * OnOfflineAvailable, or on request through Show, and Refresh redraws it from the game state. Both
 * claims store what was paid in `grant` inside the state change, and Announce reads it afterwards
 * for the toast and the analytics. The base pool pays at once, the video pool only through the ad
 * service.
 */
#include "core/screens/offline_reward_popup.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "modes/adventure/rules/cave_economy.h"
#include "platform/ads/rewarded_ad_service.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/guide/guide_action_service.h"
#include "ui/shell/toast_ui.h"

namespace {

// The guide is over once the step has moved past the last entry.
bool GuideFinished() { return Game::State().guideStep >= Count(Game::Configs().Guides); }

// Rounds down to whole minutes: 59 s gives 0 minutes and 3725 s gives 1 hour 2 minutes. Negative
// time counts as 0.
std::string FormatDuration(int64_t seconds) {
    const int64_t minutes = std::max<int64_t>(0, seconds) / 60;
    return minutes < 60 ? fmt::format("{}分钟", minutes) : fmt::format("{}小时{}分钟", minutes / 60, minutes % 60);
}

/// The offline time that each pool holds. The cave's ready stores go into the pools without any: a pool that pays
/// them and holds no time is left out, rather than read as paying for 0 minutes, and with no time in either pool the
/// line is empty.
std::string Durations(const GameState& state) {
    const int64_t base = state.pendingOfflineSeconds, video = state.pendingOfflineBonusSeconds;
    if (base <= 0 && video <= 0) return "";
    std::vector<std::string> pools;
    // With base 0, nothing in the base pool and 7200 s of video time, both are listed, as 0
    // minutes and 2 hours 0 minutes. If the base pool did hold a reward, only the video pool would
    // be.
    if (base > 0 || !OfflineRewardService::HasBaseReward(state)) pools.push_back("普通池 " + FormatDuration(base));
    if (video > 0 || !OfflineRewardService::HasAdBonus(state)) pools.push_back("视频池 " + FormatDuration(video));
    return Join(pools, " / ");
}

// Skips amounts of zero or less. Announce reuses this text and turns the line breaks into
// semicolons.
std::string Lines(const OfflineRewardGrant& grant) {
    std::vector<std::string> lines;
    if (grant.cultivation > 0) lines.push_back("修为  +" + FormatNumber(grant.cultivation));
    if (grant.stamina > 0) lines.push_back(fmt::format("真元  +{}", grant.stamina));
    if (grant.spiritStones > 0) lines.push_back("灵石  +" + FormatNumber(grant.spiritStones));
    if (grant.herbs > 0) lines.push_back(fmt::format("灵草  +{}", grant.herbs));
    if (grant.fateTokens > 0) lines.push_back(fmt::format("契缘符  +{}", grant.fateTokens));
    return lines.empty() ? "暂无可领取资源" : Join(lines, "\n");
}

// Unlike Lines it keeps the zero amounts, so the keys made from it have the same fields in the
// same order.
std::string Expression(const OfflineRewardGrant& grant) {
    return fmt::format("cultivation:{}|stamina:{}|stone:{}|herb:{}|token:{}", grant.cultivation, grant.stamina,
                       grant.spiritStones, grant.herbs, grant.fateTokens);
}

// Turns cultivation:120|stamina:0 and so on into cultivation_120_stamina_0 and so on.
std::string RewardKey(const OfflineRewardGrant& grant) { return Join(SplitAny(Expression(grant), ":|"), "_"); }

void ShowPool(const OfflinePoolView& pool, const OfflineRewardGrant& grant, std::string_view heading,
              std::string_view lines) {
    pool.icons.Show(Expression(grant));
    // The amounts stand in the lines below.
    for (Text* count : pool.icons.row->AllBelow<Text>()) count->SetActive(false);
    pool.lines->SetText(fmt::format("<b>{}</b>\n{}", heading, lines));
}

}  // namespace

OfflineRewardPopup& OfflineRewardPopup::Build(Node& canvas) {
    Node& root = canvas.AddChild("OfflineRewardPopup");
    return root.Add<OfflineRewardPopup>(BuildOfflineReward(root));
}

void OfflineRewardPopup::Bind() {
    view.base.claim->OnClick([this] { ClaimBase(); });
    view.video.claim->OnClick([this] { ClaimVideo(); });
    view.closeButton->OnClick([this] { Hide(); });
    Listen(Game::Root().OfflineRewardAvailable, [this] { OnOfflineAvailable(); });
}

void OfflineRewardPopup::OnOfflineAvailable() {
    // Tested before Show, which would otherwise raise the nothing-to-claim toast without the
    // player having asked. OnStart comes through here as well, for rewards that were ready before
    // the listener was.
    if (GuideFinished() && OfflineRewardService::HasAnyReward(Game::State())) Show();
}

void OfflineRewardPopup::Show() {
    if (!OfflineRewardService::HasAnyReward(Game::State())) return Toast("当前没有待领取的洞府收益");
    // Must come before Refresh, which does nothing while the window is hidden.
    view.windowRoot->SetActive(true);
    BringToFront();
    Refresh();
    Game::ReportPopupOpened("offline_reward");
}

void OfflineRewardPopup::Refresh() {
    if (!view.windowRoot->IsActive()) return;
    const GameState& state = Game::State();
    // Closes the window once neither pool has anything left.
    if (!OfflineRewardService::HasAnyReward(state)) return Hide();
    const bool hasBase = OfflineRewardService::HasBaseReward(state);
    const bool pending = RewardedAdService::Get().IsPending();
    const auto base = OfflineRewardService::BaseReward(state);
    const auto video = OfflineRewardService::VideoClaimPreview(state, Game::Configs());

    view.durationText->SetText(Durations(state));
    view.rateText->SetText(
        fmt::format("普通领取与视频领取分开累计，各自最多8小时\n契缘符每小时{}枚\n视频领取不计入每日激励视频次数",
                    CaveEconomy::FateTokenPerHour(state)));
    ShowPool(view.base, base, "普通领取奖励", hasBase ? Lines(base) : "普通部分已领取");
    ShowPool(view.video, video, "视频领取奖励", Lines(video));
    view.base.claim->SetActive(hasBase);
    // A running ad request locks the base pool too, so the two claims cannot overlap.
    view.base.claim->SetInteractable(!pending);
    // With the video share claimed, or with nothing in it that the cultivation cap leaves room for, watching a video
    // would pay nothing: the button stands greyed until it would.
    view.video.claim->SetInteractable(!pending && !video.IsEmpty());
    view.video.claim->SetLabel(pending ? "广告请求中" : "观看视频领取");
}

void OfflineRewardPopup::ClaimBase() {
    // The change has to fill `grant` before Announce reads it.
    Game::Change([this](GameState& state) { grant = OfflineRewardService::ClaimBase(state, Game::Configs()); });
    Announce("normal_");
}

void OfflineRewardPopup::ClaimVideo() {
    // The preview is taken again at the click, so no ad is spent on a claim that would pay
    // nothing.
    if (OfflineRewardService::VideoClaimPreview(Game::State(), Game::Configs()).IsEmpty()) return;
    RewardedAdService& videos = RewardedAdService::Get();
    // The payout happens in `rewardMutation` and the message in `onRewardGranted`, which relies on
    // the mutation having run. Leaving the daily cap alone matches the promise in the rate text.
    const bool started = videos.TryShow(
        {.placement = "offline_reward_video",
         .countTowardsDailyCap = false,
         .rewardMutation =
             [this](GameState& state) { grant = OfflineRewardService::ClaimVideo(state, Game::Configs()); },
         .onRewardGranted = [this] { Announce("rewarded_"); },
         .onNotRewarded =
             [this] {
                 Toast("广告未完整观看，洞府收益仍为你保留");
                 // Brings the buttons back from their pending state.
                 Refresh();
             }});
    if (!started) Toast(videos.BlockReason(false));
    // Shows the request as pending straight away, or restores the buttons if it did not start.
    Refresh();
}

void OfflineRewardPopup::Announce(std::string_view kind) {
    GuideActionService::Report("cave_collected");
    // The prefix tells the two pools apart in the analytics, as in normal_cultivation_120 and so
    // on.
    TapDBAnalytics::TrackGrowth("offline_reward", "claim", fmt::format("{}{}", kind, RewardKey(grant)));
    Toast("已领取洞府收益：" + ReplaceAll(Lines(grant), "\n", "; "));
}
