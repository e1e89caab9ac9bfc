/*
 * Shows two paged lists, the endings of mortal lives and the achievements earned through them, on
 * one fixed set of cards. Each Refresh reads the game state anew and passes ShowPage a summary, a
 * row count and a callback. ShowPage brings the page into range, hides the cards past the last row
 * and calls back for the others. The pager buttons change the page number and call Refresh, which
 * lands in the subclass and so rebuilds the right list.
 */
#include "modes/trade_story/screens/mortal_record_pages.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/mortal_journey_service.h"
#include "ui/red_dots/red_dot_badge.h"

namespace {

void ShowEnding(const MortalRecordView& entry, const MortalEndingConfig& ending) {
    // Whether an ending is known is decided by its id in the saved list. An unknown one gives away
    // nothing but whether it is hidden, through its icon and wording.
    const bool known = Has(Game::State().mortalUnlockedEndings, ending.id);
    entry.icon->SetPicture(kit::Picture(known           ? "Icons/mortal_journey"
                                        : ending.hidden ? "Icons/divination"
                                                        : "Kit/lock"));
    entry.icon->SetAlpha(known ? 1 : 0.45f);
    entry.text->SetColor(known ? kit::kInk : kit::kFadedInk);
    entry.text->SetText(known ? fmt::format("<b>「{}」{}</b>\n{}", ending.tier, ending.title, ending.description)
                        : ending.hidden ? "<b>隐藏判词</b>\n达成特殊因果后显现"
                                        : "<b>未解锁结局</b>\n继续尝试不同身份与抉择");
}

void ShowAchievement(const MortalRecordView& entry, const MortalAchievementConfig& achievement) {
    const GameState& state = Game::State();
    const bool unlocked = MortalJourneyService::AchievementUnlocked(state, achievement);
    const bool claimed = MortalJourneyService::AchievementClaimed(state, achievement);
    // A hidden achievement keeps its title and condition covered until it is unlocked, while its
    // progress and reward are shown all the same.
    const bool secret = achievement.hidden && !unlocked;
    // Progress beyond the target is cut off for display: 14 towards a target of 10 reads 10/10.
    const int progress = std::min(achievement.target, MortalJourneyService::AchievementProgress(state, achievement));

    entry.icon->SetPicture(kit::Picture(claimed ? "Icons/chest_open" : "Icons/chest")).SetAlpha(unlocked ? 1 : 0.45f);
    entry.text->SetText(fmt::format("<b>{}</b>\n{}\n进度 {}/{}   {}", secret ? "隐藏成就" : achievement.title,
                                    secret ? "条件尚未显现" : achievement.description, progress, achievement.target,
                                    Colored(RewardUtility::Describe(achievement.reward), kit::kGoldInk)));
    entry.claim->SetInteractable(unlocked && !claimed);
    entry.claim->SetLabel(claimed ? "已领取" : unlocked ? "领取" : "未达成");
    // The handler keeps its own id instead of a reference to `achievement`, because it runs long
    // after this call has returned.
    entry.claim->SetOnClick([id = achievement.id] {
        Game::Act(
            [&](GameState& changed) { return MortalJourneyService::ClaimAchievement(changed, Game::Configs(), id); });
    });
    RedDotBadge::Attach(*entry.claim).SetVisible(unlocked && !claimed);
}

}  // namespace

void MortalListPage::Bind() {
    const auto turn = [this](int delta) {
        // This may step to -1 or past the last page; ShowPage, reached through Refresh, clamps it
        // back.
        page += delta;
        Refresh();
    };
    view.pager.previous->OnClick([turn] { turn(-1); });
    view.pager.next->OnClick([turn] { turn(1); });
}

void MortalListPage::ShowPage(std::string_view summary, int count,
                              const std::function<void(const MortalRecordView&, int)>& show) {
    const int pages = kit::PageCount(count, Count(view.entries));
    // The count can also shrink between refreshes, so the stored page is clamped each time. The
    // range needs at least one page, even for an empty list.
    page = Clamp(page, 0, pages - 1);
    view.summary->SetText(summary);
    view.pager.ShowUnspaced(page, pages);
    // Rows continue across pages: with 4 cards, page 1 starts at row 4, and a count of 6 fills two
    // cards and hides the other two.
    for (int row = page * Count(view.entries); const auto& entry : view.entries) {
        entry.card->SetActive(row < count);
        if (row < count) show(entry, row);
        ++row;
    }
}

void MortalCodexPage::Refresh() {
    const GameState& state = Game::State();
    const auto& endings = Game::Configs().MortalEndings;
    ShowPage(fmt::format("凡尘结局 {}/{}   稀有 {}   隐藏 {}", Count(state.mortalUnlockedEndings), Count(endings),
                         state.mortalJourneyRareEndings, state.mortalJourneyHiddenEndings),
             Count(endings), [&](const MortalRecordView& entry, int row) { ShowEnding(entry, endings[row]); });
}

void MortalAchievementsPage::Refresh() {
    const GameState& state = Game::State();
    // This list is local, which is enough because ShowPage runs the callback before it returns.
    const auto achievements = MortalJourneyService::DisplayAchievements(state, Game::Configs());
    ShowPage(fmt::format("凡尘成就 {}/{}   已领取 {}", Count(state.mortalUnlockedAchievements), Count(achievements),
                         Count(state.mortalClaimedAchievements)),
             Count(achievements),
             [&](const MortalRecordView& entry, int row) { ShowAchievement(entry, *achievements[row]); });
}
