/*
 * Plays whole mortal lives against a tiny set of identities, events and endings, and checks the
 * small languages used for conditions and effects. A life goes from PrepareIdentityOffers to
 * StartRun and then through Choose until the run is no longer active, when an ending has been
 * picked. Rewards and achievements are claimed afterwards from the same GameState, which also
 * keeps counters across lives. Most cases use Live to reach an ending and then inspect the run or
 * the claims.
 */
#include <gmock/gmock.h>

#include "modes/trade_story/rules/mortal_journey_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace MortalJourneyService;
using testing::ElementsAre;
using testing::Field;

class MortalJourney : public testing::Test {
protected:
    MortalJourney() {
        // The untidy list must come out as the single flag poor: parts are trimmed, and duplicates
        // and empty parts are dropped.
        configs.MortalIdentities = {{.id = "scholar", .name = "书生", .initialFlags = "poor| poor ||", .wealth = 2}};
        for (const char* phase : {"early", "middle", "crisis", "climax"}) {
            configs.MortalEvents.push_back({.id = phase, .phase = phase, .choiceA = "行善", .effectA = "karma:1"});
        }
        // Both saints have the same condition and priority, so they tie once karma reaches 11.
        // rich has a higher priority but stays out of reach, since wealth starts at 2 and no event
        // here raises it.
        configs.MortalEndings = {{.id = "plain"},
                                 {.id = "saint_b", .condition = "karma>=11", .priority = 5},
                                 {.id = "saint_a",
                                  .title = "善人",
                                  .tier = "稀有",
                                  .condition = "karma>=11",
                                  .reward = "ore:1",
                                  .priority = 5,
                                  .rewardPercent = 50},
                                 {.id = "rich", .condition = "wealth>=9", .priority = 9}};
    }

    /// Takes the first choice to the end, and returns the events met.
    std::vector<std::string> Live() {
        // Once identities have been offered, StartRun accepts only those, so the offer has to be
        // made before the start.
        PrepareIdentityOffers(state, configs, 1);
        StartRun(state, configs, "scholar");
        std::vector<std::string> events;
        // The cap of 99 ends the loop if a faulty rule keeps a life from finishing.
        while (run.active && events.size() < 99) {
            // The id is noted before choosing, because Choose moves the run on to its next event.
            events.push_back(run.currentEventId);
            Choose(state, configs, 0);
        }
        return events;
    }

    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
    // Refers into state, so it must be declared after it: members are initialised in order of
    // declaration.
    MortalJourneyRunState& run = state.mortalJourneyRun;
};

TEST_F(MortalJourney, OnlyOfferedAndUnlockedIdentitiesCanBeLived) {
    configs.MortalIdentities = {{.id = "a"}, {.id = "b"}, {.id = "locked", .unlockClears = 1},
                                {.id = "c"}, {.id = "d"}, {.id = "e"}};
    // No offers exist yet, so the lock itself is what refuses here, not a missing offer.
    EXPECT_TRUE(Refuses(
        state, [&] { return StartRun(state, configs, "locked"); }, "主线阅历不足，尚未解锁该身份"));
    PrepareIdentityOffers(state, configs, 7);
    // Three of the five unlocked identities are drawn for this seed. locked is not among them, and
    // neither is a, which the next refusal relies on.
    EXPECT_THAT(run.offeredIdentities, ElementsAre("d", "e", "b"));
    EXPECT_TRUE(Refuses(
        state, [&] { return StartRun(state, configs, "a"); }, "这次入世未出现该身份"));
    EXPECT_TRUE(StartRun(state, configs, "d"));
}

TEST_F(MortalJourney, ALifePassesThroughItsPhasesToTheBestEnding) {
    // Eleven events at one karma each bring karma to exactly the 11 that the saints ask for. With
    // a single event per phase, the same one is repeated until the phase is over.
    EXPECT_THAT(Live(), ElementsAre("early", "early", "early", "middle", "middle", "middle", "middle", "crisis",
                                    "crisis", "crisis", "climax"));
    EXPECT_THAT(run.flags, ElementsAre("poor"));
    EXPECT_EQ(run.endingId, "saint_a");
    Live();
    // Both lives count as runs and add 11 choices each, but the same rare ending is counted once.
    EXPECT_EQ(std::tuple(state.mortalJourneyRuns, state.mortalJourneyChoices, state.mortalJourneyRareEndings),
              std::tuple(2, 22, 1));
}

TEST_F(MortalJourney, FollowUpsComeFirstFreshEventsNextAndALifeWithoutEventsEndsEarly) {
    // meet opens the life because letter still lacks its flag, and visit follows as the named next
    // event. barred is then passed over, as wealth 2 leaves it no open choice, and letter comes up
    // despite weight 0 because meet, at 999, has been seen. In the middle phase nothing fits, so
    // the life ends after three events.
    configs.MortalEvents = {
        {.id = "meet", .phase = "early", .choiceA = "好", .effectA = "flag:met", .nextA = "visit", .weight = 999},
        {.id = "visit", .choiceA = "好", .nextA = "barred"},
        {.id = "barred", .phase = "any", .choiceA = "好", .conditionA = "wealth>=9"},
        {.id = "not_mine", .phase = "any", .identity = "monk", .choiceA = "好"},
        {.id = "letter", .phase = "early", .condition = "flag:met", .choiceA = "好", .weight = 0}};
    EXPECT_THAT(Live(), ElementsAre("meet", "visit", "letter"));
    EXPECT_TRUE(run.complete);
    EXPECT_EQ(run.endingId, "plain");
}

