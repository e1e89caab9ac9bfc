/*
 * Checks the climb through realms and stages: how cultivation and stamina come in, what a stage
 * needs, and what a breakthrough pays. The tests put the player at a realm and stage, call the
 * rules and read the state back; cultivation above the need carries over. The last stage of realm
 * 2 is special, as the way on leads through the tribulation and not through an ordinary
 * breakthrough.
 */
#include <gmock/gmock.h>

#include "base/numbers.h"
#include "companions/rules/companion_service.h"
#include "growth/rules/breakthrough_service.h"
#include "growth/rules/cultivation_economy.h"
#include "growth/rules/realm_progression_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace RealmProgressionService;
using namespace BreakthroughService;
using namespace CultivationEconomy;
using testing::HasSubstr;
using testing::Not;

class RealmTest : public testing::Test {
protected:
    // Five equal realms keep the table out of the results, so differences come from realm and
    // stage. The needs seen below fit 1000 times stage + 1.
    RealmTest() { configs.Realms.assign(5, {.need = 1000, .hp = 100, .attack = 25, .defense = 5}); }

    void StandAt(int realm, int stage, int64_t cultivation = 0) {
        state.realmIndex = realm;
        state.realmStage = stage;
        state.cultivation = cultivation;
    }

    GameConfigs configs;
    GameState state = NewState();
};

TEST_F(RealmTest, ACycleYieldsMoreWithRealmInsightCaveAndMeridians) {
    EXPECT_EQ(GainPerCycle(state), 1);
    state.insight = 14;
    state.caveLevel = 0;
    EXPECT_EQ(GainPerCycle(state), 1);
    state.insight = 25;
    state.caveLevel = 6;
    state.meridian = 8;
    for (const int realm : {7, 12}) {
        state.realmIndex = realm;
        EXPECT_EQ(GainPerCycle(state), 31);
    }
}

TEST_F(RealmTest, StaminaRecoversWithinItsBounds) {
    EXPECT_EQ(StaminaRecoverySeconds(state, 0), 600);
    state.daoHeart = 10;
    EXPECT_EQ(StaminaRecoverySeconds(state, 3), 525);
    EXPECT_EQ(StaminaRecoverySeconds(state, 25), 300);

    state.maxStamina = 100;
    // In turn: a gain stops at the maximum, stamina already above it isn't cut, a negative amount
    // takes nothing, and a plain gain is added.
    for (const auto [before, amount, after] : {std::array{0, 150, 100}, {120, 5, 120}, {10, -3, 10}, {10, 3, 13}}) {
        state.stamina = before;
        AddStamina(state, amount);
        EXPECT_EQ(state.stamina, after);
    }
}

TEST_F(RealmTest, CultivationIsCappedOnlyInFrontOfTheTribulation) {
    StandAt(2, 2, 9000);
    EXPECT_EQ(StoredCultivationCap(state, configs), kInt64Max);
    state.realmStage = 3;
    ClampStoredCultivation(state, configs);
    EXPECT_EQ(state.cultivation, 5000);
    state.AddFlag("tribulation_core");
    EXPECT_EQ(StoredCultivationCap(state, configs), kInt64Max);
}

TEST_F(RealmTest, LaterRealmsHaveFortyStages) {
    EXPECT_EQ(StageName(2, 7), "圆满");
    EXPECT_EQ(StageName(6, -4), "初期 · 1重");
    EXPECT_EQ(StageName(4, 15), "中期 · 6重");
    EXPECT_EQ(StageName(4, 39), "圆满 · 10重");
    // Realms 0 to 3 count four stages each and realm 4 counts forty: 16 + 40 + 12 = 68.
    EXPECT_EQ(CompletedStageCount(5, 12), 68);
    StandAt(4, 39);
    EXPECT_EQ(Need(state, configs), 40'000);
}

TEST_F(RealmTest, ALongRealmPaysItsValuesInTenths) {
    // Fractions carry from stage to stage: 39 × 2.5 gives 97, not 39 × 2 = 78. A value of 5 would
    // be half a point a stage but is paid as 1, hence 39; zero stays zero.
    for (const auto& [value, total] : {std::pair{25, 97}, {5, 39}, {0, 0}}) {
        int paid = 0;
        for (int stage = 1; stage <= 39; ++stage) paid += IncrementalGrowth(value, 5, stage);
        EXPECT_EQ(paid, total) << value;
    }
    EXPECT_EQ(IncrementalGrowth(25, 5, 0), 25);
    EXPECT_EQ(IncrementalGrowth(-7, 2, 1), -7);
}

TEST_F(RealmTest, ABreakthroughSpendsTheNeedAndReportsThePower) {
    StandAt(1, 2, 7100);
    EXPECT_THAT(Breakthrough(state, configs).message, Not(HasSubstr("新淬炼比例")));
    // Lowered so that the refill to 320 shows. The first breakthrough took 3000 and the second
    // takes 4000, so 7100 leaves 100.
    state.hp = 1;
    const int before = CompanionService::Power(state, configs, "player");
    const Outcome outcome = Breakthrough(state, configs);
    const int after = CompanionService::Power(state, configs, "player");

    EXPECT_GT(after, before);
    EXPECT_EQ(outcome.message, fmt::format("破境成功，道基更进一步\n战力 {} → {}    新淬炼比例 +12%", before, after));
    EXPECT_EQ(std::tuple(state.realmIndex, state.realmStage, state.cultivation), std::tuple(2, 0, 100));
    EXPECT_EQ(std::tuple(state.maxHp, state.hp, state.attack, state.defense), std::tuple(320, 320, 74, 18));
}

TEST_F(RealmTest, ABreakthroughNeedsCultivationAndSomewhereToGo) {
    StandAt(4, 19, 5000);
    EXPECT_REFUSED(state, Breakthrough(state, configs), "修为尚浅，还需 1.5万");
    // Far above the need of 40,000, so it is the end of the table that refuses.
    StandAt(4, 39, 1'000'000);
    EXPECT_REFUSED(state, Breakthrough(state, configs), "当前境界已修至圆满");
}

TEST_F(RealmTest, OnlyTheTribulationLeadsToTheGoldenCore) {
    StandAt(2, 3, 4500);
    EXPECT_TRUE(CanBreakthrough(state, configs));
    // Enough cultivation makes CanBreakthrough true, yet Breakthrough still refuses here.
    // PassTribulation is the way on, and it charges the need of 4000 as well.
    EXPECT_REFUSED(state, Breakthrough(state, configs), "需先渡过金丹天劫");

    EXPECT_TRUE(PassTribulation(state, configs));
    EXPECT_TRUE(state.HasFlag(TribulationEncounter().id));
    EXPECT_EQ(std::tuple(state.realmIndex, state.realmStage, state.cultivation), std::tuple(3, 0, 500));
}

TEST_F(RealmTest, TheFoundationSwitchAlwaysEndsOnAMatchedPair) {
    // Changing one branch alone leaves a mixed pair; the first switch brings the body branch into
    // line with 灵涌脉, and the next turns both.
    state.meridianBranch = "灵涌脉";
    EXPECT_THAT(CycleBranches(state, configs).message, HasSubstr("道基已转为「血炼道 · 灵涌脉」"));
    EXPECT_THAT(CycleBranches(state, configs).message, HasSubstr("道基已转为「金刚道 · 周天脉」"));
}

}  // namespace
