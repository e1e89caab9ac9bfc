#include "companions/screens/soul_star_refine_window.h"

#include "base/text.h"
#include "companions/rules/soul_stars.h"
#include "companions/screens/shown_fellow.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/root/game_bootstrap.h"
#include "core/state/fellow_state.h"
#include "core/tables/fellow_configs.h"
#include "ui/shell/toast_ui.h"

namespace {

std::string Describe(const std::vector<FellowSoulStarEffect>& effects, std::string_view whenEmpty) {
    std::vector<std::string> lines;
    for (const auto& entry : effects) {
        if (!entry.effect.empty() && lines.size() < 2) {
            lines.push_back(CompanionService::SoulStarEffectDescription(entry));
        }
    }
    return lines.empty() ? std::string(whenEmpty) : Join(lines, "\n");
}

}  // namespace

SoulStarRefineWindow& SoulStarRefineWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("命星洗炼窗口");
    return root.Add<SoulStarRefineWindow>(BuildSoulStarRefine(root));
}

void SoulStarRefineWindow::Bind() {
    view.window.close->OnClick([this] { SetActive(false); });
    view.refineButton->OnClick([this] { Refine(); });
    view.keepOldButton->OnClick([this] { Resolve(false); });
    view.keepNewButton->OnClick([this] { Resolve(true); });
}

void SoulStarRefineWindow::Open(std::string_view id) {
    fellowId = id;
    costConfirmed = false;
    kit::Open(*this);
}

void SoulStarRefineWindow::Refresh() {
    const auto fellow = FindShownFellow(fellowId);
    if (!fellow) return SetActive(false);
    if (settling) {
        // What was drawn before the tap stays, and nothing can be pressed, until the change is on disk.
        view.noticeText->SetText("正在保存洗炼结果");
        for (const Ref<Button>& button :
             {view.refineButton, view.keepOldButton, view.keepNewButton, view.window.close}) {
            button->SetInteractable(false);
        }
        return;
    }
    const auto& [config, saved] = *fellow;
    const bool pending = CompanionService::HasPendingSoulStarRefine(saved);
    const int need = CompanionService::SoulStarRefineCost(config);

    view.window.title->SetText("命星洗炼 · " + config.name);
    view.currentText->SetText("<b>当前词条</b>\n" + Describe(saved.soulStarEffects, "尚未获得额外命星词条"));
    view.candidateCard->SetActive(pending);
    view.candidateText->SetText("<b>新词条</b>\n" + Describe(saved.pendingSoulStarEffects, "候选数据异常"));
    view.costText->SetText(pending ? "本次命魂已消耗" : ResourceCostFormatter::One("命魂", need, saved.shards));
    view.noticeText->SetText(pending         ? "请选择整组保留原词条，或整组保留新词条。"
                             : costConfirmed ? "确认消耗命魂后将立即生成并保存候选结果。"
                                             : "首次洗炼必定生成两条；之后可能变化一条或两条。词条不可锁定。");
    view.refineButton->SetActive(!pending);
    view.refineButton->SetInteractable(saved.shards >= need);
    view.refineButton->SetLabel(costConfirmed ? "确认消耗" : "开始洗炼");
    view.window.close->SetActive(!pending);
    view.keepOldButton->SetActive(pending);
    view.keepNewButton->SetActive(pending);
    for (const Ref<Button>& button : {view.keepOldButton, view.keepNewButton, view.window.close}) {
        button->SetInteractable(true);
    }
}

void SoulStarRefineWindow::OnLateUpdate() { ShowIfSettled(); }

void SoulStarRefineWindow::Refine() {
    const auto fellow = FindShownFellow(fellowId);
    if (!fellow) return;
    costConfirmed = !costConfirmed;
    if (costConfirmed) return Refresh();
    Settle(
        [&config = fellow->config](GameState&, FellowState& saved) {
            return CompanionService::RefineSoulStars(Game::Configs(), config, saved);
        },
        false);
}

void SoulStarRefineWindow::Resolve(bool keepNew) {
    Settle(
        [keepNew](GameState&, FellowState& saved) { return CompanionService::ResolveSoulStarRefine(saved, keepNew); },
        true);
}

void SoulStarRefineWindow::Settle(const std::function<Outcome(GameState&, FellowState&)>& rule, bool close) {
    if (settling) return;
    // Set first, so that the change's own redraw already keeps it out of sight.
    settling = Settling{.close = close};
    std::optional<Outcome> outcome;
    try {
        outcome = ChangeFellowUnsaved(fellowId, rule);
    } catch (...) {
        // Memory that runs out once the rule has paid, as the change is repaired or drawn, leaves it made: it is saved
        // before it is shown, as any other.
        settling->save = Game::Root().SaveInBackground();
        throw;
    }
    if (!outcome || !*outcome) {
        settling.reset();
        if (outcome) Toast(outcome->message);
        return Refresh();
    }
    // Asked for before anything that could run out of memory, and the answer moved rather than copied.
    settling->save = Game::Root().SaveInBackground();
    settling->message = std::move(outcome->message);
    // Written at once, as where there is no save's thread, it shows in this frame.
    ShowIfSettled();
}

void SoulStarRefineWindow::ShowIfSettled() {
    if (!settling || !Game::Root().Saves().Ended(settling->save)) return;
    const Settling settled = *std::exchange(settling, std::nullopt);
    Toast(settled.message);
    if (settled.close) return SetActive(false);
    Refresh();
}
