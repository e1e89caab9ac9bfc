/*
 * Builds the cards and the two popups once, then refills their texts and button states from the
 * current game state on each Refresh. The page keeps no game data of its own: renaming and
 * claiming go through Mutate, which saves a success and shows the rule's message. Build must have
 * filled the references before Refresh runs, since Refresh uses them without a null check.
 */
#include "sect/screens/sect_overview_page.h"

#include "base/text.h"
#include "core/time/game_clock.h"
#include "sect/rules/sect_chronicle.h"
#include "sect/rules/sect_history_service.h"
#include "sect/rules/sect_progression_service.h"
#include "sect/rules/sect_service.h"
#include "sect/screens/sect_history_popup.h"
#include "sect/screens/sect_policy_card.h"
#include "sect/screens/sect_society_bar.h"
#include "ui/red_dots/red_dot_badge.h"

using namespace SectScreen;
using namespace SectProgressionService;

namespace {

// The picture takes the left part of the card and the returned text the rest. The text starts
// empty and is filled by Refresh.
Text& IllustratedCard(Node& card, std::string_view picture) {
    kit::Panel(card);
    kit::Icon(card.AddChild("Icon").Place(0.04f, 0.16f, 0.22f, 0.84f), picture);
    return kit::Body(card.AddChild("Text").Place(0.25f, 0.12f, 0.96f, 0.88f), "", Align::Left);
}

// Keeps the first `most` non-empty lines, each trimmed, and gives the fallback for blank text.
// With a limit of 2, the lines "a", "", " b " and "c" come out as "a" and "b".
std::string CompactLines(std::string_view text, size_t most, const char* fallback) {
    if (IsBlank(text)) return fallback;
    std::vector<std::string> lines = SplitNonEmpty(ReplaceAll(text, "\r", ""), "\n");
    // The minimum matters: a plain resize to `most` would pad a shorter list with empty lines.
    lines.resize(std::min(lines.size(), most));
    for (std::string& line : lines) line = std::string(Trim(line));
    return Join(lines, "\n");
}

std::string CompactSingleLine(std::string_view text, int most, const char* fallback) {
    if (IsBlank(text)) return fallback;
    // Line breaks turn into spaces, and splitting without empty pieces then joins runs of spaces
    // into one, so "a", a blank line and " b" become "a b".
    const std::string line = Join(SplitNonEmpty(ReplaceAll(ReplaceAll(Trim(text), "\r", " "), "\n", " "), " "), " ");
    // Length is counted in UTF-16 units. With a limit of 42, a line of 42 stays whole, while one
    // of 43 is cut to the limit and gets the ellipsis on top, so the result can be longer than
    // `most`.
    return Utf16Length(line) <= most ? line : std::string(Utf16Prefix(line, most)) + "……";
}

}  // namespace

SectOverviewPage& SectOverviewPage::Build(Node& overview, Node& sectRoot) {
    SectOverviewPage& self = overview.Add<SectOverviewPage>();
    Node& identity = overview.AddChild("Identity").Place(0.03f, 0.835f, 0.97f, 0.99f);
    self.overviewText = IllustratedCard(identity, "Art/SectRelease/building_hall");
    // The whole card is the button. The field is filled anew on each opening, so a name drawn
    // earlier but not confirmed is dropped.
    identity.Add<Button>([&self] {
        // A name kept before the fields refused emoji shows without them; confirming it unchanged still changes
        // nothing.
        self.renameInput->SetText(kit::Drawable(Sect().name));
        kit::Open(*self.renamePopup);
    });
    self.incomeText =
        IllustratedCard(overview.AddChild("IncomeCard").Place(0.03f, 0.505f, 0.97f, 0.625f), "Icons/funds");
    self.milestoneText =
        IllustratedCard(overview.AddChild("MilestoneCard").Place(0.03f, 0.38f, 0.97f, 0.5f), "Icons/prestige");
    self.rewardEntry = kit::SecondaryButton(overview.AddChild("PersonalRewardEntry").Place(0.3f, 0.01f, 0.7f, 0.08f));
    self.rewardEntry->OnClick([&self] { kit::Open(*self.rewardPopup); });
    SectPolicyCard::Build(overview.AddChild("PolicyCard").Place(0.03f, 0.71f, 0.97f, 0.83f), sectRoot);
    SectSocietyBar::Build(overview.AddChild("SocietyBar").Place(0.03f, 0.635f, 0.97f, 0.7f), sectRoot);
    self.BuildHistoryCard(overview.AddChild("HistoryCard").Place(0.03f, 0.09f, 0.97f, 0.375f));
    self.BuildRename(sectRoot.AddChild("RenamePopup"));
    self.BuildRewards(sectRoot.AddChild("SectPersonalRewardPopup"));
    return self;
}

void SectOverviewPage::BuildHistoryCard(Node& card) {
    kit::Panel(card);
    reportText = kit::Body(card.AddChild("Report").Place(0.05f, 0.38f, 0.95f, 0.92f), "", Align::Left);
    historyText = kit::Caption(card.AddChild("History").Place(0.05f, 0.09f, 0.72f, 0.36f));
    historyDetailButton =
        kit::SmallButton(card.AddChild("HistoryDetail").Place(0.74f, 0.12f, 0.95f, 0.33f), "宗门记事");
    historyDetailButton->OnClick([] { Find<SectHistoryPopup>().OpenHistoryPopup(); });
}

