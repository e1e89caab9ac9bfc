/*
 * Leads the player through the story chapter by chapter, two choices at a time. A chapter joins
 * its story row with an optional event row, which adds conditions, a battle target, a reward pack
 * and a result text. ChoiceBattle tells whether a side needs a fight; SettleBattle takes the
 * outcome and passes a win on to CompleteChoice, the one place here that pays the reward and
 * advances storyChapter. The remaining functions build text from the same rows and from the saved
 * history.
 */
#include "modes/trade_story/rules/story_service.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "battle/combat_power_rating_service.h"
#include "core/rewards/event_rule_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "growth/rules/cultivation_economy.h"

namespace StoryService {
namespace {

constexpr int kOpeningChapters = 8;
constexpr int kChaptersPerClear = 2;
constexpr int kChaptersPerGift = 4;
constexpr int kGiftStamina = 4;
constexpr int kEntriesPerPage = 5;
constexpr int kRecentEntries = 2;

/// One side of a chapter, from its story row and, when it has one, its event row.
struct Choice {
    // Views into the configuration rows, valid while those rows are. The chapterCondition is
    // shared by both sides, and condition belongs to this side alone.
    std::string_view text, flag, chapterCondition, condition, event, target, pack, result;

    bool IsBattle() const { return event == "battle"; }
};

Choice ChoiceOf(const GameConfigs& configs, const StoryConfig& chapter, bool first) {
    // Static because the returned views point into it when a chapter has no event row; a local
    // would be gone by the time they are read.
    static const StoryEventConfig kNoEvent;
    const StoryEventConfig* row = configs.StoryEvent(chapter.id);
    const StoryEventConfig& e = row ? *row : kNoEvent;
    if (first)
        return {chapter.choiceA, chapter.flagA, e.condition, e.conditionA, e.eventA, e.targetA, e.rewardA, e.resultA};
    return {chapter.choiceB, chapter.flagB, e.condition, e.conditionB, e.eventB, e.targetB, e.rewardB, e.resultB};
}

// An unknown target gives 0, so it drops out when EventHint takes the larger of the two sides.
int TargetPower(const GameConfigs& configs, const Choice& choice) {
    const EncounterConfig* encounter = configs.Encounter(choice.target);
    return encounter ? CombatPowerRatingService::RecommendedPower(*encounter, configs) : 0;
}

}  // namespace

// Eight chapters are open from the start, and each clue adds one and each main stage clear two: 3
// clues and 5 clears open 3 + 10 + 8 = 21, or the whole table if it is shorter. The sum is 64-bit
// so that large counters cannot overflow.
int ReadableChapters(const GameState& state, const GameConfigs& configs) {
    const int64_t opened = state.storyClues + int64_t{kChaptersPerClear} * state.mainStageClears + kOpeningChapters;
    return std::min(Count(configs.Stories), SaturateToInt(opened));
}

// Null means either that the next chapter is still locked or that the story is over; CanChoose
// tells them apart by comparing with the table's size.
const StoryConfig* CurrentChapter(const GameState& state, const GameConfigs& configs) {
    return state.storyChapter < ReadableChapters(state, configs) ? At(configs.Stories, state.storyChapter) : nullptr;
}

// Tests the conditions of whichever chapter is passed in, without asking whether it is the current
// one. CanChoose does ask.
Outcome ChoiceOpen(const GameState& state, const GameConfigs& configs, const StoryConfig& chapter, bool first) {
    const Choice choice = ChoiceOf(configs, chapter, first);
    if (!EventRuleService::Meets(state, choice.chapterCondition)) return Failure("尚未满足本章共同前置条件");
    return EventRuleService::Meets(state, choice.condition);
}

Outcome CanChoose(const GameState& state, const GameConfigs& configs, bool first) {
    const StoryConfig* chapter = CurrentChapter(state, configs);
    if (!chapter) return Failure(state.storyChapter < Count(configs.Stories) ? "下一章尚在远方" : "大道卷终");
    const Choice choice = ChoiceOf(configs, *chapter, first);
    if (auto met = EventRuleService::Meets(state, choice.chapterCondition); !met) {
        return Failure("命途条件尚未满足：" + met.message);
    }
    if (auto met = EventRuleService::Meets(state, choice.condition); !met)
        return Failure("此念尚无前因可应：" + met.message);
    return Success();
}

// Null for a side without a battle, and also for a battle whose encounter is not configured, so
// such a side gives the caller nothing to fight.
const EncounterConfig* ChoiceBattle(const GameConfigs& configs, const StoryConfig& chapter, bool first) {
    const Choice choice = ChoiceOf(configs, chapter, first);
    return choice.IsBattle() ? configs.Encounter(choice.target) : nullptr;
}

// Knows nothing of battle results; SettleBattle calls it only after a win. Once CanChoose
// succeeds, the current chapter is known to exist and can be dereferenced.
Outcome CompleteChoice(GameState& state, const GameConfigs& configs, bool first) {
    if (auto allowed = CanChoose(state, configs, first); !allowed) return allowed;
    const StoryConfig& chapter = *CurrentChapter(state, configs);
    const Choice choice = ChoiceOf(configs, chapter, first);
    // A missing encounter is logged and the chapter still completes, so a gap in the tables does
    // not hold up the story.
    if (choice.IsBattle() && !configs.Encounter(choice.target)) {
        Log::Warning(fmt::format("[尘缘事件] 缺少战斗配置：{}", choice.target));
    }

    // Without a pack of its own, the first side falls back to the kind pack and the second to the
    // wise one.
    const std::string_view pack = !choice.pack.empty() ? choice.pack : first ? "story_kind" : "story_wise";
    const std::string reward = EventRuleService::ApplyRewardPack(state, configs, pack, choice.flag);
    ++state.storyChapter;
    ++state.worldProgress;
    // Tested after the increment, so the gift comes on completing the 4th, 8th and 12th chapter,
    // and not on the first.
    if (state.storyChapter % kChaptersPerGift == 0) CultivationEconomy::AddStamina(state, kGiftStamina);

    const std::string result(choice.result.empty() ? "这一念已经落入命途。" : choice.result);
    state.lastStoryEcho = result + "\n收获：" + reward;
    // The entry keeps its own copies of the texts, so the history does not depend on the tables'
    // later wording. The chapter reference still means the chapter just completed, although
    // storyChapter has moved on.
    state.storyHistory.push_back({.storyId = chapter.id,
                                  .title = chapter.title,
                                  .choice = std::string(choice.text),
                                  .result = result,
                                  .reward = reward,
                                  .flag = std::string(choice.flag),
                                  .utcTicks = GameClock::CurrentUtc()});
    return Success("尘缘推进：" + reward);
}

Outcome SettleBattle(GameState& state, const GameConfigs& configs, bool first, const EncounterConfig& encounter,
                     bool win) {
    // A loss changes only the echo text. The chapter stays current, and the same choice can be
    // tried again.
    if (!win) {
        state.lastStoryEcho = fmt::format("你在「{}」前暂退。此段因果尚未结束，可整顿阵容后重试。", encounter.name);
        return Failure("尘缘战斗失利，本章不会被跳过");
    }
    ++state.adventureWins;
    ++state.dailyAdventureProgress;
    return CompleteChoice(state, configs, first);
}

std::string ExpandedNarrative(const GameState& state, const GameConfigs& configs, const StoryConfig& chapter) {
    const StoryBeatConfig* beat = configs.StoryBeat(chapter.id);
    if (!beat) return chapter.body;

    std::string text = fmt::format("{}\n【{}】{}：“{}”", chapter.body, beat->scene, beat->speaker, beat->dialogue);
    const FellowState* companion = beat->companionId.empty() ? nullptr : state.FindFellow(beat->companionId);
    // The companion's line needs a fellow who is both known and acquired; the flag's line is
    // independent of it, so both, one or neither may follow the scene.
    if (companion && companion->acquired) text += "\n【契灵回应】" + beat->companionLine;
    if (!beat->flagId.empty() && state.HasFlag(beat->flagId)) text += "\n【旧因回响】" + beat->flagLine;
    return text;
}

// One battle side is enough for the battle hint, which names the higher of the two powers because
// the player has not chosen yet.
std::string EventHint(const GameConfigs& configs, const StoryConfig& chapter) {
    if (!configs.StoryEvent(chapter.id)) return "【命途事件】此章将根据你的选择结算独立奖励。";
    const Choice a = ChoiceOf(configs, chapter, true);
    const Choice b = ChoiceOf(configs, chapter, false);
    if (!a.IsBattle() && !b.IsBattle()) return "【命途事件】选择会直接影响资源、法器、功法、契灵或后续命途。";
    return fmt::format("【命途事件】前路可能触发真实战斗，推荐阵力 {}。胜负会决定本章是否推进。",
                       std::max(TargetPower(configs, a), TargetPower(configs, b)));
}

std::string ChoiceLabel(const GameConfigs& configs, const StoryConfig& chapter, bool first) {
    const Choice choice = ChoiceOf(configs, chapter, first);
    if (!choice.IsBattle()) return std::string(choice.text);
    const EncounterConfig* encounter = configs.Encounter(choice.target);
    return fmt::format("{} · {}", choice.text, encounter ? "对阵" + encounter->name : "战斗");
}

std::string RecentSummary(const GameState& state) {
    const std::vector<StoryHistoryEntry>& history = state.storyHistory;
    // The echo can be set without any history, as after losing the very first battle, and is then
    // shown in its place.
    if (history.empty()) return (state.lastStoryEcho.empty() ? "你的尘缘才刚刚开始。" : state.lastStoryEcho) + "\n";
    std::string text;
    for (int i = std::max(0, Count(history) - kRecentEntries); i < Count(history); ++i) {
        text += fmt::format("【{}】{}： {}\n", history[i].title, history[i].choice, history[i].result);
    }
    return text;
}

// Rounds up: 11 entries give (11 + 4) / 5 = 3 pages. An empty history still has one page.
int HistoryPageCount(const GameState& state) {
    return std::max(1, (Count(state.storyHistory) + kEntriesPerPage - 1) / kEntriesPerPage);
}

std::string HistoryPageText(const GameState& state, int page) {
    // The last page is always full, so it may repeat entries of the page before it.
    const int size = Count(state.storyHistory);
    // Page 0 holds the newest entries. With 7 entries it covers indexes 6 down to 2; page 1 would
    // start at -3, is held at 0, and covers 4 down to 0.
    const int start = std::max(0, size - kEntriesPerPage * (page + 1));
    std::vector<std::string> entries;
    for (int i = std::min(size, start + kEntriesPerPage) - 1; i >= start; --i) {
        const StoryHistoryEntry& entry = state.storyHistory[i];
        // The number shown is the entry's place in the whole history, counted from 1, so it is the
        // same on whichever page the entry appears.
        entries.push_back(fmt::format("第{}念【{}】\n你选择：{}\n{}\n收获：{}", i + 1, entry.title, entry.choice,
                                      entry.result, entry.reward));
    }
    return Join(entries, "\n\n");
}

}  // namespace StoryService
