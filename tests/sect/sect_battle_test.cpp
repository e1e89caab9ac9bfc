/*
 * Tests battles over map nodes from the first scouting to the division of the spoils, and the
 * rules that strengthen either side. A battle is begun under a session id, resolved with a win or
 * a loss, and after a won conquest closed by a disposition, which hands over the node. The tests
 * act on one shared sect state, so each step depends on what the earlier ones left there. Later
 * tests call the unit building, tactic, pressure and realm rules directly, with small numbers that
 * can be checked by hand.
 */
#include "battle/unit_power.h"
#include "sect/sect_fixture.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_society_service.h"

using namespace SectBattleService;

namespace {

struct SectBattle : SectTest {
    SectBattle() {
        FieldFellows(100, 50'000);
        SetStocks(100'000);
    }
};

struct SmallSectBattle : SectBattle {
    SmallSectBattle() {
        // The nodes form a chain, so b is reached only through a, and c only through b. That is
        // why scouting b from home is refused below.
        DrawMap("node_home-a a-b b-c");
        configs.Supplies = {{.id = "standard", .extraCost = 20}};
    }

    Outcome Claim(std::string_view nodeId) { return Begin(state, gameConfigs, configs, nodeId, "steady", "").outcome; }
};

TEST_F(SmallSectBattle, AScoutedNodeIsWonDisposedOfAndYields) {
    configs.Dispositions = {{.id = "garrison", .name = "驻防", .fundsPercent = 200, .nextTurnYieldPercent = 150}};
    Row("a").firstReward = "funds:7";
    EXPECT_REFUSED(state, Claim("a"), "请先完成本回合侦察。");
    EXPECT_REFUSED(state, Scout(sect, gameConfigs, configs, "b"), "只能侦察与补给畅通的己方疆域接壤的中立节点。");
    EXPECT_THAT(Scout(sect, gameConfigs, configs, "a").message, StartsWith("侦察完成：威胁约4500，敌阵倾向"));
    const auto battle = Attack("a");
    EXPECT_EQ(battle.outcome.message, "已发起宗门挑战，消耗宗令1、灵粮550。");
    EXPECT_EQ(sect.supplies, 100'000 - 30 - 550);
    ASSERT_TRUE(battle.result.win);
    EXPECT_EQ(sect.sectBattleSession.memberHealth.size(), 5u);
    // Scouting has to foretell the lineup that is really met, so the stored details are compared
    // with the enemies of the battle begun afterwards.
    for (size_t index = 0; index < 3; ++index) {
        const auto& enemy = battle.result.enemies.at(index);
        EXPECT_THAT(CurrentRecon(sect, "a")->enemyDetails[index], StartsWith(enemy.name + "｜" + enemy.enemyRole));
    }

    ASSERT_TRUE(Resolve(sect, configs, battle.sessionId, true));
    EXPECT_REFUSED(state, EndTurn(), "宗门战斗或战后处置尚未完成，不能结束本回合。");
    EXPECT_REFUSED(state, ChooseDisposition(sect, configs, battle.sessionId, "burn"), "战后处置选项无效。");
    // The option is chosen by its display name here, although its id is "garrison"; both spellings
    // must find it.
    EXPECT_EQ(ChooseDisposition(sect, configs, battle.sessionId, "驻防").message,
              "已执行战后处置：驻防，获得宗门贡献25。");
    // The gain of 207 is 7 from firstReward plus 200 from the disposition, whose fundsPercent of
    // 200 doubles a base of 100.
    EXPECT_EQ(sect.funds, 100'207);
    EXPECT_EQ(sect.expeditionNodeId, "a");
    EXPECT_REFUSED(state, Claim("a"), "该节点仍在冷却中，还需等待1回合。");
    NextTurn();
    // The disposition's 150 percent applies to the node's 95 alone: 95 * 150 / 100 is 142 in
    // integer arithmetic, so the income is 242.
    EXPECT_EQ(SectService::PreviewIncome(state, gameConfigs, configs).funds, 100 + 95 * 150 / 100);

    // Node a is already owned, so this win pays repeatReward on resolving and needs no
    // disposition.
    Row("a").repeatReward = "materials:9";
    const int materials = sect.materials;
    EXPECT_EQ(Resolve(sect, configs, Attack("a").sessionId, true).message, "驻地清剿胜利，获得清剿奖励。");
    EXPECT_EQ(sect.materials, materials + 9);
}

TEST_F(SmallSectBattle, AnInterruptedBattleIsRefundedOnce) {
    Give({"a"}, "blackwater");
    const std::string id = Attack("a").sessionId;
    Reload();
    EXPECT_REFUSED(state, CancelInterrupted(sect, "sect_battle_9"), "没有匹配的宗门战斗会话。");
    // An empty id cancels whichever session is open, while an id that is given must match it.
    EXPECT_EQ(CancelInterrupted(sect, "").message, "宗门战斗中断，已退回本次消耗。");
    EXPECT_EQ(std::pair(sect.actionPoints, sect.supplies), std::pair(6, 100'000));
    EXPECT_REFUSED(state, CancelInterrupted(sect, ""), "没有匹配的宗门战斗会话。");
    Reload();
    EXPECT_REFUSED(state, Resolve(sect, configs, id, true), "没有匹配的宗门战斗会话。");
    // The number moves on after a cancelled battle and a reload, so a late callback holding the
    // first id cannot settle the second battle.
    EXPECT_EQ(Attack("a").sessionId, "sect_battle_2");
    EXPECT_EQ(CancelInterrupted(sect, "sect_battle_2").message, "宗门战斗中断，已退回本次消耗。（sect_battle_2）");

    // A session that was never paid for is cleared with nothing given back.
    const auto stocks = std::pair(sect.actionPoints, sect.supplies);
    // The cost is put back by hand and the session marked unpaid, so a refund would lift the
    // stocks above their starting values.
    Attack("a");
    sect.actionPoints = stocks.first;
    sect.supplies = stocks.second;
    sect.sectBattleSession.paid = false;
    EXPECT_TRUE(CancelInterrupted(sect, ""));
    EXPECT_EQ(std::tuple(sect.actionPoints, sect.supplies, sect.sectBattleSession.active),
              std::tuple(stocks.first, stocks.second, false));
}

TEST_F(SmallSectBattle, ASettledBattleSurvivesRestartsAndRepeatedCallbacks) {
    // Runs a step, reloads, and records the state as JSON. Repeating the step must then report
    // success yet leave that JSON identical. Resolve is repeated with a win even for the lost
    // battle, so a loss cannot be turned into a victory afterwards.
    const auto settlesOnce = [&](const std::string& id, auto step) {
        ASSERT_TRUE(step());
        Reload();
        const std::string settled = StateToJson(state);
        EXPECT_FALSE(CancelInterrupted(sect, ""));
        EXPECT_TRUE(Resolve(sect, configs, id, true) && step());
        EXPECT_EQ(StateToJson(state), settled);
    };
    const std::string lost = Attack("a").sessionId;
    settlesOnce(lost, [&] { return Resolve(sect, configs, lost, false); });
    NextTurn();
    const std::string won = Attack("a").sessionId;
    settlesOnce(won, [&] { return Resolve(sect, configs, won, true); });
    settlesOnce(won, [&] { return ChooseDisposition(sect, configs, won, "plunder"); });
    EXPECT_EQ(sect.claimedNodes, 1);
}

TEST_F(SmallSectBattle, TheFormationThatFoughtTakesTheNode) {
    const std::string id = Attack("a").sessionId;
    // Another formation is selected between the win and the disposition. The node must still go to
    // formation 0, which fought, and the selected one stays at home.
    ASSERT_TRUE(Resolve(sect, configs, id, true) && SectService::SelectFormation(sect, 3));
    EXPECT_REFUSED(state, SectService::ClearExpeditionMember(sect, configs, 0),
                   "该编队已有战斗、处置或世界应对，暂时不能调整。");
    ASSERT_TRUE(ChooseDisposition(sect, configs, id, "pacify"));
    EXPECT_EQ(sect.formations[0].nodeId, "a");
    EXPECT_EQ(sect.expeditionNodeId, "node_home");
}

TEST_F(SmallSectBattle, GiftsAnAllianceAWarAndAConquest) {
    using namespace SectSocietyService;
    Give({"b", "c"}, "blackwater");
    EXPECT_REFUSED(state, SendGift(sect, configs, "blackwater"), "控制第2域至少一处疆域后开放宗门外交。");
    // Region indexes count from zero: index 1 is the second region named in the refusal above, so
    // owning a opens diplomacy.
    Row("a").regionIndex = 1;
    Row("b").regionIndex = 3;
    Give({"a"});
    // Each gift adds 20, so the relation reads 0, 20 and 40 before the gifts and reaches the
    // required 60 after the third. The turn number is raised by hand because only one gift per
    // turn is accepted.
    for (const int relation : {0, 20, 40}) {
        EXPECT_REFUSED(state, FormAlliance(sect, configs, "blackwater"),
                       fmt::format("关系达到60后才能缔盟，当前{}。", relation));
        ASSERT_TRUE(SendGift(sect, configs, "blackwater"));
        EXPECT_REFUSED(state, SendGift(sect, configs, "blackwater"), "本回合已经向该宗门示好。");
        ++sect.turnNumber;
    }
    ASSERT_TRUE(FormAlliance(sect, configs, "blackwater"));
    EXPECT_FALSE(CanAttack(sect, "blackwater", "player"));
    EXPECT_REFUSED(state, Attack("b").outcome, "当前与该宗门处于盟约期，需先在外交中宣战。");
    EXPECT_FALSE(ConflictPreview(sect, configs, "b", "").canBegin);

    ASSERT_TRUE(DeclareWar(sect, configs, "blackwater"));
    EXPECT_EQ(ConflictPreview(sect, configs, "b", "").targetPower, 7500);
    // Assigning a fresh value resets the fields not listed, and rival stays a reference into the
    // sect. The conquest can then be read as exact losses: 80 funds, 50 supplies and 10 prestige.
    auto& rival = *sect.Faction("blackwater") = {.id = "blackwater", .funds = 1000, .prestige = 200, .supplies = 500};
    EXPECT_THAT(Conquer("b").message, EndsWith("获得宗门贡献85。"));
    EXPECT_EQ(std::tuple(rival.funds, rival.supplies, rival.prestige, rival.lastLostNodeId),
              std::tuple(920, 450, 190, "b"));
    EXPECT_REFUSED(state, Attack("c").outcome, "本回合敌宗关隘挑战次数已用尽。");
}

TEST_F(SectBattle, ThreeTokensOpenTheFourthRegion) {
    std::vector<std::string> tokenNodes;
    // Gives the player the plain nodes of the first three regions and leaves those with a special
    // material neutral, to be conquered one by one for their tokens.
    for (const auto& row : configs.Nodes) {
        if (row.regionIndex > 2) continue;
        Give({row.id}, row.specialMaterial.empty() ? "player" : "neutral");
        if (!row.specialMaterial.empty()) tokenNodes.push_back(row.id);
    }
    sect.actionPoints = 100;
    Give({"node_celestial_gate"}, "neutral");
    EXPECT_REFUSED(state, Attack("node_celestial_gate").outcome, "第4域信物 0/3　尚缺：虚空罗盘、玄霜界髓、潮汐星砂");
    std::string news;
    for (const auto& id : tokenNodes) {
        news = Conquer(id).message;
        sect.combatConditions.clear();
    }
    EXPECT_THAT(news, EndsWith("」。 三件信物已齐，第4域通路已经贯通。"));
    EXPECT_THAT(Conquer("node_celestial_gate").message, StartsWith("已执行战后处置"));
    EXPECT_TRUE(Node("node_celestial_gate").supplyConnected);

    // The token list can be rebuilt from the rest of the state. The first synchronization reports
    // a change, and the second must find nothing to do.
    sect.realmGateMaterials.clear();
    EXPECT_TRUE(SectService::SynchronizeWorld(sect, configs));
    EXPECT_TRUE(SectRealmGateService::IsUnlocked(sect, "node_celestial_gate"));
    const auto tokens = sect.realmGateMaterials;
    EXPECT_FALSE(SectService::SynchronizeWorld(sect, configs));
    EXPECT_EQ(sect.realmGateMaterials, tokens);
}

TEST_F(SectBattle, ADiscipleFightsAtItsRatedPower) {
    // The disciple sits in seat 2 but comes out as unit 0, because empty seats yield no unit. Once
    // injured it is left out too, and the list is empty.
    sect.formations[1].members[2] = {kDisciple, AddDisciple()};
    const auto allies = [&] { return BuildAllies(state, gameConfigs, configs, sect.formations[1]); };
    const BattleUnitSnapshot unit = allies().at(0);
    EXPECT_NEAR(AutoBattleEngine::BattlePower(unit), 1520, 1520 * 0.015);
    EXPECT_LT(unit.skillExpectedValue, unit.spellPower);
    SetBuildingLevel("array", 5);
    EXPECT_EQ(allies().at(0).defense, unit.defense * 110 / 100);
    sect.disciples[0].injured = true;
    EXPECT_THAT(allies(), IsEmpty());
}

TEST_F(SectBattle, ACounteringTacticHitsHarderAndTakesLess) {
    configs.Tactics = {{.id = "steady", .counter = "raid", .enemyDefensePercent = -50, .damageTakenPercent = 5}};
    BattleUnits allies = {{.maxHp = 100, .hp = 40, .attack = 15, .speed = 10}};
    BattleUnits enemies = {{.defense = 30}};
    ApplyTacticAndSupply(sect, configs, allies, enemies, configs.Tactics[0], {.maxHpPercent = 20, .speedBonus = 10},
                         "raid");
    // Health ends at the raised maximum, 100 * 120 / 100 = 120, although it began at 40. The speed
    // bonus is a percentage, 10 to 11, and a defense of 0 is lifted to 1.
    EXPECT_EQ(std::tuple(allies[0].attack, allies[0].hp, allies[0].speed, allies[0].defense),
              std::tuple(16, 120, 11, 1));
    EXPECT_EQ(enemies[0].defense, 15);
    // The tactic alone would add 5 percent to the damage taken; countering outweighs that and
    // brings the scale below 1.
    EXPECT_FLOAT_EQ(enemies[0].damageScale, 0.85f);
    EXPECT_EQ(EnemyTacticId(configs, sect, "node_blackwater"), "raid");
    // The hash starts at 17, since 527 is 17 * 31, and multiplies by 31 before adding each part.
    // With 'a' as 97 the result is 599729.
    EXPECT_EQ(StableSeed("a", 2, 3), ((527 + 'a') * 31 + 2) * 31 + 3);
}

TEST_F(SectBattle, QuickConquestsAndAHighRealmStrengthenEnemies) {
    const auto conquer = [&](int turn) {
        sect.turnNumber = turn;
        SectConquestPressure::RecordFirstConquest(sect, configs);
        return SectConquestPressure::Percent(sect, configs);
    };
    // A braced list is evaluated from left to right, which matters because each call records a
    // conquest. The third quick one gives 5 percent and the fourth 10; by turn 20 the old ones no
    // longer count. The extra parentheses keep the commas from splitting the macro's arguments.
    EXPECT_THAT((std::vector{conquer(10), conquer(11), conquer(12), conquer(12), conquer(15), conquer(20)}),
                ElementsAre(0, 0, 5, 10, 10, 0));
    const auto boost = [&](int realm, int region) {
        state.realmIndex = realm;
        return SectRealmEnemyBoost::Percent(state, configs, region);
    };
    EXPECT_THAT((std::vector{boost(4, 0), boost(5, 1), boost(9, 0), boost(8, 5), boost(8, 6)}),
                ElementsAre(0, 40, 80, 8, 0));
    BattleUnits enemies = {{.maxHp = 1000, .hp = 400}};
    SectRealmEnemyBoost::ApplyPercent(enemies, 50);
    // Current health grows in proportion, 400 to 600, and is not refilled. An attack of 0 stays 0.
    EXPECT_EQ(std::tuple(enemies[0].maxHp, enemies[0].hp, enemies[0].attack), std::tuple(1500, 600, 0));
}

}  // namespace
