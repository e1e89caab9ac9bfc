/*
 * Assembles the panel's three tabs and runs the first of them: sign-in, the day's tasks and the
 * activity chests. Taps go to the rule services through Game::Act, and analytics events follow
 * only when something was really claimed. Refresh then rewrites the widgets from the game state,
 * so the module keeps no progress of its own. The weekly and achievement tabs are separate
 * GoalPage instances, which share ShowReward with the tasks here.
 */
#include "modes/adventure/screens/daily_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/rules/daily_task_service.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/adventure/rules/sign_in_service.h"
#include "modes/adventure/screens/goal_page.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/shell/panel_tabs_ui.h"

namespace {

// Both the end of the bar and the total in the text. By that text, three tasks at 30 points and
// the sign-in at 10 add up to it.
constexpr int kFullActivity = 100;

// Looks the day up afresh on each call, so a change of loginDay takes effect at once. Refresh
// returns early while the table of days is empty.
const DailyConfig& Today() { return Game::Configs().Daily(Game::State().loginDay); }

void ClaimDaily(int index) {
    // Act reports whether the claim went through, and a refused one sends no event.
    if (Game::Act([&](GameState& state) { return DailyTaskService::Claim(state, Game::Configs(), index); })) {
        TapDBAnalytics::TrackGrowth("daily", "claim_task", fmt::format("daily_{}", index));
    }
}

void ClaimActivity(int index) {
    // The index must lie within the configured chests; RefreshActivity hides the buttons past
    // their end.
    const DailyActivityConfig& chest = Game::Configs().DailyActivities[index];
    if (Game::Act([&](GameState& state) { return ProgressionService::ClaimDailyActivity(state, Today(), chest); })) {
        TapDBAnalytics::TrackGrowth("daily", "claim_activity", fmt::format("activity_{}", index));
    }
}

void ClaimSign() {
    // Compares the flag before and after instead of using Act's result, so the event is sent only
    // when the flag turns from false to true. A tap on a day already signed sends nothing.
    const bool wasSigned = Game::State().dailySigned;
    Game::Act(SignInService::Claim);
    if (!wasSigned && Game::State().dailySigned) TapDBAnalytics::TrackGrowth("daily", "sign_in", "");
}

}  // namespace

DailyModule& DailyModule::Build(Node& panel) {
    kit::Backdrop(panel, "daily");
    Node& daily = panel.AddChild("DailyPage");
    Node& weekly = GoalPage::Build(panel.AddChild("WeeklyPage"), GoalPage::kWeekly);
    Node& achievements = GoalPage::Build(panel.AddChild("AchievementPage"), GoalPage::kAchievements);
    // Titles and pages are matched by position, so the two lists must keep the same order.
    PanelTabsUI::Attach(panel, kit::PanelTabs(panel, {"日课", "周常", "成就"}, "日课", true),
                        {daily, weekly, achievements});
    // The module sits on the daily page and not on the panel, whose other two pages have their own
    // components.
    return daily.Add<DailyModule>(BuildDailyPage(daily));
}

std::string DailyModule::ReadableReward(std::string_view expression) {
    // Each key is replaced throughout the text, and the separator '|' comes last:
    // "stone:100|herb:5" becomes "灵石 100、灵草 5". A key not listed here stays as it is.
    constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"stone:", "灵石 "},   {"cultivation:", "修为 "}, {"herb:", "灵草 "},   {"ore:", "玄铁 "}, {"pill:", "丹药 "},
        {"token:", "契缘符 "}, {"essence:", "契灵精魄 "}, {"jade:", "破境玉 "}, {"|", "、"}};
    std::string text(expression);
    for (const auto& [key, word] : kWords) text = ReplaceAll(text, key, word);
    return text;
}

void DailyModule::Bind() {
    view.signButton->OnClick(ClaimSign);
    for (int i = 0; i < Count(view.tasks); ++i) view.tasks[i].claim->OnClick([i] { ClaimDaily(i); });
    for (int i = 0; i < Count(view.chests); ++i) view.chests[i].button->OnClick([i] { ClaimActivity(i); });
}

void DailyModule::Refresh() {
    // Every part below needs Today(), which has no day to return from an empty table.
    if (Game::Configs().Dailies.empty()) return;
    RefreshSignIn();
    RefreshTasks();
    RefreshActivity();
}

void DailyModule::RefreshSignIn() {
    const GameState& state = Game::State();
    view.titleText->SetText(fmt::format("第 {} 日 · {}", state.loginDay, Today().title));
    view.blessingText->SetText("今日签语：" + Today().blessing);
    view.signButton->SetLabel(SignInService::Label(state));
    for (int day = 0; day < Count(view.signDays); ++day) {
        view.signDays[day].tick->SetActive(SignInService::SlotClaimed(state, day));
        // Called for every day, so the frame also leaves yesterday's card when the slot moves on.
        kit::SetSelected(*view.signDays[day].node, day == SignInService::TodaySlot(state));
    }
}

void DailyModule::RefreshTasks() {
    const auto tasks = DailyTaskService::Tasks(Game::State(), Today());
    for (int i = 0; i < Count(tasks); ++i) {
        const DailyTask& task = tasks[i];
        const GoalRowView& row = view.tasks[i];
        row.title->SetText(fmt::format("{} · {}", task.name, task.text));
        // The bar's length is kept at 1 or more, so a target of 0 gives no empty range. The text
        // caps progress at the target: 7 of 5 reads "进度 5 / 5".
        row.bar.Show(task.progress, std::max(1, task.target),
                     fmt::format("进度 {} / {}{}", std::min(task.progress, task.target), task.target,
                                 task.Reached() ? " · 已完成" : ""));
        GoalPage::ShowReward(row, task.reward, task.Ready(), task.claimed, "进行中");
    }
}

void DailyModule::RefreshActivity() {
    const GameState& state = Game::State();
    const int activity = ProgressionService::DailyActivity(state, Today());
    view.activityText->SetText(
        fmt::format("<b>今日活跃 {}/{}</b> · 完成日课可得30点，签到可得10点", activity, kFullActivity));
    view.activityBar.Show(activity, kFullActivity);

    for (int i = 0; i < Count(view.chests); ++i) {
        const ActivityChestView& shown = view.chests[i];
        // Gives null past the end of the list, so with three configured chests the fourth place is
        // hidden and skipped.
        const DailyActivityConfig* chest = At(Game::Configs().DailyActivities, i);
        shown.button->SetActive(chest != nullptr);
        if (!chest) continue;

        const bool claimed = ProgressionService::DailyActivityClaimed(state, *chest);
        const bool ready = ProgressionService::CanClaimDailyActivity(state, Today(), *chest);
        shown.button->SetInteractable(ready);
        // ReadableReward joins the gains with "、", and turning that into line breaks puts each
        // gain on its own line under the target.
        shown.button->SetLabel(claimed ? "已领取"
                                       : fmt::format("<b>{} 活跃</b>\n{}", chest->target,
                                                     ReplaceAll(ReadableReward(chest->reward), "、", "\n")));
        // Only a chest that can be claimed now is fully opaque and glowing; the rest are drawn at
        // 0.7. The open picture depends on the claim alone.
        shown.icon->SetPicture(kit::Picture(claimed ? "Icons/chest_open" : "Icons/chest")).SetAlpha(ready ? 1 : 0.7f);
        shown.glow->SetActive(ready);
    }
}
