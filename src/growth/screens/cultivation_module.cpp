/*
 * Keeps the cultivation panel in step with the state and carries out breakthroughs. Refresh writes
 * what depends on the state, while OnUpdate redraws just the breathing countdown, which moves on
 * between state changes. A tap on the breakthrough is checked first and then climbs at once or
 * starts a tribulation battle, whose callback climbs on a win. Both routes meet in Climb, which
 * tracks and flares only after the rule has succeeded.
 */
#include "growth/screens/cultivation_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle_screen/battle_module.h"
#include "companions/screens/companion_card_view.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/root/game_bootstrap.h"
#include "growth/rules/breakthrough_service.h"
#include "growth/rules/cultivation_economy.h"
#include "growth/rules/realm_progression_service.h"
#include "growth/screens/attribute_art.h"
#include "growth/screens/cultivation_growth_window.h"
#include "growth/screens/growth_texts.h"
#include "growth/screens/player_detail_window.h"
#include "growth/screens/realm_preview_window.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/open_on_click.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Display = CultivationProgressDisplay;
namespace Realms = RealmProgressionService;

void CycleBranches() {
    Game::Act([](GameState& state) { return BreakthroughService::CycleBranches(state, Game::Configs()); });
    // The state is read after the rule has run, so the tracked pair is the one now in force.
    TapDBAnalytics::TrackGrowth("cultivation", "foundation_branch",
                                Game::State().bodyBranch + "_" + Game::State().meridianBranch);
}

std::string_view BreakthroughLabel(const GameState& state, const GameConfigs& configs) {
    // The maximum is tested first, so at the end of the road the label no longer speaks of a
    // tribulation.
    if (Realms::IsAtMaximum(state, configs)) return "大道圆满";
    return Realms::AwaitsTribulation(state) ? "渡金丹天劫" : "突破境界";
}

}  // namespace

CultivationModule& CultivationModule::Build(Node& panel) {
    return panel.Add<CultivationModule>(BuildCultivation(panel));
}

void CultivationModule::Bind() {
    view.breakthroughButton->OnClick([this] { Breakthrough(); });
    view.branchButton->OnClick(CycleBranches);
    OpenOnClick<CultivationGrowthWindow>(*view.growthEntryButton, "修行养成窗口尚未生成，请执行安全补全工具");
    OpenOnClick<PlayerDetailWindow>(*view.playerDetailEntryButton,
                                    "主角详情窗口尚未生成，请执行主角详情模块的一键生成");
    OpenOnClick<RealmPreviewWindow>(*view.realmPreviewEntryButton, "境界预览尚未生成，请重新构建修炼模块");
    // Each attribute opens the same card, because the summary on it covers all of them together.
    for (Button* attribute : view.attributes) attribute->OnClick([this] { view.detailCard->SetActive(true); });
    view.detailCard->OnClick([this] { view.detailCard->SetActive(false); });
}

void CultivationModule::OnShow() {
    // Cycles breathed before the panel is shown count as seen. After coming back at cycle 14, a
    // gain is shown only from cycle 15 on, not for those missed.
    cyclesShown = Game::State().breathingCycles;
    view.detailCard->SetActive(false);
    // Fills the bar and its label at once, so that the panel does not open on old values.
    OnUpdate();
}

void CultivationModule::Refresh() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const int64_t need = Realms::Need(state, configs);
    view.realmText->SetText(Display::RealmTitle(state, configs));
    view.progress.Show(state.cultivation, need, Display::RealmLabel(state.cultivation, need));
    view.costText->SetText("突破消耗　" + ResourceCostFormatter::One("修为", need, state.cultivation));
    view.breakthroughButton->SetLabel(BreakthroughLabel(state, configs));
    view.branchButton->SetLabel(Display::BranchLabel(state));
    view.detailText->SetText(Display::AttributeSummary(state));
    for (int i = 0; i < Count(kAttributeArt); ++i) {
        view.attributes[i]->SetLabel(fmt::format("{} {}", kAttributeArt[i].name, state.*kAttributeArt[i].value));
    }
    view.meditation->ShowFigure(CompanionCardView::LoadPlayerMeditationPortrait(state.playerSkin, "Logo"));
    // This must stand before the count is stored, or no cycle would ever look new. Several cycles
    // between two refreshes give one display with the gain of a single cycle. A count that has
    // gone down shows nothing and becomes the new starting point.
    if (state.breathingCycles > cyclesShown) view.meditation->ShowGain(CultivationEconomy::GainPerCycle(state));
    cyclesShown = state.breathingCycles;
}

void CultivationModule::OnUpdate() {
    using CultivationEconomy::kCycleSeconds;
    const float remaining = Game::Root().CultivationSecondsRemaining();
    // The game root counts down, but the bar fills up, so the remaining time is turned into the
    // elapsed time first.
    view.cycleProgress.Show(Display::CycleElapsed(remaining), kCycleSeconds);
    view.autoText->SetText(Display::CycleLabel(Game::State(), remaining));
}

void CultivationModule::Breakthrough() {
    // The check covers both routes, so a tribulation battle is not started while the breakthrough
    // is refused.
    if (const Outcome allowed = BreakthroughService::CanBreakthrough(Game::State(), Game::Configs()); !allowed) {
        Toast(allowed.message);
    } else if (Realms::AwaitsTribulation(Game::State())) {
        StartTribulation();
    } else {
        Climb(BreakthroughService::Breakthrough);
    }
}

void CultivationModule::StartTribulation() {
    BattleModule* battle = BattleModule::Find();
    // The order of the two tests matters: the battle is asked whether it is active only once its
    // pointer has passed the first. A battle already under way ends the call without a message.
    if (!MissingWidget::PresentOrToast(battle, "独立战斗窗口未绑定，无法开启金丹天劫") || battle->IsActive()) return;
    // The callback holds this module and runs when the battle is over, so the module has to
    // outlive the battle. No rule touches the state here; a win applies PassTribulation later, and
    // a loss applies nothing.
    const bool started = battle->StartBattle(BreakthroughService::TribulationEncounter(),
                                             [this](bool win, const EncounterConfig&) { OnTribulationComplete(win); });
    if (!started) Toast("天劫战斗启动失败，本次未扣除修为");
}

void CultivationModule::OnTribulationComplete(bool win) {
    if (win) Climb(BreakthroughService::PassTribulation);
    Toast(win ? BreakthroughService::kTribulationWonText : BreakthroughService::kTribulationLostText);
}

void CultivationModule::Climb(Outcome (*rule)(GameState&, const GameConfigs&)) {
    // A refused rule ends here, with neither tracking nor flare.
    if (!Game::Act([rule](GameState& state) { return rule(state, Game::Configs()); })) return;
    // Realm and stage are read after the climb, so the tracked name is the step just reached:
    // realm 2 at stage 3 becomes 2_3.
    TapDBAnalytics::TrackGrowth("cultivation", "breakthrough",
                                fmt::format("{}_{}", Game::State().realmIndex, Game::State().realmStage));
    view.meditation->Flare();
}
