/*
 * Runs a card that offers a reward for watching a video. Build lays out the widgets, Refresh
 * derives label and button from the game state, the consent and any running request, and Show
 * hands the request to RewardedAdService. Either ending comes back through Settle, which frees the
 * card and redraws it.
 */
#include "platform/ads/ad_reward_module.h"

#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "modes/adventure/rules/cave_economy.h"
#include "platform/ads/rewarded_ad_service.h"
#include "platform/gate/compliance_module.h"
#include "ui/kit/kit.h"
#include "ui/shell/toast_ui.h"

AdRewardModule& AdRewardModule::Build(Node& card) {
    kit::DarkCard(card);
    kit::Icon(card.AddChild("Icon").PlaceAt(Anchor::Left, {22, 0}, {100, 100}), "Icons/chest");
    kit::Heading(card.AddChild("Title").Place(0.135f, 0.52f, 0.74f, 0.9f), "每日补给").SetColor(kit::kPaleGold);
    Text& status = kit::Label(card.AddChild("Status").Place(0.135f, 0.1f, 0.74f, 0.52f), "", kit::kBodySize,
                              kit::kIvory, Align::Left);
    return card.Add<AdRewardModule>(status,
                                    kit::SecondaryButton(card.AddChild("Watch").Place(0.74f, 0.12f, 0.975f, 0.88f)));
}

void AdRewardModule::Bind() {
    rewardButton->OnClick([this] { Show(); });
}

void AdRewardModule::Refresh() {
    const GameState& state = Game::State();
    const bool consent = ComplianceModule::ConsentGranted();
    const bool finished = state.adViewsToday >= RewardedAdService::kDailyCap;
    statusText->SetText(consent
                            ? fmt::format("奖励：灵石 +{}　真元 +{}", FormatNumber(CaveEconomy::AdStoneReward(state)),
                                          CaveEconomy::AdStaminaGain(state))
                            : "未同意广告数据处理，当前已禁用");
    // The first match wins: missing consent hides a reached cap, and a reached cap hides a running
    // request.
    const char* action = !consent ? "已禁用" : finished ? "今日已完成" : pending ? "视频加载中" : "观看视频";
    // Clamped for display only. With a cap of 10, a stored count of 12 reads 10/10.
    const int used = std::clamp(state.adViewsToday, 0, RewardedAdService::kDailyCap);
    rewardButton->SetLabel(fmt::format("{}\n{}/{}", action, used, RewardedAdService::kDailyCap));
    // `pending` covers this card's own request, the service's IsPending one opened from elsewhere.
    rewardButton->SetInteractable(consent && !pending && !finished && !RewardedAdService::Get().IsPending());
}

void AdRewardModule::Show() {
    if (pending) return;
    RewardedAdService& videos = RewardedAdService::Get();
    if (const auto reason = videos.BlockReason(true); !reason.empty()) return Toast(reason);
    // Set before TryShow because an ending can arrive inside that call. Set afterwards, it would
    // overwrite what Settle cleared and leave the card loading.
    pending = true;
    const bool started =
        videos.TryShow({.placement = "daily_supply",
                        .rewardMutation = [this](GameState& state) { granted = CaveEconomy::GrantAdReward(state); },
                        .onRewardGranted = [this] { Settle("直接获得奖励：" + granted); },
                        .onNotRewarded = [this] { Settle("广告尚未就绪或未完整观看，本次不计次数"); }});
    // A refused request calls neither callback, so the flag has to be cleared here.
    if (!started) pending = false;
    Refresh();
}

void AdRewardModule::Settle(std::string_view message) {
    pending = false;
    Toast(message);
    Refresh();
}
