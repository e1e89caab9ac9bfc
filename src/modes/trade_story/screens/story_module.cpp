/*
 * Runs the story page, showing either the current chapter with two choices or, when there is none
 * to read, the pages of past answers. Both buttons lead to Choose, which turns a history page,
 * settles the choice at once or starts a battle that settles it when it ends. State changes go
 * through Answer, so a successful one also reports to the guide. Refresh redraws from the game
 * state and may run at any time, which is why ShowBody leaves an unchanged text alone.
 */
#include "modes/trade_story/screens/story_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle_screen/battle_module.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/narrative_influence_service.h"
#include "modes/trade_story/rules/story_service.h"
#include "ui/guide/guide_action_service.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

// The guide hears of the choice only when the rule succeeded; a refused one leaves its step open.
void Answer(const std::function<Outcome(GameState&)>& rule) {
    if (Game::Act(rule)) GuideActionService::Report("story_choice");
}

void ShowChoice(Button& button, const StoryConfig& chapter, bool first, bool resolving) {
    const Outcome open = StoryService::ChoiceOpen(Game::State(), Game::Configs(), chapter, first);
    const auto label = StoryService::ChoiceLabel(Game::Configs(), chapter, first);
    // A closed choice keeps its label and adds the reason below it, so the player can see what is
    // missing.
    button.SetLabel(open ? label : fmt::format("{}\n【前因未应：{}】", label, open.message));
    button.SetInteractable(open.ok && !resolving);
}

}  // namespace

StoryModule& StoryModule::Build(Node& panel) { return panel.Add<StoryModule>(BuildStory(panel)); }

void StoryModule::Bind() {
    view.choiceAButton->OnClick([this] { Choose(true); });
    view.choiceBButton->OnClick([this] { Choose(false); });
}

void StoryModule::Refresh() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    view.chapterText->SetText(fmt::format("尘缘录 {}/{}    当前可读 {} 章    线索 {}", state.storyChapter,
                                          Count(configs.Stories), StoryService::ReadableChapters(state, configs),
                                          state.storyClues));
    const StoryConfig* chapter = StoryService::CurrentChapter(state, configs);
    chapter ? ShowChapter(*chapter) : ShowHistory();

    // There may be no chapter, or no beat for it; in both cases the review line is left out.
    const StoryBeatConfig* beat = chapter ? configs.StoryBeat(chapter->id) : nullptr;
    view.historyText->SetText(StoryService::RecentSummary(state) + NarrativeInfluenceService::Summary(state) +
                              (beat ? "\n章节回顾：" + beat->review : ""));
}

void StoryModule::ShowChapter(const StoryConfig& chapter) {
    const GameConfigs& configs = Game::Configs();
    // Days count from 1 while the region lookup starts at 0, so day 1 asks for 0. The index is
    // padded to two digits: 3 gives region_03.
    view.scenery->SetPicture(kit::Picture(fmt::format("Regions/region_{:02}", configs.Region(chapter.day - 1).index)));
    view.titleText->SetText(fmt::format("第{}章 · {}", chapter.chapter + 1, chapter.title));
    ShowBody(StoryService::ExpandedNarrative(Game::State(), configs, chapter) + "\n\n" +
             StoryService::EventHint(configs, chapter));
    ShowChoice(*view.choiceAButton, chapter, true, Resolving());
    ShowChoice(*view.choiceBButton, chapter, false, Resolving());
}

void StoryModule::ShowHistory() {
    const GameState& state = Game::State();
    const bool finished = state.storyChapter >= Count(Game::Configs().Stories);
    const bool hasHistory = !state.storyHistory.empty();
    // The stored page is clamped because the history may have changed since it was last shown.
    // This needs a page count of at least 1, even with no history.
    historyPage = Clamp(historyPage, 0, StoryService::HistoryPageCount(state) - 1);

    view.titleText->SetText(finished ? "大道卷终" : "下一章尚在远方");
    ShowBody(hasHistory ? StoryService::HistoryPageText(state, historyPage)
             : finished ? "你合上归因命书。所有战斗、契灵和得失都已成为新道途的一部分。"
                        : "继续推进主线或探索当前地域秘境，新的战斗、人物与因果会浮出水面。");
    // The same two buttons now turn pages; Choose tells the cases apart by whether a chapter is
    // current.
    view.choiceAButton->SetLabel("上一页因果");
    view.choiceBButton->SetLabel("下一页因果");
    for (Button* button : {view.choiceAButton, view.choiceBButton}) button->SetInteractable(hasHistory);
}

void StoryModule::ShowBody(const std::string& text) {
    // The state changes every few seconds; that must not throw a reader back to the top.
    if (view.bodyText->GetText() == text) return;
    view.bodyText->SetText(text);
    view.bodyScroll->ScrollToTop();
}

void StoryModule::Choose(bool first) {
    if (Resolving()) return;
    const StoryConfig* chapter = StoryService::CurrentChapter(Game::State(), Game::Configs());
    if (!chapter) return TurnHistoryPage(first ? -1 : 1);
    // Asked again on the click, since the state may have changed after the buttons were last
    // drawn.
    if (const Outcome allowed = StoryService::CanChoose(Game::State(), Game::Configs(), first); !allowed) {
        return Toast(allowed.message);
    }
    // A choice with a battle is not completed here: SettleBattle does that with the outcome, so
    // the chapter stays where it is until the fight is over.
    if (const auto* encounter = StoryService::ChoiceBattle(Game::Configs(), *chapter, first))
        return FightFor(*encounter, first);
    Answer([&](GameState& state) { return StoryService::CompleteChoice(state, Game::Configs(), first); });
}

void StoryModule::FightFor(const EncounterConfig& encounter, bool first) {
    if (!MissingWidget::PresentOrToast(BattleModule::Find(), "尘缘战斗窗口尚未绑定")) return;
    // The encounter is copied into the callback, because the reference passed to FightFor may be
    // gone when the battle ends. Wins and losses both reach SettleBattle.
    const bool started = Fight(encounter, [first, encounter](const AutoBattleResult& result) {
        Answer([&](GameState& state) {
            return StoryService::SettleBattle(state, Game::Configs(), first, encounter, result.win);
        });
    });
    if (!started) return Toast("尘缘战斗启动失败，本章未推进");
    // The choices wait for the battle's end.
    Refresh();
}

void StoryModule::TurnHistoryPage(int direction) {
    if (Game::State().storyHistory.empty()) return Toast("尚未留下可回顾的尘缘");
    const int pages = StoryService::HistoryPageCount(Game::State());
    // Pages wrap around at both ends: with 5 pages, going back from 0 gives 4, shown as 5/5, and
    // going on from 4 gives 0.
    historyPage = PositiveMod(historyPage + direction, pages);
    view.titleText->SetText(fmt::format("因果全录 · {}/{}", historyPage + 1, pages));
    ShowBody(StoryService::HistoryPageText(Game::State(), historyPage));
}
