/*
 * Checks the rules of an expedition from entry to its end by extraction or defeat. Tests begin a
 * run, then either resolve hand-made nodes or ask for the lanes the service offers, and read the
 * outcome from the run inside the player's state. Loot is held in the run until it ends, while
 * health, wounds, keys and threat carry over from floor to floor. A run must be active before
 * nodes are resolved, and settling it a second time pays nothing.
 */
#include "battle/auto_battle_engine.h"
#include "modes/realms/rules/secret_realm_service.h"
#include "realm_fixtures.h"

namespace {

using namespace SecretRealmService;

class Expedition : public RealmTest {
protected:
    // ASSERT_TRUE leaves only this helper when it fails, not the test that called it.
    void Enter(int multiplier = 1) { ASSERT_TRUE(Begin(state, configs.SecretRealm(0), multiplier)); }
    // The node need not come from Choices, so a test can put any event on any floor.
    std::string Take(SecretRealmNode node) { return ResolvePeaceful(state, configs, node); }

    SecretRealmRunState& run = state.secretRealmRun;
};

TEST_F(Expedition, EntryIsCheckedThenPaidAndSeeded) {
    // One short of the 30 that a fivefold entry costs. The refusals below must leave the run
    // unstarted, so the formation stays free.
    state.stamina = 29;
    EXPECT_EQ(Begin(state, nullptr, 1).message, "当前地域没有稳定秘境入口");
    EXPECT_EQ(Begin(state, configs.SecretRealm(2), 1).message, "主线推进不足，需要首次通关 6 关");
    EXPECT_EQ(Begin(state, configs.SecretRealm(1), 5).message, "真元不足，需要 30");
    EXPECT_FALSE(IsFormationLocked(state));

    state.worldProgress = 2;
    state.secretRealmClears = 1;
    state.realmIndex = 5;
    // A multiplier of 3 is not taken up: the run is paid and recorded at the single rate, 29 - 6 =
    // 23 stamina.
    ASSERT_TRUE(Begin(state, configs.SecretRealm(1), 3));
    EXPECT_EQ(Begin(state, configs.SecretRealm(1), 1).message, "已有进行中的秘境，可继续探索或撤离");
    EXPECT_EQ(state.stamina, 23);
    EXPECT_EQ(run.rewardMultiplier, 1);
    EXPECT_EQ(run.seed, 31000);
    EXPECT_EQ(run.maxDepth, 7);
    EXPECT_TRUE(IsFormationLocked(state));
}

TEST_F(Expedition, LanesFollowTheirOwnGeneratorsAndNeverRepeatAnEvent) {
    // A single event in the table makes a repeat impossible to miss: once a lane has it, the later
    // lanes must be fights. A weight of 0 does not keep it from being drawn.
    configs.SecretEvents = {{.id = "only", .type = "rest", .weight = 0}};
    Enter();
    for (run.seed = 0; run.seed < 50; ++run.seed) {
        bool eventLeft = true;
        for (const auto& node : Choices(state, configs)) {
            SeededRandom random(17 + node.lane * 3571 + run.seed);
            // When the event is used up, && skips the first draw, so the elite check below takes
            // the generator's first number instead of its second. A service that drew in another
            // order would disagree here.
            const bool event = eventLeft && random.Next(100) <= 61;
            EXPECT_EQ(node.type, event ? "rest" : random.Next(100) < 28 ? "elite" : "battle");
            EXPECT_EQ(node.encounter.has_value(), !event);
            eventLeft &= !event;
        }
    }
}

TEST_F(Expedition, TheLastFloorIsThreeApproachesToTheBoss) {
    Enter();
    // The run has five floors counted from 0, so depth 4 is the last. The two keys would open a
    // hidden exit earlier, but here the third lane is still the boss.
    run.depth = 4;
    run.threat = 10;
    run.keys = 2;
    const auto lanes = Choices(state, configs);
    ASSERT_EQ(Count(lanes), 3);
    // 1 + 0.65 + 0.168 + 1 times the template's 500.
    EXPECT_NEAR(lanes[1].encounter->hp, 1409, 1);
    // The side lanes are scaled from the middle one in whole numbers: 1409 * 90 / 100 = 1268 and
    // 1409 * 115 / 100 = 1620.
    EXPECT_EQ(lanes[0].encounter->hp, lanes[1].encounter->hp * 90 / 100);
    EXPECT_EQ(lanes[2].encounter->hp, lanes[1].encounter->hp * 115 / 100);
    EXPECT_EQ(lanes[2].encounter->id, "secret_11490_4_2_boss");
    EXPECT_EQ(ResolveBattleWin(state, configs, lanes[2]), "竹君已败，深层撤离阵完全稳定");
    EXPECT_TRUE(Choices(state, configs).empty());
    EXPECT_EQ(run.threat, 16);
}

TEST_F(Expedition, TwoKeysOpenTheHiddenExitFromTheThirdFloor) {
    Enter();
    Take({.type = "key"});
    Take({.type = "key"});
    // Two keys are in hand but only two floors are done, so the exit stays shut until the story
    // makes it three.
    EXPECT_NE(Choices(state, configs)[2].type, "hidden_exit");
    Take({.type = "story"});
    Take(Choices(state, configs)[2]);
    // Leaving by the hidden exit completes the run without a boss fight and spends both keys.
    EXPECT_TRUE(IsCompleted(run));
    EXPECT_EQ(run.keys, 0);
    EXPECT_EQ(run.threat, 3);
    EXPECT_TRUE(Extract(state, configs, true).ends_with("\n隐藏撤离额外收益：本次未触发太初灵砂翻倍"));
    EXPECT_EQ(state.secretRealmBestDepth, 4);
    EXPECT_EQ(state.worldProgress, 4);
}

TEST_F(Expedition, HealthIsCarriedAndRestRevivesOne) {
    Enter();
    // The trap takes 11 points from each: 39, 0 and 0, with the ox stopping at zero. Rest lifts
    // the player to 69 and revives one of the two fallen, the fox, at 15.
    run.unitVitals = {{"player", 50}, {"fox", 11}, {"ox", 5}};
    EXPECT_EQ(Take({.type = "trap", .risk = 1}), "禁制侵蚀队伍，当前阵容各自生命 -11%，「FOX、OX」陷入重伤");
    EXPECT_EQ(Take({.type = "rest", .healPercent = 30}), "调息疗伤，全体存活成员生命 +30%，复苏「FOX」至 15%，威胁 -1");
    // The ox still counts as a member with 0, so the average is 84 / 3 = 28.
    EXPECT_EQ(run.partyHpPercent, (69 + 15) / 3);
    EXPECT_TRUE(Contains(Take({.type = "curse", .risk = 30}), "。全员重伤，战败损失 25%"));
    EXPECT_FALSE(run.active);
}

TEST_F(Expedition, BattlesStartFromModifiersWoundsAndCarriedHealth) {
    configs.SecretModifiers = {{.id = "keen", .attackPercent = 12, .threatDelta = 2}};
    Enter();
    // Taking the modifier twice adds its threat twice, 2 + 2 = 4, but the attack checked below
    // rises by 12 percent only once, to 112.
    AddModifier(run, configs, "keen", true);
    AddModifier(run, configs, "keen", true);
    EXPECT_EQ(run.threat, 4);
    run.wounds = 2;
    run.unitVitals = {{"player", 50}, {"fox", 0}, {"ox", 100}};
    BattleUnits allies = {Unit("player"), Unit("fox")};
    ApplyBattleModifiers(state, configs, allies);
    // Two wounds lower the maximum from 1000 to 900, and the player's 50 percent is then taken of
    // 900, giving 450. The fallen fox stays at 0.
    EXPECT_EQ(std::tuple(allies[0].attack, allies[0].maxHp, allies[0].hp, allies[1].hp), std::tuple(112, 900, 450, 0));

    const auto foxHp = [&](const char* id) {
        const auto result = AutoBattleEngine::Resolve(state, configs, {.id = id, .power = 100}, 1);
        return FindBy(result.allies, &BattleUnitSnapshot::id, "fox")->hp;
    };
    // The encounter's id decides whether the run's health applies: under a "secret_" id the fox
    // starts fallen, under the market id it fights.
    EXPECT_EQ(foxHp("secret_1"), 0);
    EXPECT_GT(foxHp("market_1"), 0);

    allies[0].hp = 1;
    ApplyBattleAftermath(state, {.finalAllies = allies});
    // 1 of 900 is about 0.1 percent but is kept as 1, so a survivor is not mistaken for a fallen
    // member.
    EXPECT_EQ(VitalText(UnitVital(run, "player")), "1/900（1%）");
    EXPECT_EQ(run.wounds, 3);
}

TEST_F(Expedition, AFivefoldDefeatScalesBeforeItMultiplies) {
    state.realmIndex = 3;
    Enter(5);
    run.temporaryStones = 99;
    run.temporaryOre = 1;
    run.depth = 3;
    // Half of 99 is cut to 49 and then multiplied: 49 * 5 = 245. Multiplying first would give 247.
    // The single ore is halved to nothing and left out of the message.
    EXPECT_EQ(Defeat(state, configs), "战败损失 50%，护持残留（最终入账5倍）：灵石 245");
    EXPECT_EQ(Defeat(state, configs), "秘境探索已经结束");
    EXPECT_EQ(state.spiritStones, 245);
    EXPECT_EQ(state.secretRealmBestDepth, 0);
}

TEST_F(Expedition, TheFirstClearPaysOnceAndSaysWhatItGave) {
    Enter();
    // The loot tables of the fixture all name the crane, whom the player lacks. The first clear
    // brings her in; the first clear of another domain then gives shards instead.
    EXPECT_EQ(Extract(state, configs, true), "撤离成功：暂无战利品\n秘境首通奖励：结缘「CRANE」");
    Enter();
    EXPECT_EQ(Extract(state, configs, true), "撤离成功：暂无战利品");
    Begin(state, configs.SecretRealm(1), 1);
    EXPECT_EQ(Extract(state, configs, true), "撤离成功：暂无战利品\n秘境首通奖励：CRANE命魂 +12");
    EXPECT_EQ(state.FindFellow("crane")->shards, 12);
}

TEST_F(Expedition, AFirstFloorWithoutAnOpenLaneCanBeLeft) {
    Enter();
    EXPECT_FALSE(CanExtract(state, configs));
    // With nobody to send, no lane can be taken, so leaving must be allowed or the run could not
    // end.
    state.formation.assign(5, "");
    EXPECT_TRUE(CanExtract(state, configs));
}

}  // namespace
