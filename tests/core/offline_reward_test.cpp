/*
 * Tests how time away turns into two pending rewards, a base one and an ad bonus, and how each is
 * claimed. The fixture holds a state, its configs and a clock that moves only when a test moves
 * it. Leave advances that clock and captures the span, and the claims then pay out of what the
 * captures stored in the state.
 */
#include <gtest/gtest.h>

#include "core/rewards/offline_reward_service.h"
#include "growth/rules/cultivation_economy.h"
#include "modes/adventure/rules/cave_economy.h"
#include "support/running_game.h"

using namespace OfflineRewardService;

namespace {

struct OfflineRewards : testing::Test {
    // Starting the three collect clocks at now leaves no earlier production to be captured.
    OfflineRewards() {
        state.stoneLastCollectUtcTicks = state.fieldLastCollectUtcTicks = state.fateTokenLastCollectUtcTicks = now;
    }

    bool Leave(Ticks span) { return Capture(state, configs, now += span, static_cast<int>(span / kTicksPerSecond)); }

    GameState state = NewState();
    GameConfigs configs = SmallConfigs();
    Ticks now = TestHost::kDefaultUtc;
    // Computed once from the fresh state, so it must stay declared after it and does not follow
    // later changes to the realm.
    const int64_t gain = CultivationEconomy::GainPerCycle(state);
};

TEST_F(OfflineRewards, EachPoolTakesEightHoursAndIsClaimedOnItsOwn) {
    state.stamina = 20;
    EXPECT_TRUE(Leave(Hours(6)));
    // Two of these six hours still fit under the eight, so the capture counts.
    EXPECT_TRUE(Leave(Hours(6)));
    // Eight hours are 28'800 seconds, or 5760 cycles of five. Stamina gets 4 because it starts at
    // 20.
    OfflineRewardGrant full{5760 * gain, 4, CaveEconomy::StoneCapacity(state), CaveEconomy::FieldCapacity(state),
                            static_cast<int>(CaveEconomy::FateTokenCapacity(state))};
    EXPECT_FALSE(Leave(Days(1)));
    // The collect clock moves on although both rewards were full, so the lost day cannot be
    // collected later.
    EXPECT_EQ(state.stoneLastCollectUtcTicks, now);

    EXPECT_EQ(ClaimBase(state, configs), full);
    EXPECT_EQ(state.dailyCultivationProgress, 5760);
    EXPECT_TRUE(ClaimBase(state, configs).IsEmpty());
    EXPECT_TRUE(Leave(Minutes(1)));
    // The claimed base takes the new minute, while the unclaimed bonus stays full.
    EXPECT_EQ(std::pair(state.pendingOfflineSeconds, state.pendingOfflineBonusSeconds), std::pair(60L, 28'800L));

    full.stamina = 0;
    EXPECT_EQ(ClaimVideo(state, configs), full);
    EXPECT_FALSE(HasAdBonus(state));
    EXPECT_EQ(state.spiritStones, 500 + 2 * full.spiritStones);
    EXPECT_EQ(state.dailyCultivationProgress, 5760);
}

TEST_F(OfflineRewards, AMomentAwayAddsNothing) {
    EXPECT_FALSE(Leave(Seconds(4)));
    EXPECT_EQ(state.pendingOfflineSeconds, 0);
}

TEST_F(OfflineRewards, ManyShortVisitsCollectAsMuchAsOneLongOne) {
    // 40 visits of 431 seconds make 17'240 seconds, which is below the eight-hour limit.
    const Ticks end = now + 40 * Seconds(431);
    const OfflineRewardGrant atOnce{.spiritStones = CaveEconomy::StoneReady(state, end),
                                    .herbs = CaveEconomy::FieldReady(state, end),
                                    .fateTokens = static_cast<int>(CaveEconomy::FateTokenReady(state, end))};
    // Without a whole token the comparison below would hold for zeros.
    ASSERT_GT(atOnce.fateTokens, 0);
    while (now < end) Capture(state, configs, now += Seconds(431), 0);
    EXPECT_EQ(BaseReward(state), atOnce);
    EXPECT_EQ(AdBonus(state), atOnce);
    EXPECT_EQ(state.pendingOfflineSeconds, 0);
}

TEST_F(OfflineRewards, CapsLimitWhatIsCapturedAndWhatIsPaid) {
    state.realmIndex = 2;
    state.realmStage = 3;
    state.cultivation = CultivationEconomy::StoredCultivationCap(state, configs) - 10;
    Leave(Hours(1));
    Leave(Hours(1));
    // There is room for 10. The base stays at 10 over both captures, while the bonus takes 10 from
    // each.
    EXPECT_EQ(std::pair(BaseReward(state).cultivation, AdBonus(state).cultivation), std::pair(10L, 20L));
    EXPECT_EQ(VideoClaimPreview(state, configs).cultivation, 10);
    EXPECT_EQ(ClaimVideo(state, configs).cultivation, 10);
    // The video claim has used up the room under the cap.
    EXPECT_EQ(ClaimBase(state, configs).cultivation, 0);

    state.stamina = 20;
    state.pendingOfflineStaminaReward = 10;
    EXPECT_EQ(ClaimStaminaOnly(state), 4);
    // The 6 that did not fit are dropped, not kept for later.
    EXPECT_EQ(state.pendingOfflineStaminaReward, 0);
}

TEST_F(OfflineRewards, AClockFromTheFutureIsNoStartingPoint) {
    state.lastExitUtcTicks = now + Hours(1);
    EXPECT_EQ(PersistedOfflineStartTicks(state, now), now);
    // One tick earlier, the start found above lies in the future too, and 0 stands for none.
    EXPECT_EQ(PersistedOfflineStartTicks(state, now - 1), 0);
}

}  // namespace
