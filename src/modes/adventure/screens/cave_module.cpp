/*
 * Runs the cave page: it shows facility levels and waiting produce, and opens the popups for
 * details and collection. Production is worked out from the state and the current time, so
 * RefreshProduction runs on every update while the summary and levels wait for Refresh. Nothing is
 * paid out here; both collecting buttons lead to OfflineRewardPopup.
 */
#include "modes/adventure/screens/cave_module.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "core/rewards/offline_reward_service.h"
#include "core/screens/offline_reward_popup.h"
#include "core/time/game_clock.h"
#include "modes/adventure/rules/cave_economy.h"
#include "modes/adventure/rules/cave_facility_service.h"
#include "modes/adventure/screens/cave_facility_detail_popup.h"
#include "modes/adventure/screens/cave_texts.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

void ShowFacilityDetails(int facility) {
    auto* popup = Scene::Current().First<CaveFacilityDetailPopup>();
    // The scene may hold no such popup, so the pointer is used only once this check has passed.
    if (MissingWidget::PresentOrToast(popup, "设施详情窗口尚未准备好")) popup->Show(facility);
}

void OpenOfflineRewards() {
    // Capture has to come first, so that the check below and the popup see rewards brought up to
    // the present.
    Game::Change(
        [](GameState& state) { OfflineRewardService::Capture(state, Game::Configs(), GameClock::CurrentUtc(), 0); });
    if (!OfflineRewardService::HasAnyReward(Game::State())) return Toast("当前没有待领取的洞府收益");
    auto* popup = Scene::Current().First<OfflineRewardPopup>();
    if (MissingWidget::PresentOrError(popup, "[洞府] 找不到OfflineRewardPopup")) return popup->Show();
    Toast("洞府收益窗口暂不可用，请重启游戏后再试");
}

}  // namespace

CaveModule& CaveModule::Build(Node& page) { return page.Add<CaveModule>(BuildCaveOverview(page)); }

void CaveModule::Bind() {
    for (int i = 0; i < Count(view.facilities); ++i) {
        // The index is captured by value because the loop variable is gone by the time of a tap.
        view.facilities[i].site->OnClick([i] { ShowFacilityDetails(i); });
        view.facilities[i].detailButton->OnClick([i] { ShowFacilityDetails(i); });
    }
    view.collectButton->OnClick(OpenOfflineRewards);
    view.offlineRewardButton->OnClick(OpenOfflineRewards);
}

void CaveModule::OnStart() {
    // Starts production only if it has not started yet, so opening the page again leaves a running
    // start time alone.
    if (CaveFacilityService::ProductionStarted(Game::State())) return;
    Game::Change([](GameState& state) { CaveFacilityService::StartProduction(state, GameClock::CurrentUtc()); });
}

void CaveModule::Refresh() {
    view.summaryText->SetText(CaveTexts::Summary(Game::State()));
    for (int i = 0; i < Count(view.facilities); ++i) {
        view.facilities[i].levelText->SetText(
            fmt::format("等级 {}阶", CaveFacilityService::FacilityLevel(Game::State(), i)));
    }
    RefreshProduction();
}

void CaveModule::RefreshProduction() {
    using namespace CaveEconomy;
    const GameState& state = Game::State();
    // One reading of the clock serves all three stores, so the bars and the collect button agree
    // within a frame.
    const Ticks now = GameClock::CurrentUtc();
    const int64_t stones = StoneReady(state, now);
    const int herbs = FieldReady(state, now);
    const int64_t tokens = FateTokenReady(state, now);
    view.stones.Show(
        stones, StoneCapacity(state),
        fmt::format("灵脉收益：待收 {} / {} 灵石", FormatNumber(stones), FormatNumber(StoneCapacity(state))));
    view.rateText->SetText(fmt::format("产出速度：每小时 {} 灵石", FormatNumber(StonePerHour(state))));
    view.herbs.Show(herbs, FieldCapacity(state), fmt::format("灵田待收：{} / {} 株", herbs, FieldCapacity(state)));
    view.tokens.Show(tokens, FateTokenCapacity(state),
                     fmt::format("契缘符待收：{} / {} 枚", tokens, FateTokenCapacity(state)));
    // One waiting unit of any store is enough. The other button is not disabled here, and
    // OpenOfflineRewards answers with a toast when there is nothing to claim.
    view.collectButton->SetInteractable(stones > 0 || herbs > 0 || tokens > 0);
    view.offlineRewardButton->SetLabel(OfflineRewardService::HasAnyReward(state) ? "领取收益" : "洞府收益");
}
