/*
 * Runs the recruitment page: what a draw costs, who is shown off and what came of it. Refresh
 * derives its texts and cards from the game state, while the result area is written only by
 * ShowResults and stays as it is until the next draw. Draw checks tokens and pool, lets
 * RecruitmentService change the state, then passes the results to ShowResults, either directly or
 * by way of SummonRevealView. ShowFellows fills the fellow cards of both the page and the pool
 * popup.
 */
#include "companions/screens/recruitment_module.h"

#include <fmt/format.h>

#include <tuple>

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/recruitment_texts.h"
#include "companions/screens/fellow_codex_window.h"
#include "companions/screens/recruit_result_texts.h"
#include "companions/screens/summon_reveal_view.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

using namespace RecruitmentService;

constexpr int kThousand = 1000;

int Cost(int count) {
    const GameConfigs& configs = Game::Configs();
    // Only 10 and 1000 have prices of their own; any other count falls to the single price, so a
    // new offer needs a branch here.
    return count == kThousand ? ThousandCost(configs) : count == 10 ? TenCost(configs) : SingleCost(configs);
}

std::string PityText(const GameState& state, const GameConfigs& configs) {
    std::string text = fmt::format("今日六缘已轮换 · 详情见因缘池\n高阶保底 {}/{}   仙阶保底 {}/{}", state.recruitPity,
                                   HighPityLimit(configs), state.recruitImmortalPity, ImmortalPityLimit(configs));
    if (IsDivinePool(state, configs)) {
        text += fmt::format("   神阶保底 {}/{}", state.recruitDivinePity, DivinePityLimit(configs));
    }
    return text;
}

FellowCodexWindow* FindCodex() {
    auto* codex = Scene::Current().First<FellowCodexWindow>();
    MissingWidget::PresentOrToast(codex, "灵契录弹框未生成，请在编辑器执行“18 灵契录”后保存场景");
    return codex;
}

/// A tap on a card opens the fellow's entry in the codex.
void ShowFellows(const std::vector<FeaturedFellowView>& cards, const Fellows& fellows, auto tagOf) {
    for (int i = 0; i < Count(cards); ++i) {
        cards[i].button->SetActive(InRange(fellows, i));
        if (!InRange(fellows, i)) continue;
        cards[i].Show(*fellows[i], tagOf(fellows[i]));
        // This runs again on each refresh, and the card may stand for another fellow by then, so
        // the handler is set rather than added. It keeps its own copy of the id.
        cards[i].button->SetOnClick([id = fellows[i]->id] {
            if (auto* codex = FindCodex()) codex->Open(id);
        });
    }
}

}  // namespace

RecruitmentModule& RecruitmentModule::Build(Node& panel, Node& canvas) {
    Node& page = panel.AddChild("RecruitPage");
    // The popups hang from the canvas and not from the page; Draw later reaches the canvas as the
    // parent of the pool's root.
    const PoolPopupView pool = BuildPoolPopup(canvas.AddChild("PoolPanel"));
    const TextPopupView disclosure = BuildTextPopup(canvas.AddChild("DisclosurePanel"), "概率公示");
    return page.Add<RecruitmentModule>(BuildRecruitment(page), pool, disclosure);
}

void RecruitmentModule::Bind() {
    for (const auto& offer : view.offers) offer.button->OnClick([this, count = offer.count] { Draw(count); });
    view.poolButton->OnClick([this] {
        pool.Open(PoolSummary(Game::State(), Game::Configs()));
        // Open fills the text alone; the faces need this call.
        RefreshPool();
    });
    view.disclosureButton->OnClick([this] { disclosure.Open(ProbabilityDisclosure(Game::State(), Game::Configs())); });
    view.codexButton->OnClick([] {
        if (auto* codex = FindCodex()) codex->Open();
    });
}

