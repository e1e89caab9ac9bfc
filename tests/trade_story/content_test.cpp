/*
 * Plays the shipped stories through to show that no tale can get stuck and that all its content
 * can be reached. The fixture takes a copy of a running game's state and changes it through the
 * services. One test answers the chapters with two opposite leanings; the other lives random lives
 * until everything has been met.
 */
#include <gtest/gtest.h>

#include "base/lists.h"
#include "base/random.h"
#include "modes/trade_story/rules/mortal_journey_service.h"
#include "modes/trade_story/rules/story_service.h"
#include "support/running_game.h"

namespace {

class ShippedTales : public testing::Test {
protected:
    // Counts every encounter as cleared, so that progress in the main stages holds no chapter
    // back.
    ShippedTales() { state.mainStageClears = Count(configs.Encounters); }

    // Lives one life from the first identity offered, with random open choices. The escape choice
    // must never come up: it would mean an event that offered nothing else. A life also has to run
    // its full number of steps.
    void LiveOnce(SeededRandom& random) {
        MortalJourneyService::PrepareIdentityOffers(state, configs, random.Next());
        const std::string identity = state.mortalJourneyRun.offeredIdentities.at(0);
        ASSERT_TRUE(MortalJourneyService::StartRun(state, configs, identity));
        while (state.mortalJourneyRun.active) {
            // Kept in a variable because the entries of the selection point into it.
            const auto choices = MortalJourneyService::Choices(state, configs);
            const auto open = Select(choices, &MortalJourneyChoiceView::available);
            const int index = open.at(random.Next(Count(open)))->index;
            ASSERT_NE(index, MortalJourneyService::kEscapeChoice) << state.mortalJourneyRun.currentEventId;
            ASSERT_TRUE(MortalJourneyService::Choose(state, configs, index));
        }
        ASSERT_EQ(Count(state.mortalJourneyRun.history), configs.MortalJourneySettings.eventSteps);
    }

    RunningGame game;
    const GameConfigs& configs = game.Configs();
    GameState state = game.State();
};

TEST_F(ShippedTales, EveryChapterCanBeAnsweredWhateverCameBefore) {
    for (const auto& event : configs.StoryEvents) {
        // At least one answer of each event carries no condition, so there is a way on whatever
        // was chosen before.
        EXPECT_TRUE(event.conditionA.empty() || event.conditionB.empty()) << event.storyId;
    }
    for (const bool prefersFirst : {true, false}) {
        GameState reader = state;
        while (const StoryConfig* chapter = StoryService::CurrentChapter(reader, configs)) {
            // Takes the preferred answer where it is open and otherwise the other one, so the two
            // passes follow opposite paths through the chapters.
            const bool first = StoryService::CanChoose(reader, configs, prefersFirst) ? prefersFirst : !prefersFirst;
            ASSERT_TRUE(StoryService::CanChoose(reader, configs, first)) << chapter->id;
            ASSERT_TRUE(StoryService::CompleteChoice(reader, configs, first));
        }
        EXPECT_EQ(reader.storyChapter, Count(configs.Stories));
    }
}

TEST_F(ShippedTales, EveryEventEndingAndAchievementIsMetInEnoughLives) {
    SeededRandom random(7);
    const auto allMet = [&] {
        return Count(state.mortalUnlockedAchievements) == Count(configs.MortalAchievements) &&
               Count(state.mortalSeenEvents) == Count(configs.MortalEvents);
    };
    // The fixed seed makes each run the same, and 5000 lives is the limit if something cannot be
    // reached.
    for (int life = 0; life < 5000 && !allMet(); ++life) {
        ASSERT_NO_FATAL_FAILURE(LiveOnce(random));
        // Each life claims on a date of its own, one day after the last, so that no claim falls on
        // a day already used.
        MortalJourneyService::ClaimDailyReward(state, configs, DateKey(game.host.utc + Days(life)));
    }
    for (const auto& event : configs.MortalEvents) EXPECT_TRUE(Has(state.mortalSeenEvents, event.id)) << event.id;
    for (const auto& ending : configs.MortalEndings)
        EXPECT_TRUE(Has(state.mortalUnlockedEndings, ending.id)) << ending.id;
    for (const auto& achievement : configs.MortalAchievements) {
        EXPECT_TRUE(MortalJourneyService::AchievementUnlocked(state, achievement)) << achievement.id;
    }
}

}  // namespace
