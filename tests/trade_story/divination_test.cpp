/*
 * Pins the rules of the spirit duel to fixed seeds, first through free functions for rolls, trends
 * and rewards, then through whole sessions. The roll functions take round and seed as arguments,
 * so their results can be listed as plain numbers. A session starts on a GameState and changes it
 * through SpiritStrikes, NextRound and Finish. Each session case builds a fresh state, so stones,
 * hp and used starts do not leak between them.
 */
#include <gmock/gmock.h>

#include "base/numbers.h"
#include "modes/trade_story/rules/tianji_divination_service.h"
#include "modes/trade_story/rules/tianji_session.h"
#include "support/running_game.h"

namespace {

using namespace TianjiDivinationService;

/// The tick count that gives the day's first session this seed.
constexpr int TicksForSeed(int seed) { return seed ^ 7919; }

// Negative seeds, down to the smallest int, are listed because a remainder or sign change on them
// could make a steal negative or overflow.
TEST(Divination, RollsFollowFromTheSeedAndTheRound) {
    const struct {
        int round, seed, steal;
        bool triesToFlee, getsAway;
    } cases[] = {{1, 12345, 1645, false, false},     {3, -7, 328, false, false},     {5, 12345, 4432, true, true},
                 {7, 99, 499886, true, true},        {11, 12345, 7966, false, true}, {12, 4, 40676, false, true},
                 {50, kIntMin, 490226, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            std::tuple(RollStealByRound(c.round, c.seed), FleeAttempt(c.round, c.seed), FleeSuccess(c.round, c.seed)),
            std::tuple(c.steal, c.triesToFlee, c.getsAway));
    }
    EXPECT_FALSE(Hit(1, 69));
    EXPECT_FALSE(Hit(1, -131));
    EXPECT_TRUE(Hit(2, 69));
}

// The last steal is 100, so each steal listed is also its own percentage. 84 and 85 sit on the two
// sides of one boundary.
TEST(Divination, TheTrendComparesWithTheLastSteal) {
    const std::pair<int, std::string_view> cases[] = {{25, "高位崩落"}, {50, "骤然回落"},  {84, "小爻回落"},
                                                      {85, "平爻震荡"}, {115, "爻势上扬"}, {160, "大爻翻涌"},
                                                      {300, "天机暴涨"}};
    for (const auto& [steal, word] : cases) EXPECT_EQ(StealTrend(steal, 100), word);
}

TEST(Divination, OneRewardInAHundredIsAGift) {
    GameState state = NewState();
    // A last steal of 0 leaves nothing to double, so no stones are paid; the 11000 checked below
    // is 500 + 10500 only.
    EXPECT_EQ(ApplyReward(state, 0, 1), "卦灵遁去，末爻灵石未能追回。");
    const std::pair<int, std::string> gifts[] = {{0, "修为 +50"},      {100, "聚气散 ×1"},
                                                 {200, "契缘符 ×1"},   {300, "契灵精魄 +1"},
                                                 {400, "太初灵砂 +1"}, {500, "意外之财，灵石 +10500"}};
    for (const auto& [seed, gift] : gifts) EXPECT_EQ(ApplyReward(state, 1, seed), "天机赐物：" + gift);
    EXPECT_EQ(
        std::tuple(state.cultivation, state.fateTokens, state.companionEssence, state.artifactSand, state.spiritStones),
        std::tuple(50, 2, 31, 1, 11000));
}

TEST(Divination, AGiftStopsAtTheLargestAmount) {
    GameState state = NewState();
    state.fateTokens = state.companionEssence = state.artifactSand = kIntMax;
    state.cultivation = state.spiritStones = kInt64Max;
    // Seed 100 is left out because its gift is an item, not one of the five amounts filled above.
    for (const int seed : {0, 200, 300, 400, 500}) ApplyReward(state, 1, seed);
    EXPECT_EQ(std::tuple(state.fateTokens, state.companionEssence, state.artifactSand),
              std::tuple(kIntMax, kIntMax, kIntMax));
    EXPECT_EQ(std::tuple(state.cultivation, state.spiritStones), std::tuple(kInt64Max, kInt64Max));
}

TEST(Divination, ALandedStrikePaysTwiceTheLastStealOnce) {
    GameState state = NewState();
    state.spiritStones = 5000;
    // For seed 12345 the helper gives 12345 ^ 7919 = 11990 ticks, and applying the same XOR again
    // restores 12345.
    TianjiSession session = *TianjiSession::Start(state, TicksForSeed(12345));
    EXPECT_EQ(session.ExpectedGain(), 1645);
    EXPECT_EQ(session.SpiritStrikes(state), 1645);
    EXPECT_EQ(session.ExpectedGain(), 1645);
    ASSERT_TRUE(session.StrikeLands());
    EXPECT_EQ(session.Finish(state, TianjiEnding::Struck).payout, "天机偿报：灵石 +3290");
    EXPECT_FALSE(session.Finish(state, TianjiEnding::Struck).rewarded);
    // 5000 - 1645 stolen + 3290 paid makes 6645, so a second payout from the repeated Finish would
    // show here.
    EXPECT_EQ(std::tuple(state.spiritStones, state.hp), std::tuple(5000 + 1645, 119));
}

TEST(Divination, ADuelEndsWithTheStonesOrAfterFiftyRounds) {
    for (const auto& [stones, ending, round] :
         {std::tuple{1, TianjiEnding::StonesGone, 2}, {kIntMax, TianjiEnding::RoundsSpent, 51}}) {
        GameState state = NewState();
        state.spiritStones = stones;
        state.hp = 2;
        TianjiSession session = *TianjiSession::Start(state, 1);
        std::optional<TianjiEnding> end;
        while (!end) {
            session.SpiritStrikes(state);
            end = session.NextRound(state);
        }
        // One strike takes hp from 2 to 1, and fifty strikes still leave 1: the duel wears the
        // player down but does not kill.
        EXPECT_EQ(std::tuple(*end, session.Round(), state.hp), std::tuple(ending, round, 1));
        // This has to be read before Finish, whose reward adds stones that were not part of the
        // starting sum.
        EXPECT_EQ(state.spiritStones + session.TotalStolen(), stones);
        EXPECT_EQ(session.Finish(state, *end).rewarded, ending == TianjiEnding::RoundsSpent);
    }
}

TEST(Divination, TheEleventhStartOfADayIsRefused) {
    GameState state = NewState();
    for (int use = 0; use < 10; ++use) EXPECT_TRUE(TianjiSession::Start(state, use));
    EXPECT_FALSE(TianjiSession::Start(state, 0));
    EXPECT_EQ(TianjiSession::CanStart(state).message, "今日天机卜卦次数已用尽");
    // Clearing the count leaves the empty purse as the only reason for a refusal.
    state.tianjiUsesToday = 0;
    state.spiritStones = 0;
    EXPECT_EQ(TianjiSession::CanStart(state).message, "至少需要持有1枚灵石才能起卦");
}

}  // namespace
