/*
 * Tests the weekly guard's rules directly on a state, without a screen. The fixture locks the
 * first domain; a challenge is then started, which takes stamina and freezes the battle, and
 * either settled or cancelled. Wins raise the highest stage, and at certain stages a choice of
 * build has to be made before the next start.
 */
#include "modes/realms/rules/weekly_guard_service.h"
#include "realm_fixtures.h"

namespace {

using namespace WeeklyGuardService;

class WeeklyGuard : public RealmTest {
protected:
    // The lock can go in the constructor's body because `run`, though declared further down, is
    // bound before the body runs.
    WeeklyGuard() { TryLockDomain(state, configs, 0, true); }

    Outcome Start() { return StartChallenge(state, configs, run.currentStage); }
    std::string Win() {
        EXPECT_TRUE(Start());
        return SettleBattle(state, configs, true);
    }
    // Wins stage after stage, then takes the named build from the offer open at that point. The
    // offer must be pending at exactly this stage, since an earlier one left open would refuse the
    // next start.
    void WinUpTo(int stage, std::string_view build) {
        while (run.highestStage < stage) Win();
        ASSERT_TRUE(ChooseBuild(run, IndexOf(run.offeredBuilds, build)));
    }

    WeeklyGuardRunState& run = state.weeklyGuardRun;
};

TEST_F(WeeklyGuard, RefusalsTakeNothing) {
    EXPECT_EQ(TryLockDomain(state, configs, 1, true).message, "本周已锁定第1域，不可更换");
    EXPECT_EQ(StartChallenge(state, configs, 2).message, "请先完成第1关");
    for (int i = 0; i < 3; ++i) Win();
    EXPECT_EQ(Start().message, "请先完成本周镇脉构筑三选一");
    ChooseBuild(run, 0);
    EXPECT_EQ(StartChallenge(state, configs, 3).message, "旧关卡已经通过，请继续挑战第4关");
    state.formation.assign(5, "");
    EXPECT_EQ(Start().message, "当前没有上阵角色，请先设置阵容");
    // The three wins cost 6 each, 500 - 18 = 482; none of the refusals around them took anything.
    EXPECT_EQ(state.stamina, 500 - 3 * 6);
}

TEST_F(WeeklyGuard, OnlyAFirstClearPaysAndItsSealsGoToThoseWhoFought) {
    Start();
    state.formation[2] = "";
    EXPECT_TRUE(SettleBattle(state, configs, true).ends_with("；道印+1：FOX、OX"));
    // Settling uses up the started battle, so a second call finds nothing to settle and cannot pay
    // again.
    EXPECT_EQ(SettleBattle(state, configs, true), "本关尚未结算");
    // The reset keeps the record of first clears, so winning stage 1 again pays nothing.
    ResetProgress(state);
    EXPECT_EQ(Win(), "第1关胜利，本周首次奖励已领取");
    EXPECT_EQ(state.spiritStones, 220);
    EXPECT_EQ(state.FindFellow("ox")->daoSealPoints, 1);
}

TEST_F(WeeklyGuard, TheBuildBonusSparesCultivationAndFixedRewards) {
    EXPECT_EQ(StageReward(configs, 0, 30, 99), "stone:1092|cultivation:513|herb:2|essence:13");
    configs.WeeklyGuardStages = {{.reward = "stone:7", .stage = 30}};
    // A stage row with its own reward is paid as written, whatever bonus is passed.
    EXPECT_EQ(StageReward(configs, 0, 30, 60), "stone:7");
}

TEST_F(WeeklyGuard, ARefundStopsAtTheMaximumButNeverLowersStamina) {
    // Each start costs 6 and the maximum is 24. From 10 it goes 4 and back to 10; from 28 it goes
    // 22 and stops at 24; from 54 it goes 48, already above the maximum, and stays. The second
    // cancel finds no battle, so nothing is refunded twice.
    for (const auto& [before, after] : {std::pair(10, 10), std::pair(28, 24), std::pair(54, 48)}) {
        state.stamina = before;
        Start();
        EXPECT_TRUE(CancelInterruptedChallenge(state, configs));
        EXPECT_FALSE(CancelInterruptedChallenge(state, configs));
        EXPECT_EQ(state.stamina, after);
    }
}

TEST_F(WeeklyGuard, ABuildReplacesThoseOfItsOwnOffer) {
    WinUpTo(3, "wood_breath");
    WinUpTo(8, "black_armor");
    WinUpTo(14, "chain_edge");
    BattleUnits allies = {Unit("fox")};
    ApplyBuildModifiers(run, allies);
    EXPECT_EQ(std::tuple(allies[0].hp, allies[0].attack, allies[0].defense, allies[0].comboRate),
              std::tuple(1120, 112, 57, 12));
    EXPECT_EQ(allies[0].appliedEffects, "round_four_recover|opening_barrier|weekly_combo_extension");
    WinUpTo(20, "blood_road");
    // Taking blood_road leaves two names of the four chosen so far. The reset below keeps them,
    // and scarlet_break joins at the end.
    EXPECT_EQ(BuildSummary(run), "连锋道势、血路夺印");
    ResetProgress(state);
    WinUpTo(3, "scarlet_break");
    EXPECT_EQ(BuildSummary(run), "连锋道势、血路夺印、赤霄破阵");
}

// The run has three wins but no offer, as if it had been lost. The fixed seed makes the order
// repeatable.
TEST_F(WeeklyGuard, ALostOfferIsReopenedInItsSeededOrder) {
    run.highestStage = 3;
    run.firstClearStages = {1, 2, 3};
    run.seed = 2;
    EnsureRun(state);
    EXPECT_EQ(Join(run.offeredBuilds, " "), "reverse_meridian wood_breath scarlet_break");
}

TEST_F(WeeklyGuard, ABossStageIsFoughtAgainstItsFrozenEnemies) {
    run.highestStage = 9;
    run.builds = {"last_stand"};
    ASSERT_TRUE(StartChallenge(state, configs, 10));
    const auto& enemies = run.enemySnapshot;
    ASSERT_EQ(Count(enemies), 5);
    // The product is 4464.83; the fraction is cut, not rounded up.
    EXPECT_EQ(EncounterPower(0, 10), 4464);  // 3259 at 137 percent.
    EXPECT_EQ(std::tuple(enemies[0].name, enemies[0].artId, enemies[0].attack),
              std::tuple("竹君", "secret_0_boss", 133));
    EXPECT_EQ(std::tuple(enemies[2].kind, enemies[3].kind, enemies[3].daoSealRank), std::tuple("精英", "契灵", 10));
    const auto battle = BuildPreparedBattle(state, configs).value();
    // Building twice from one frozen snapshot must give the same battle.
    EXPECT_EQ(battle, BuildPreparedBattle(state, configs).value());
    EXPECT_EQ(std::tuple(battle.enemies[0].row, battle.enemies[1].row, battle.enemies[4].row),
              std::tuple("前排", "后排", "前排"));
}

}  // namespace
