/*
 * Shows what the selected growth action would do and applies it on request. Refresh takes a single
 * preview from the growth rules and spreads it over the widgets, so that the figures, the cost and
 * the button agree. The result line has two writers: Refresh puts a blocking reason there, and
 * Apply the message of an action. The stored displayedBlockedReason tells the two apart.
 */
#include "growth/screens/cultivation_growth_window.h"

#include "base/lists.h"
#include "base/text.h"
#include "growth/screens/growth_texts.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/guide/guide_action_service.h"
#include "ui/kit/kit.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Growth = CultivationGrowthService;

// Apply indexes this by the value of CultivationGrowthType, so the order must follow the enum;
// otherwise one action would be tracked under the name of another.
constexpr std::string_view kTrackedNames[] = {"spiritroot", "body", "meridian", "soul", "daoheart", "technique"};
constexpr int kShowcaseRank = 2;

}  // namespace

CultivationGrowthWindow& CultivationGrowthWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("修行养成窗口");
    return root.Add<CultivationGrowthWindow>(BuildCultivationGrowth(root));
}

void CultivationGrowthWindow::Open() {
    kit::Open(*this);
    ScrollToTop();
}

void CultivationGrowthWindow::ScrollToTop() const {
    for (const auto& text : {view.description, view.current, view.next}) text.scroll->ScrollToTop();
}

void CultivationGrowthWindow::Bind() {
    for (int i = 0; i < Count(Growth::Types); ++i) {
        view.categoryButtons[i]->OnClick([this, i] { Select(Growth::Types[i]); });
    }
    view.actionButton->OnClick([this] { Apply(); });
    view.closeButton->OnClick([this] { Close(); });
}

void CultivationGrowthWindow::Select(CultivationGrowthType type) {
    selected = type;
    // Without this, a success message would stay in view under the newly selected type, because
    // Refresh keeps a message that is not the reason it last showed.
    view.resultText->SetText("");
    Refresh();
    ScrollToTop();
}

void CultivationGrowthWindow::Refresh() {
    const auto preview = Growth::Preview(Game::State(), Game::Configs(), selected);
    const std::string& reason = preview.blockedReason;
    view.showcase->Show(LoadSprite(kit::Picture(GrowthPicture(selected))), kShowcaseRank);
    view.titleText->SetText(preview.name + "修行");
    view.levelText->SetText(preview.level);
    view.description.text->SetText(preview.description);
    view.current.text->SetText("<b>当前效果</b>\n" + GrowthTexts::FormatEffect(preview.currentEffect));
    view.next.text->SetText("<b>提升后效果</b>\n" + GrowthTexts::FormatEffect(preview.nextEffect));
    view.powerText->SetText(fmt::format("主角战力    {}  →  {}", preview.beforePower, preview.afterPower));
    view.costText->SetText("本次消耗\n" + preview.cost + (reason.empty() ? "" : "\n" + reason));
    // When the action can be applied, an empty reason is passed on purpose: it wipes an outdated
    // one from the result line.
    ShowBlockedReason(preview.canApply ? "" : reason);
    view.actionButton->SetLabel(preview.canApply ? preview.actionLabel : GrowthTexts::BlockedActionLabel(reason));
    RedDotBadge::Attach(*view.actionButton).SetVisible(preview.canApply);

    kit::SelectOnly(view.categoryButtons, IndexOf(Growth::Types, selected));
    // The preview covers only the selected type, so the badges of the categories ask the rule for
    // each type in turn.
    for (int i = 0; i < Count(Growth::Types); ++i) {
        RedDotBadge::Attach(*view.categoryButtons[i])
            .SetVisible(Growth::CanApply(Game::State(), Game::Configs(), Growth::Types[i]).ok);
    }
}

/// A reason that no longer holds is wiped; the message of the last action is not.
void CultivationGrowthWindow::ShowBlockedReason(const std::string& reason) {
    // Suppose the line shows 灵石不足 and that is also the stored reason: an empty reason then clears
    // it. If it shows 提升成功 instead, the texts differ and the message stays. A new reason that is
    // not empty replaces either. Failure serves here to give the text its red ink.
    if (!reason.empty() || view.resultText->GetText() == displayedBlockedReason) ShowResult(Failure(reason));
    displayedBlockedReason = reason;
}

void CultivationGrowthWindow::ShowResult(const Outcome& outcome) const {
    view.resultText->SetText(outcome.message).SetColor(outcome ? kit::kJadeInk : kit::kCinnabar);
}

void CultivationGrowthWindow::Apply() {
    // The rule itself decides whether the action goes through. A tap on a blocked action is
    // therefore allowed, and brings up the reason as a toast.
    Outcome outcome =
        Game::Apply([this](GameState& state) { return Growth::TryApply(state, Game::Configs(), selected); });
    if (IsBlank(outcome.message)) outcome.message = outcome ? "提升成功" : "当前条件不足，无法提升";
    if (outcome) {
        view.showcase->Flash();
        TapDBAnalytics::TrackGrowth("cultivation", kTrackedNames[static_cast<int>(selected)], "player");
        GuideActionService::Report("growth_applied");
    }
    // This comes after the state change, so the message of the action replaces whatever a refresh
    // during that change has written.
    ShowResult(outcome);
    Toast(outcome.message);
}