void SectOverviewPage::BuildRename(Node& root) {
    renamePopup = root;
    const auto window = kit::Window(root, "宗门更名", {860, 560});
    Node& card = *window.card;
    // Read only, so the field holds either the current name or one drawn by the Random button,
    // never typed text.
    renameInput = kit::Input(card.AddChild("SectName").Place(0.1f, 0.56f, 0.76f, 0.76f), "").SetReadOnly();
    kit::Caption(card.AddChild("Hint").Place(0.1f, 0.38f, 0.9f, 0.52f), "只能从预设名称中随机选择", Align::Center);
    // The handler only puts the drawn name into the field. Rename is called by the Confirm button
    // alone, so closing the window leaves the draw without effect.
    kit::IconButton(card.AddChild("Random").Place(0.79f, 0.56f, 0.91f, 0.76f), "Icons/refresh").OnClick([this] {
        Game::Change(
            [&](GameState& state) { renameInput->SetText(SectService::RandomSectName(state.sect, Configs())); }, false);
    });
    kit::PrimaryButton(card.AddChild("Confirm").Place(0.28f, 0.13f, 0.72f, 0.32f), "确认更名").OnClick([this] {
        const std::string chosen = renameInput->GetText();
        // Turns the shown form back into the stored one. If the field left characters out of the
        // current name, the comparison still holds and Rename receives the full stored name
        // instead of the shortened one.
        const std::string name = chosen == kit::Drawable(Sect().name) ? Sect().name : chosen;
        // The window closes only on success; after a refusal it stays open for another draw.
        if (Mutate([&](GameState& state) { return SectService::Rename(state.sect, name); }))
            renamePopup->SetActive(false);
    });
    window.close->OnClick([this] { renamePopup->SetActive(false); });
}

void SectOverviewPage::BuildRewards(Node& root) {
    rewardPopup = root;
    const auto window = kit::Window(root, "个人收益", {960, 1100});
    Node& card = *window.card;
    kit::Icon(card.AddChild("Chest").Place(0.35f, 0.74f, 0.65f, 0.92f), "Icons/chest");
    rewardSummaryText = kit::Body(card.AddChild("Summary").Place(0.08f, 0.2f, 0.92f, 0.73f), "", Align::Center);
    // Makes one of three equal buttons: from x = 0.06 the first reaches 0.34, and the next starts
    // at 0.36. The click handler owns its rule by move, because both this helper and its parameter
    // are gone by the time of a click.
    const auto claim = [&](std::string_view name, std::string_view label, float x, Mutation rule) -> Button& {
        Button& button = kit::SecondaryButton(card.AddChild(name).Place(x, 0.07f, x + 0.28f, 0.165f), label);
        button.OnClick([rule = std::move(rule)] { Mutate(rule); });
        return button;
    };
    foundationClaim = claim("FoundationClaim", "基业奖励", 0.06f,
                            [](GameState& state) { return ClaimFoundationRewards(state, Configs()); });
    // The clock is read at the click and not when the popup is built, so the claim is judged by
    // the moment it is made.
    weeklyClaim = claim("WeeklyClaim", "每周俸禄", 0.36f,
                        [](GameState& state) { return ClaimWeeklySalary(state, Configs(), GameClock::CurrentUtc()); });
    chapterClaim = claim("ChapterClaim", "篇章奖励", 0.66f,
                         [](GameState& state) { return ClaimHumanRealmChapterReward(state, Configs()); });
    window.close->OnClick([this] { rewardPopup->SetActive(false); });
}

void SectOverviewPage::Refresh() {
    const SectState& sect = Sect();
    // Counts only the fellows already acquired; the card adds the disciples to them, so 3 acquired
    // fellows and 5 disciples read as 8.
    const auto fellows = std::ranges::count_if(Game::State().fellows, &FellowState::acquired);
    overviewText->SetText(fmt::format("{}（点按更名） · {}\n大殿 {}级　门人 {}名\n控制节点 {}处　宗旨：{}",
                                      kit::Verbatim(sect.name), CurrentSectTitle(sect, Configs()),
                                      SectService::HallLevel(sect), fellows + std::ssize(sect.disciples),
                                      SectService::OwnedNodeCount(sect), sect.tenet));
    incomeText->SetText("下轮产出\n" +
                        SectService::PreviewIncome(Game::State(), Game::Configs(), Configs()).ToString());
    milestoneText->SetText("当前目标\n" + SectService::NextMilestone(sect));
    // The chronicle quotes the sect's name.
    reportText->SetText(
        "上轮简报\n" +
        kit::Verbatim(CompactLines(SectHistoryService::NormalizePunctuation(sect.lastReport), 2, "暂无新的战报")));
    historyText->SetText(kit::Verbatim(CompactSingleLine(SectHistoryService::LatestText(sect), 42, "暂无记录")));
    RedDotBadge::Attach(historyDetailButton->GetNode()).SetVisible(SectChronicle::HasUnreadReport(sect));
    RefreshPersonalRewards();
}

void SectOverviewPage::RefreshPersonalRewards() {
    // One reading of the clock serves the weekly button, the entry's label and the salary preview,
    // so they cannot disagree when a week ends between two calls.
    const Ticks now = GameClock::CurrentUtc();
    const bool foundation = HasClaimableFoundationReward(Sect());
    foundationClaim->SetInteractable(foundation);
    weeklyClaim->SetInteractable(HasClaimableWeeklySalary(Sect(), now));
    chapterClaim->SetInteractable(HasClaimableChapterReward(Sect(), Configs()));
    // Only the label changes. The entry stays clickable with nothing to claim, since the popup
    // also shows the chapter progress and the salary preview.
    rewardEntry->SetLabel(HasAnyClaimablePersonalReward(Sect(), Configs(), now) ? "领取收益" : "个人收益");
    rewardSummaryText->SetText(fmt::format("{}\n\n{}\n\n基业奖励：{}", HumanRealmChapterProgress(Sect(), Configs()),
                                           WeeklySalaryPreview(Sect(), Configs(), now),
                                           foundation ? "有可领取档位" : "当前已领取"));
}