TEST_F(MortalJourney, ADeadEndOffersAWayToStepAside) {
    StartRun(state, configs, "scholar");
    EXPECT_TRUE(Refuses(
        state, [&] { return Choose(state, configs, kEscapeChoice); }, "当前仍有可行之路，无需避开此事"));
    EXPECT_TRUE(Refuses(
        state, [&] { return Choose(state, configs, 1); }, "该选择不存在"));

    // The current event is found by its id, so swapping the table entry turns the event already
    // under way into a dead end.
    configs.MortalEvents[0] = {.id = "early",
                               .choiceA = "买",
                               .conditionA = "wealth>=9",
                               .choiceB = "借",
                               .conditionB = "flag:x",
                               .choiceC = "抢",
                               .conditionC = "physique>1"};
    const auto index = [](int value) { return Field(&MortalJourneyChoiceView::index, value); };
    // The two first choices are listed although closed, and the escape follows them. The third
    // closed choice is not shown.
    EXPECT_THAT(Choices(state, configs), ElementsAre(index(0), index(1), index(kEscapeChoice)));
    EXPECT_TRUE(Refuses(
        state, [&] { return Choose(state, configs, 0); }, "尚未满足选择条件：家资>=9"));
    EXPECT_TRUE(Choose(state, configs, kEscapeChoice));
    EXPECT_EQ(run.history.back().choice, "暂避其锋，另寻因果");
}

TEST_F(MortalJourney, ConditionsAndEffectsReadAsWritten) {
    StartRun(state, configs, "scholar");
    // Empty parts count as met, spaces around operators are ignored and the word flag may be in
    // capitals. age reads as below zero.
    for (const char* holds :
         {"", " & ", "wealth >= 2 & notflag:rich", "FLAG:poor", "identity:scholar", "step=1", "age<0", "age!=1"}) {
        EXPECT_TRUE(Meets(state, run, holds)) << holds;
    }
    // Malformed comparisons fail instead of being skipped. Spaces after flag: are not trimmed,
    // attribute names are case-sensitive, and one failing part sinks the whole condition.
    for (const char* fails :
         {"wealth>2", "wealth=>1", "=5", "wealth", "wealth>=x", "flag: poor", "Wealth>=0", "wealth<=2&realm>0"}) {
        EXPECT_FALSE(Meets(state, run, fails)) << fails;
    }
    // Wealth stops at 0, karma at -20 and mind at 20, even for the largest int. step cannot be
    // changed by an effect, and unreadable parts are ignored while the rest still apply.
    ApplyEffects(run, "wealth:-5| karma : -99|mind:2147483647|step:3|flag:rich|removeflag:poor|wisdom:x|junk");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{run.wealth, run.karma, run.mind, run.step, run.wisdom}), ElementsAre(0, -20, 20, 1, 0));
    EXPECT_THAT(run.flags, ElementsAre("rich"));

    configs.MortalFlags = {{.id = "rich", .name = "发迹"}};
    EXPECT_EQ(DescribeCondition("notflag:rich&flag:x&identity:scholar", configs),
              "未经历「发迹」，经历「未记载因果」，身份为「书生」");
    // Flags are left out when there are attribute changes to name; an effect with flags alone gets
    // a general phrase.
    EXPECT_EQ(DescribeEffect("wealth:-2|karma:3|flag:F"), "家资-2、善恶+3");
    EXPECT_EQ(DescribeEffect("flag:F"), "将留下新的因果");
}

TEST_F(MortalJourney, AnEndingPaysOnceAndThreeLivesADay) {
    const auto claim = [&] { return ClaimDailyReward(state, configs, "2026-01-05"); };
    state.realmIndex = 1;
    Live();
    EXPECT_EQ(claim().message, "领取「善人」今日结局奖励（第1/3次）：灵石+516、修为+396、玄铁+1");
    EXPECT_TRUE(Refuses(state, claim, "当前没有可领取的新结局奖励"));
    for (int life = 0; life < 2; ++life) {
        Live();
        EXPECT_TRUE(claim());
    }
    Live();
    EXPECT_TRUE(Refuses(state, claim, "今日结局奖励已领满 3 次，明日可再来"));
    // The fourth life's ending was refused only for that day, so it is still there to be claimed
    // on the next one.
    EXPECT_TRUE(ClaimDailyReward(state, configs, "2026-01-06"));
    EXPECT_EQ(ClaimsToday(state, "2026-01-06"), 1);
    EXPECT_EQ(state.spiritStones, 500 + 4 * 516);
}

TEST_F(MortalJourney, AchievementsNeedTheirTargetAndConditionAndPayOnce) {
    configs.MortalAchievements = {{.id = "good",
                                   .title = "积善",
                                   .metric = "runs",
                                   .condition = "ending:saint_a & event:crisis",
                                   .reward = "jade:1"},
                                  {.id = "twice", .metric = "runs", .target = 2},
                                  {.id = "trailing", .metric = "runs", .condition = "identity:scholar&"}};
    const auto claim = [&] { return ClaimAchievement(state, configs, "good"); };
    EXPECT_TRUE(Refuses(state, claim, "该凡尘成就尚未达成"));
    Live();
    EXPECT_THAT(state.mortalUnlockedAchievements, ElementsAre("good"));
    EXPECT_EQ(claim().message, "领取成就「积善」：破境玉+1");
    EXPECT_TRUE(Refuses(state, claim, "该成就奖励已经领取"));
    EXPECT_FALSE(HasClaimableAchievement(state, configs));
    // The claimed achievement moves to the end of the display although it is first in the table.
    EXPECT_EQ(DisplayAchievements(state, configs).back()->id, "good");
}

}  // namespace
