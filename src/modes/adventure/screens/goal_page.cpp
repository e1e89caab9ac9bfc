/*
 * Fills a page with the goals of one group and turns its clicks into page turns and claims.
 * Refresh asks ProgressionService for the group's entries, puts the page number in range and hands
 * the visible slice to ShowGoal, which leaves the reward part to ShowReward. Claim finds its goal
 * with the same page-and-row sum as Refresh. The two must stay in step, or a button would claim
 * another goal than the one on its row.
 */
#include "modes/adventure/screens/goal_page.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/screens/daily_module.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/red_dots/red_dot_badge.h"

namespace {

struct CategoryIcon {
    std::string_view category;
    std::string_view picture;
};

constexpr CategoryIcon kCategoryIcons[] = {
    {"修行", "Icons/nav_cultivate"}, {"养成", "Icons/power"},         {"历练", "Icons/attack"},
    {"周课", "Icons/daily"},         {"坊市", "Icons/nav_market"},    {"尘缘", "Icons/story"},
    {"收集", "Icons/nav_fellows"},   {"游历", "Icons/nav_adventure"}, {"秘境", "Icons/secret_realm"}};

// A category missing from the table gets the scroll picture, so a goal with a new category still
// shows an icon.
std::string_view IconOf(const ProgressionConfig& goal) {
    const CategoryIcon* known = FindBy(kCategoryIcons, &CategoryIcon::category, goal.category);
    return known ? known->picture : "Art/IconScroll";
}

}  // namespace

GoalPage& GoalPage::Build(Node& page, const Kind& kind) {
    return page.Add<GoalPage>(BuildGoalPage(page, kind.emblem), kind);
}

// Reads nothing of the page, so it can be called for a row of this type without a GoalPage.
// `claimed` outranks `ready` in the label, while the button and the bar's colour follow `ready`
// alone.
void GoalPage::ShowReward(const GoalRowView& row, std::string_view reward, bool ready, bool claimed,
                          std::string_view unfinishedLabel) {
    row.rewardText->SetText("奖励：" + DailyModule::ReadableReward(reward));
    row.rewards.Show(reward);
    row.bar.fill->SetColor(ready ? kit::kBrightGold : kit::kBrightJade);
    row.claim->SetInteractable(ready);
    row.claim->SetLabel(claimed ? "已领取" : ready ? "领取" : unfinishedLabel);
}

void GoalPage::Bind() {
    view.pager.previous->OnClick([this] { TurnPage(-1); });
    view.pager.next->OnClick([this] { TurnPage(+1); });
    // Captures the row's position, not its goal, because the same row shows other goals after a
    // page turn.
    for (int i = 0; i < Count(view.rows); ++i) view.rows[i].claim->OnClick([this, i] { Claim(i); });
}

std::vector<const ProgressionConfig*> GoalPage::Entries() const {
    return ProgressionService::DisplayEntries(Game::State(), Game::Configs(), kind.group);
}

void GoalPage::Refresh() {
    view.summary->SetText(kind.group == kWeekly.group
                              ? ProgressionService::WeeklySummary(Game::State())
                              : ProgressionService::AchievementSummary(Game::State(), Game::Configs()));
    const auto goals = Entries();
    const int pages = kit::PageCount(Count(goals), kGoalsPerPage);
    // Brings the number back in range after TurnPage has stepped past an end, or after the list
    // has become shorter.
    page = Clamp(page, 0, pages - 1);
    view.pager.Show(page, pages);
    for (int i = 0; i < Count(view.rows); ++i) {
        // At gives a pointer to the list's element, itself a pointer, hence the double dereference
        // below. Past the last goal it is null and the row is hidden.
        const auto* goal = At(goals, page * kGoalsPerPage + i);
        view.rows[i].row->SetActive(goal != nullptr);
        if (goal) ShowGoal(view.rows[i], **goal);
    }
}

void GoalPage::ShowGoal(const GoalRowView& row, const ProgressionConfig& goal) const {
    const GameState& state = Game::State();
    const int progress = ProgressionService::Progress(state, goal);
    const bool ready = ProgressionService::Ready(state, goal);
    row.icon->SetPicture(kit::Picture(IconOf(goal)));
    row.title->SetText(fmt::format("【{}】{}", goal.category, goal.title));
    // The text caps progress at the target: 7 done of 5 reads 5/5.
    row.description->SetText(fmt::format("{}  {}/{}", goal.description, std::min(progress, goal.target), goal.target));
    // Keeps the bar's total at 1 or more, even for a goal whose target is 0.
    row.bar.Show(progress, std::max(1, goal.target));
    ShowReward(row, goal.reward, ready, ProgressionService::Claimed(state, goal), kind.unfinishedLabel);
    RedDotBadge::Attach(*row.claim).SetVisible(ready);
}

// Needs no bounds check, since Refresh clamps the number before using it.
void GoalPage::TurnPage(int direction) {
    page += direction;
    Refresh();
}

void GoalPage::Claim(int row) {
    // The list is a temporary, but the reference is to the entry that its element points to, so it
    // outlasts the list. An index past the end throws here.
    const ProgressionConfig& goal = *Entries().at(page * kGoalsPerPage + row);
    if (Game::Act([&](GameState& state) { return ProgressionService::Claim(state, goal); })) {
        TapDBAnalytics::TrackGrowth("daily", fmt::format("claim_{}", kind.group), goal.id);
    }
}
