/*
 * Checks the story rules on a bare state, without a screen. The fixture makes a small table of
 * chapters and rewards; a test adds conditions, battles or extra lines, calls the service and
 * looks at the message and at what changed in the state. Refused calls are checked by the exact
 * reason given.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "modes/trade_story/rules/story_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace StoryService;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Story : public testing::Test {
protected:
    // Twelve chapters, with ids "0" to "11", are more than a new state may read, so the limit can
    // be reached. Each choice sets a flag that carries the chapter's id.
    Story() {
        for (int i = 0; i < 12; ++i) {
            const std::string id = std::to_string(i);
            configs.Stories.push_back({.id = id,
                                       .body = "正文",
                                       .choiceA = "救",
                                       .choiceB = "问",
                                       .flagA = "kind_" + id,
                                       .flagB = "wise_" + id});
        }
        configs.RewardPacks = {{.id = "story_kind", .rewards = "herb:1"}, {.id = "story_wise", .rewards = "ore:1"}};
    }

    // Takes the first choice each time, so it leaves the "kind_" flags. A failed ASSERT ends only
    // this helper, not the test that called it.
    void Answer(int chapters) {
        for (int i = 0; i < chapters; ++i) ASSERT_TRUE(CompleteChoice(state, configs, true));
    }

    TestHost host;
    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
};

TEST_F(Story, CluesAndClearsOpenFurtherChapters) {
    Answer(8);
    EXPECT_TRUE(Refuses(
        state, [&] { return CompleteChoice(state, configs, true); }, "下一章尚在远方"));
    state.storyClues = 1;
    state.mainStageClears = 1;
    // Eight chapters are open from the start; one clue and one clear together add three, which
    // makes 11.
    EXPECT_EQ(ReadableChapters(state, configs), 11);
    // The second choice pays from the "story_wise" pack, whose ore:1 reads as 玄铁+1.
    EXPECT_EQ(CompleteChoice(state, configs, false).message, "尘缘推进：玄铁+1");
    EXPECT_TRUE(state.HasFlag("wise_8"));
    EXPECT_EQ(state.lastStoryEcho, "这一念已经落入命途。\n收获：玄铁+1");
    EXPECT_EQ(state.storyHistory.back().utcTicks, host.utc);
}

TEST_F(Story, EveryFourthChapterGivesStaminaButNeverTakesAny) {
    // Four clues open enough chapters for the three rounds of four answers below.
    state.storyClues = 4;
    // The gift is 4 but fills only up to 24: 10 becomes 14, 22 stops at 24, and 54, already above,
    // stays.
    for (const auto& [before, after] : {std::pair{10, 14}, {22, 24}, {54, 54}}) {
        state.stamina = before;
        Answer(4);
        EXPECT_EQ(state.stamina, after);
    }
}

TEST_F(Story, ConditionsCloseTheChapterOrOneChoice) {
    // The shared condition closes both choices, conditionA only the first.
    configs.StoryEvents = {{.storyId = "0", .condition = "wins>=1", .conditionA = "realm>=2"}};
    const auto chooseA = [&] { return CompleteChoice(state, configs, true); };
    EXPECT_TRUE(Refuses(state, chooseA, "命途条件尚未满足：主线首次通关需达到1"));
    // With the shared condition unmet, the second choice is closed too, though it has no condition
    // of its own.
    EXPECT_EQ(ChoiceOpen(state, configs, configs.Stories[0], false).message, "尚未满足本章共同前置条件");
    state.mainStageClears = 1;
    EXPECT_TRUE(Refuses(state, chooseA, "此念尚无前因可应：境界需达到2"));
    EXPECT_TRUE(CanChoose(state, configs, false));
}

TEST_F(Story, ABattleMustBeWonForTheChapterToAdvance) {
    configs.Encounters = {{.id = "enc_wolf", .name = "山狼"}};
    // Both choices name a target, but only the first has a battle event, so the second one's
    // target has no effect.
    configs.StoryEvents = {{.storyId = "0", .eventA = "battle", .targetA = "enc_wolf", .targetB = "enc_wolf"}};
    EXPECT_EQ(ChoiceLabel(configs, configs.Stories[0], true), "救 · 对阵山狼");
    EXPECT_EQ(ChoiceBattle(configs, configs.Stories[0], false), nullptr);

    const EncounterConfig& wolf = *ChoiceBattle(configs, configs.Stories[0], true);
    // A loss is told and recorded, but the chapter stays at 0 and can be fought again.
    EXPECT_EQ(SettleBattle(state, configs, true, wolf, false).message, "尘缘战斗失利，本章不会被跳过");
    EXPECT_EQ(state.storyChapter, 0);
    EXPECT_THAT(RecentSummary(state), StartsWith("你在「山狼」前暂退。"));
    EXPECT_TRUE(SettleBattle(state, configs, true, wolf, true));
    EXPECT_THAT((std::array{state.storyChapter, state.adventureWins, state.dailyAdventureProgress}),
                ElementsAre(1, 1, 1));
}

TEST_F(Story, FellowsAndPastChoicesAddLines) {
    // The last four fields are a fellow with its line and a flag with its line; each line appears
    // only when the state has that fellow or flag.
    configs.StoryBeats = {{"1", "渡口", "船夫", "上船", "fox", "小心", "kind_0", "他记得你"}};
    EXPECT_EQ(ExpandedNarrative(state, configs, configs.Stories[1]), "正文\n【渡口】船夫：“上船”");
    // Answering chapter 0 with the first choice sets "kind_0", the flag that the beat looks for.
    Answer(1);
    state.fellows.emplace_back("fox", true);
    EXPECT_EQ(ExpandedNarrative(state, configs, configs.Stories[1]),
              "正文\n【渡口】船夫：“上船”\n【契灵回应】小心\n【旧因回响】他记得你");
}

TEST_F(Story, HistoryPagesRunNewestFirstAndTheLastIsFull) {
    Answer(7);
    EXPECT_EQ(HistoryPageCount(state), 2);
    // A page holds five entries: of seven, the first shows 7 to 3. The last is filled up to five
    // as well, so it shows 5 to 1, not just 2 and 1, and repeats some of the first.
    EXPECT_THAT(HistoryPageText(state, 0), AllOf(StartsWith("第7念"), HasSubstr("第3念"), Not(HasSubstr("第2念"))));
    EXPECT_THAT(HistoryPageText(state, 1), AllOf(StartsWith("第5念"), HasSubstr("第1念")));
}

}  // namespace
