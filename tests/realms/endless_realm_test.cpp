/*
 * Checks the rules of the endless realm without opening a screen: decimal rounding, enemy power
 * and line-ups, the daily budget and its payment floor by floor, and the steps of a battle. The
 * fixture's helper chooses a route and settles it as won, so floors pass without a fight. The
 * day's progress lives in the player's state, and some tests write a floor straight into it to
 * jump ahead. A domain must be begun before a route is chosen, and a route chosen before a win is
 * settled.
 */
#include "modes/realms/rules/decimal.h"
#include "modes/realms/rules/endless_secret_realm_service.h"
#include "realm_fixtures.h"

namespace {

using namespace EndlessSecretRealmService;

class EndlessRealm : public RealmTest {
protected:
    // Pays for route 0 and settles it as won at once. EXPECT is used because ASSERT returns
    // without a value, which a function returning a string cannot do.
    std::string Win() {
        EXPECT_TRUE(ChooseRoute(state, 0));
        return ResolveWin(state, configs);
    }

    // Refers into the base's state, which is built before this member, so changes made by the
    // service show here at once.
    EndlessSecretRealmRunState& run = state.endlessSecretRealmRun;
};

TEST(DecimalNumber, RoundsHalfToEvenAndKeepsTwentyEightPlaces) {
    // The second argument counts decimal places: 2.5 is a tie and goes to the even 2, 3.5 goes to
    // 4, and 2.501 is past the tie and rounds up.
    EXPECT_EQ(Decimal(25, 1).Rounded(), 2);
    EXPECT_EQ(Decimal(35, 1).Rounded(), 4);
    EXPECT_EQ(Decimal(2501, 3).Rounded(), 3);
    // As a float, 1.1 is about 1.10000002. The exact result needs FromFloat to drop that binary
    // tail before the multiplication.
    EXPECT_EQ((Decimal::FromFloat(1.1f) * 1'000'000'000'000).Rounded(), 1'100'000'000'000);
    EXPECT_EQ((Decimal(2) / 3 * 1'000'000'000'000'000'000).Rounded(), 666'666'666'666'666'667);
    // Exactly 2.5 in fractions; but a third is stored a little short, and two thirds a little long.
    EXPECT_EQ((Decimal(2) / 3 * Decimal(375, 2)).Rounded(), 3);
    // In exact fractions this is 1.5, which would round to the even 2. The stored third is short,
    // so the product falls below the tie and gives 1.
    EXPECT_EQ((Decimal(1) / 3 * Decimal(45, 1)).Rounded(), 1);
}

TEST_F(EndlessRealm, PowerFollowsTheAnchors) {
    EXPECT_EQ(std::tuple(TargetPower(0, 1, 0), TargetPower(0, 1, 1), TargetPower(0, 1, 2)), std::tuple(620, 686, 759));
    EXPECT_EQ(TargetPower(3, 1, 0), 3197);
    // A floor of a million shows that power stops at a ceiling instead of overflowing.
    EXPECT_EQ(TargetPower(11, 1'000'000, 2), 536'870'911);
    EXPECT_EQ(FirstTenHighestRoutePower(0, 10), 3259);
    EXPECT_EQ(FirstTenHighestRoutePower(11, 30), 3'015'730);

    Begin(state, configs, 0, kToday);
    // 620 * 1.8 = 1116, and 1116 * 1.08 = 1205.28, which becomes 1205.
    EXPECT_EQ(BuildEncounter(state, configs, 0)->power, 1205);  // 620 at 180 percent, and 108 for three members.
}

TEST_F(EndlessRealm, MechanicsAndLineUpsOfTheFixedFloors) {
    Begin(state, configs, 0, kToday);
    const struct {
        int floor, route;
        const char* mechanics;
    } cases[] = {{5, 0, "front_break"},
                 {10, 2, "blood_tithe;healing_reversal"},
                 {15, 2, "element_cycle;suppression"},
                 {20, 1, "rear_hunt;enrage_clock;purify"},
                 {25, 0, "front_break;poison_immunity"},  // The day is the 9501st since 2000.
                 {25, 1, "rear_hunt;purify"}};
    for (const auto& each : cases) {
        // BuildEncounter reads the floor from the run and needs no chosen route, so the floor can
        // simply be set.
        run.currentFloor = each.floor;
        const auto encounter = BuildEncounter(state, configs, each.route).value();
        EXPECT_EQ(encounter.towerMechanics, each.mechanics);
        EXPECT_EQ(encounter.isBoss != 0, each.floor % 10 == 0);
        auto ids = Split(encounter.formation, "|");
        // Sorted so that the check covers who stands in the line, not where: the fixture's five
        // fellows, once each.
        std::ranges::sort(ids);
        EXPECT_EQ(Join(ids, " "), "carp crane fox moth ox");
    }
}

TEST_F(EndlessRealm, TheBaselineWeighsTheDomainsEvents) {
    // Micros are millionths, so 128'163'200 is 128.1632 stones for one point of stamina. The
    // lambda reads configs when called and so follows the events assigned between the checks.
    const auto micros = [&](Resource resource) { return RegionalBaselineBudgetMicros(configs, 0, resource); };
    configs.SecretEvents = {{.type = "cache", .weight = 0}};
    EXPECT_EQ(micros(Resource::Stone), 128'163'200);
    EXPECT_EQ(micros(Resource::Sand), 47'520);
    configs.SecretEvents = {{.type = "resource", .weight = 3, .lootScale = 1.5f},
                            {.type = "gate", .weight = 1},
                            {.type = "rest", .weight = 2}};
    EXPECT_EQ(micros(Resource::Stone), 202'046'533);
    EXPECT_EQ(micros(Resource::Herb), 1'836'787);
    EXPECT_EQ(micros(Resource::Essence), 1'391'111);
    EXPECT_EQ(micros(Resource::Sand), 61'298);
}

TEST_F(EndlessRealm, ThirtyFloorsPayTheBudgetAndNoMore) {
    Begin(state, configs, 0, kToday);
    Win();
    // The day holds 128.1632 * 3 stamina * 30 floors = 11534.688 stones. Floor 1 has 70/3000 of
    // that, 269.14, cut to 269.
    EXPECT_EQ(state.spiritStones, 269);
    while (run.currentFloor < 35) Win();
    EXPECT_EQ(Win(), "第 35 层胜利（无尽层不再发养成资源），当前最高层 35");
    // Winning an old floor again pays nothing, so the totals below are still those of the first
    // thirty floors.
    run.currentFloor = 30;
    EXPECT_EQ(Win(), "第 30 层胜利：本层奖励今日已领取");
    EXPECT_EQ(state.spiritStones, 11534);
    EXPECT_EQ(state.artifactSand, 4);
}

TEST_F(EndlessRealm, LaterFloorsWeighMoreOnTheBudgetsCurve) {
    // Each of floors 1-10 weighs 70, of 11-20 100 and of 21-30 130; beyond 30 the curve stays flat.
    const int64_t day = RegionalBaselineBudgetMicros(configs, 0, Resource::Stone) * RouteCost(0) * 30;
    // The weights are running sums: floor 11 has 10 * 70 + 100 = 800, and floor 21 has 1700 + 130
    // = 1830.
    for (const auto& [floor, weight] :
         {std::pair{1, 70}, {10, 700}, {11, 800}, {20, 1700}, {21, 1830}, {30, 3000}, {35, 3000}}) {
        // The divisor, full weight times micros, is 3'000'000'000 and needs int64_t. Division
        // drops the fraction, so a part of a stone waits until a later floor completes it.
        EXPECT_EQ(BudgetTarget(configs, 0, Resource::Stone, floor), day * weight / (int64_t{3000} * 1'000'000))
            << floor;
    }
}

TEST_F(EndlessRealm, AnOverpaidResourcePaysNothingRatherThanTakingBack) {
    Begin(state, configs, 0, kToday);
    // Far above the day's 11534, so the target minus the issued amount is negative and the payment
    // must stop at zero.
    run.issuedStone = 1'000'000;
    const int64_t stones = state.spiritStones;
    const int herbs = state.herbs;
    Win();
    EXPECT_EQ(state.spiritStones, stones);
    EXPECT_EQ(run.issuedStone, 1'000'000);
    EXPECT_GT(state.herbs, herbs) << "the other shares are paid as ever";
}

TEST_F(EndlessRealm, FateTokensGrowWithTheDomainAndTheFloor) {
    EXPECT_EQ(std::tuple(FloorFateToken(0, 1), FloorFateToken(0, 30), FloorFateToken(11, 1), FloorFateToken(11, 30)),
              std::tuple(6, 17, 17, 50));
    // Past floor 30 the token reward no longer grows.
    EXPECT_EQ(FloorFateToken(0, 40), 17);
}

TEST_F(EndlessRealm, ACheckpointMentionsSandOnlyWhenItPaysSome) {
    Begin(state, configs, 0, kToday);
    while (run.currentFloor < 5) Win();
    const std::string fifth = Win();
    // At floor 5 the sand due is 4.2768 * 350 / 3000, just under 0.5, so none is paid.
    EXPECT_EQ(state.artifactSand, 0);
    EXPECT_FALSE(Contains(fifth, "；")) << fifth;
    // By floor 15 the weight is 1200, and 4.2768 * 1200 / 3000 = 1.71 yields one whole sand.
    run.currentFloor = 15;
    EXPECT_TRUE(Win().ends_with("；太初灵砂+1，当前最高层 15"));
}

TEST_F(EndlessRealm, TheLastDomainMeetsTheTokenCap) {
    // The fixture opens domain 11 at 3 * 11 = 33 first clears.
    state.mainStageClears = 99;
    Begin(state, configs, 11, kToday);
    while (run.currentFloor < 30) Win();
    // 951 tokens are issued by now and floor 30 is worth 50, so the cap of 1000 cuts the last
    // payment to 49.
    EXPECT_EQ(run.issuedToken + FloorFateToken(11, 30), 1001);
    Win();
    EXPECT_EQ(run.issuedToken, 1000);
    EXPECT_EQ(state.stamina, 500 - 30 * 6);
}

TEST_F(EndlessRealm, ABattleIsPaidOnceAndSettledOnce) {
    EXPECT_EQ(Begin(state, configs, 2, kToday).message, "该域天衍无尽境尚未解锁");
    Begin(state, configs, 1, kToday);
    EXPECT_EQ(Begin(state, configs, 0, kToday).message, "今日已锁定第2域，不可改选");
    EXPECT_EQ(ResolveWin(state, configs), "本层尚未开始挑战");
    // A route costs 3 here. Stamina goes 5, 2, back to 5 by the first refund, and 2 again. A
    // second refund that paid would leave 5 and let the final choice through.
    state.stamina = 5;
    ASSERT_TRUE(ChooseRoute(state, 2));
    EXPECT_FALSE(ChooseRoute(state, 2));
    RefundRoute(state);
    RefundRoute(state);
    ASSERT_TRUE(ChooseRoute(state, 2));
    EXPECT_TRUE(ResolveInterrupted(state).starts_with("上次战斗已中断"));
    EXPECT_EQ(ChooseRoute(state, 0).message, "真元不足，需要 3 点真元");
    EXPECT_EQ(std::tuple(state.stamina, run.currentFloor, run.failed), std::tuple(2, 1, true));
}

TEST_F(EndlessRealm, ThreeWinsInARowAboveTheTenthFloorWeakenAFellow) {
    Begin(state, configs, 0, kToday);
    while (run.currentFloor < 13) Win();
    EXPECT_FALSE(IsUnderPressure(run, "fox"));
    // The ox leaves after winning floors 11 and 12, while the fox also wins 13. So of the two
    // fellows only the fox loses 8 percent: 1000 to 920 and 100 to 92.
    state.formation[2] = "";
    Win();
    BattleUnits allies = {Unit("player"), Unit("fox"), Unit("ox")};
    ApplyPressure(run, allies);
    EXPECT_EQ(std::tuple(allies[0].hp, allies[1].hp, allies[1].attack, allies[2].hp), std::tuple(1000, 920, 92, 1000));
}

}  // namespace
