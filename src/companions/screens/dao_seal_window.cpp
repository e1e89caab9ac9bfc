/*
 * Shows how far a fellow's dao seal has come and what it does, without changing the saved game.
 * Open just stores the id and shows the window. Refresh then reads config and saved state afresh,
 * turns points into a rank and fills the widgets, or hands over to ShowEmpty when there is no such
 * fellow.
 */
#include "companions/screens/dao_seal_window.h"

#include <fmt/format.h>

#include "battle/dao_seal_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

using namespace DaoSealService;

DaoSealWindow& DaoSealWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("道印窗口");
    return root.Add<DaoSealWindow>(BuildDaoSeal(root));
}

void DaoSealWindow::Bind() {
    view.window.close->OnClick([this] { SetActive(false); });
}

// The id is stored unchecked, since Refresh copes with an empty or unknown one.
void DaoSealWindow::Open(std::string_view id) {
    fellowId = id;
    kit::Open(*this);
}

void DaoSealWindow::Refresh() {
    const FellowConfig* config = Game::Configs().Fellow(fellowId);
    // The two messages tell apart a window opened with no fellow chosen and an id that the tables
    // lack.
    if (!config) return ShowEmpty(fellowId.empty() ? "请选择契灵查看道印" : "未找到该契灵的道印配置");

    // A fellow with no saved state counts as having zero points, so its seal can still be
    // previewed. Clamping keeps out-of-range saved values from overrunning the bars or the rank.
    const FellowState* saved = Game::State().FindFellow(fellowId);
    const int points = saved ? std::clamp(saved->daoSealPoints, 0, kMaxPoints) : 0;
    const int weekPoints = saved ? std::clamp(saved->daoSealWeekPoints, 0, kWeeklyPointCap) : 0;
    const int rank = Rank(points);
    const std::string type = Type(Game::Configs(), *config);

    // The id stands in for a missing name.
    view.window.title->SetText("道印·" + (config->name.empty() ? config->id : config->name));
    view.picture.Show(CompanionCardView::LoadPortrait(*config), CompanionCardView::QualityColor(config->quality));
    view.rankText->SetText(fmt::format("阶位　{}/{}阶", rank, kMaxRank));
    // At the top rank there is no next rank to count toward.
    view.progressText->SetText(
        fmt::format("永久进度　{}/{}点　（{}）", points, kMaxPoints,
                    rank >= kMaxRank ? "已达满阶" : fmt::format("本阶 {}/{}", ProgressInRank(points), kPointsPerRank)));
    view.progress.Show(points, kMaxPoints);
    view.weeklyText->SetText(fmt::format("本周来源　{}/{}点，仅来自镇脉守关首通", weekPoints, kWeeklyPointCap));
    view.weekly.Show(weekPoints, kWeeklyPointCap);
    view.mechanicText->SetText(
        fmt::format("{}\n当前：{}", Colored(type, kit::kPaleGold),
                    rank == 0 ? "尚未激活，首次获得10点后升至1阶" : MechanicSummary(type, rank)));
    std::string milestones = "<b>里程碑预览</b>";
    // Milestones already reached are written in jade, later ones faded. At rank 7, those for 1 and
    // 5 are jade, and 10, 15 and 20 are faded.
    for (const int milestone : {1, 5, 10, 15, 20}) {
        milestones += "\n" + Colored(fmt::format("<b>{}阶</b>　{}", milestone, MechanicSummary(type, milestone)),
                                     rank >= milestone ? kit::kJadeInk : kit::kFadedInk);
    }
    ShowKeepingPlace(view.milestones, milestones);
}

// Overwrites each text, bar and picture that Refresh fills, so nothing of the fellow shown before
// remains. The message takes the place of the effect text.
void DaoSealWindow::ShowEmpty(std::string_view message) {
    view.window.title->SetText("道印");
    view.picture.Show(nullptr, kit::kGold);
    view.rankText->SetText("阶位　0/20阶");
    view.progressText->SetText("永久进度　0/200点");
    view.progress.Show(0, kMaxPoints);
    view.weeklyText->SetText(fmt::format("本周来源　0/{}点", kWeeklyPointCap));
    view.weekly.Show(0, kWeeklyPointCap);
    view.mechanicText->SetText(message);
    view.milestones.Show("选择契灵后可预览1、5、10、15、20阶效果");
}