void RecruitmentModule::Refresh() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    view.currencyText->SetText(fmt::format("契缘符 {}   已结缘 {}/{}", state.fateTokens,
                                           CountIf(state.fellows, &FellowState::acquired),
                                           CountIf(configs.RecruitmentPoolEntries, &RecruitmentPoolConfig::enabled)));
    view.pityText->SetText(PityText(state, configs));
    for (const auto& [count, button, costText] : view.offers) {
        button->SetInteractable(state.fateTokens >= Cost(count));
        costText->SetText(fmt::format("契缘符 {}", Cost(count)));
    }
    if (pool.root->IsShown()) RefreshPool();
    RefreshShowcase();
}

void RecruitmentModule::RefreshShowcase() {
    const GameState& state = Game::State();
    const Fellows recommended = DailyRecommendations(state, Game::Configs());
    Fellows fellows = Pool(state, Game::Configs());
    // Tuples compare from the left: unowned before owned, then higher rank, then today's
    // recommendations. An unowned fellow of rank 2 thus goes ahead of an owned one of rank 5.
    SortByDescending(fellows, [&](const FellowConfig* config) {
        return std::tuple(!IsOwned(state, config->id), CompanionService::QualityRank(config->quality),
                          Has(recommended, config));
    });
    view.featuredLine->SetText(fellows.empty() ? "" : fellows.front()->description);
    ShowFellows(view.featured, fellows, [&](const FellowConfig* config) {
        return Has(recommended, config) ? "今日六缘" : IsOwned(state, config->id) ? "已结缘" : "尚未结缘";
    });
}

void RecruitmentModule::RefreshPool() {
    const GameState& state = Game::State();
    ShowKeepingPlace(pool.body, PoolSummary(state, Game::Configs()));
    ShowFellows(pool.recommended, DailyRecommendations(state, Game::Configs()),
                [&](const FellowConfig* config) { return IsOwned(state, config->id) ? "" : "尚未结缘"; });
}

void RecruitmentModule::Draw(int count) {
    // Checked here as well as in Refresh, because the reveal's second callback calls Draw directly
    // and not through an offer button that may be disabled.
    if (Game::State().fateTokens < Cost(count)) return Toast("契缘符不足，可通过首胜、剧情和日课获得");
    if (!HasAllQualities(Game::State(), Game::Configs())) return Toast("当前契缘池配置异常，请检查四个品质的候选");

    std::vector<RecruitResult> results;
    // The qualified name is needed: inside this class a bare Draw would find this very method.
    Game::Change([&](GameState& state) { results = RecruitmentService::Draw(state, Game::Configs(), count); });
    if (results.empty()) return Toast("契缘未能完成，请检查契缘池配置");
    TapDBAnalytics::TrackGrowth("recruitment", "draw", "fate_pool", count);

    if (count == kThousand || !Game::State().summonFlipEnabled) return ShowResults(results);
    // The callbacks may run after this call has returned, so the first holds its own copy of the
    // results. The second starts a new draw of the same size, with the same checks.
    SummonRevealView::Play(
        *pool.root->Parent(), results, [this, results] { ShowResults(results); }, [this, count] { Draw(count); });
}

void RecruitmentModule::ShowResults(const std::vector<RecruitResult>& results) {
    Fellows faces;
    // A thousand draws are tallied by fellow, best first, so the portraits show the ten best;
    // smaller batches keep the order of the draws.
    if (Count(results) == kThousand) {
        for (const auto& tally : RecruitResultTexts::ByFellow(results)) faces.push_back(tally.config);
        view.result.Show(RecruitResultTexts::ThousandSummary(results));
        Toast("千次契缘完成，结果已汇总");
    } else {
        for (const auto& result : results) faces.push_back(result.config);
        view.result.Show(RecruitResultTexts::List(results));
        Toast(Count(results) == 10 ? "十次契缘完成" : "契缘完成");
    }
    view.noResults->SetActive(false);
    for (int i = 0; i < Count(view.resultPortraits); ++i) {
        const FramedPortrait& shown = view.resultPortraits[i];
        // Leftover portraits are switched off: a single draw after a ten draw leaves one face, not
        // nine old ones beside it.
        shown.ground->GetNode().Parent()->SetActive(InRange(faces, i));
        if (!InRange(faces, i)) continue;
        shown.Show(CompanionCardView::LoadPortrait(*faces[i]), CompanionCardView::QualityColor(faces[i]->quality));
    }
}
