/*
 * Plays out the sect's conflicts on a four-node map small enough to work out results by hand:
 * supply, garrisons, sieges, responses to threats, forecasts, diplomacy and the tournament. Tests
 * plant intents or events that fall due at once, optionally commit a response, and call Settle to
 * run just the conflict part of a turn. Responses are resolved before threats, which is what lets
 * them cancel or weaken a threat in the same turn. Report lines, node fields and stocks are then
 * compared. Tests of forecasts and diplomacy call their services directly with turn numbers of
 * their own.
 */
#include "sect/sect_fixture.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_conflict_response_service.h"
#include "sect/world/sect_defense_report_service.h"
#include "sect/world/sect_garrison_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_supply_line_service.h"
#include "sect/world/sect_world_conflict_service.h"

using testing::Field;

using namespace SectConflictResponseService;
using namespace SectSupplyLineService;
using namespace SectWorldConflictService;

namespace {

/// The player holds home, "a" and "b" in a chain; a rival on "lair" borders "a" and the neutral "wild".
struct SectWorld : SectTest {
    // The map is drawn before nodes are given away, and the stocks are set to round figures so
    // that losses and gains read as percentages. The harvest has weight 0, which keeps it out of
    // the random forecasts; tests that need it place it by hand.
    SectWorld() {
        DrawMap("node_home-a a-b a-lair lair-wild");
        *FindBy(configs.Factions, &SectFactionConfig::id, "blackwater") = {.id = "blackwater", .name = "黑水盟"};
        configs.WorldIntents.clear();
        for (const char* type : {"expand", "raid", "probe", "blockade", "siege"}) {
            configs.WorldIntents.push_back({.type = type, .yieldPenaltyPercent = 30, .penaltyDuration = 2});
        }
        configs.WorldEvents = {
            {.type = "bandit", .description = "流寇。", .resourceLossPercent = 20, .yieldPenaltyPercent = 10},
            {.type = "harvest",
             .description = "丰年。",
             .eventKind = "positive",
             .grantReward = "funds:50",
             .weight = 0}};
        Give({"a", "b"});
        Give({"lair"}, "blackwater");
        sect.Faction("blackwater")->power = 10'000;
        SetStocks(1000);
    }

    // Writes the intent straight into the state, so none of the conditions for forecasting apply.
    // It is due in the current turn, and the fixed seed keeps battles repeatable.
    std::string Announce(std::string type, std::string target) {
        const std::string id = fmt::format("sect_intent_{}", sect.nextWorldConflictSerial++);
        sect.factionIntents.push_back({.intentId = id,
                                       .factionId = "blackwater",
                                       .type = type,
                                       .targetNodeId = target,
                                       .createdTurn = sect.turnNumber,
                                       .resolveTurn = sect.turnNumber,
                                       .seed = 7});
        return id;
    }

    /// Only the responses and the threats of the end of turn.
    SectReport Settle() {
        SectReport report;
        // Prepared responses have to come first: once ResolveDue has carried out a threat, there
        // is nothing left to avert.
        ResolvePrepared(sect, configs, sect.turnNumber, report);
        ResolveDue(state, gameConfigs, configs, sect.turnNumber, report);
        ++sect.turnNumber;
        return report;
    }

    Outcome Guard(int seat, std::string_view id) {
        return SectGarrisonService::Assign(state, gameConfigs, configs, "a", seat, kDisciple, id);
    }

    Outcome Answer(std::string_view kind, std::string_view id, std::string_view type) {
        return CommitResponse(state, gameConfigs, configs, kind, id, type);
    }

    int Power() { return SectService::ExpeditionPower(state, gameConfigs, configs); }
    int Defense(std::string_view nodeId) { return NodeDefensePower(state, gameConfigs, configs, nodeId); }
};

TEST_F(SectWorld, SupplyFallsWithDistanceAndStopsAtABlockade) {
    const auto figures = [&](std::string_view id) {
        return std::tuple(Node(id).supplyDistance, Node(id).supplyYieldPercent, Node(id).supplyDefensePercent);
    };
    // Node b is two steps from home, and its defence falls to 92 percent. A node the player does
    // not hold has distance -1 and no yield.
    EXPECT_EQ(figures("b"), std::tuple(2, 90, 92));
    EXPECT_EQ(figures("lair"), std::tuple(-1, 0, 35));
    EXPECT_THAT(Node("b").supplyPath, ElementsAre("node_home", "a", "b"));
    EXPECT_FALSE(Evaluate(sect, configs));
    EXPECT_TRUE(IsFrontierReachable(sect, configs, "lair"));

    Announce("blockade", "a");
    EXPECT_THAT(Settle(), ElementsAre("黑水盟封锁了a，该处及其后方补给暂时中断。"));
    // The blockaded node breaks the only route, so b behind it loses its connection too. Unlike a
    // foreign node, it still yields 35 percent.
    EXPECT_EQ(figures("b"), std::tuple(-1, 35, 35));
    EXPECT_FALSE(IsFrontierReachable(sect, configs, "lair"));
    EXPECT_THAT(ConnectedPlayerPath(sect, configs, "node_home", "b"), IsEmpty());
    // With a penaltyDuration of 2, the blockade set by the first settlement outlasts the second
    // and is lifted by the third, which also restores the supply route.
    Settle();
    EXPECT_EQ(Node("a").eventYieldPenaltyPercent, 30);
    Settle();
    EXPECT_EQ(Node("a").eventYieldPenaltyPercent, 0);
    EXPECT_EQ(figures("b"), std::tuple(2, 90, 92));
}

// Both routes have two steps. The one through z is drawn and given first, yet m wins, so the path
// does not depend on the order of the map data.
TEST_F(SectWorld, EqualRoutesGoByTheOrderOfIds) {
    DrawMap("node_home-z node_home-m z-end m-end");
    Give({"z", "m", "end"});
    EXPECT_THAT(Node("end").supplyPath, ElementsAre("node_home", "m", "end"));
}

TEST_F(SectWorld, OnlyANodeOutOfTheFogCanBeSelected) {
    Node("wild").discovered = false;
    EXPECT_REFUSED(state, SectService::SelectNode(sect, configs, "wild"), "该区域仍在迷雾之中。");
    // An unknown id gets the same refusal as a hidden node.
    EXPECT_REFUSED(state, SectService::SelectNode(sect, configs, "nowhere"), "该区域仍在迷雾之中。");
    Row("lair").description = "妖气冲天。";
    EXPECT_EQ(SectService::SelectNode(sect, configs, "lair").message, "lair：妖气冲天。");
    EXPECT_EQ(sect.selectedNodeId, "lair");
}

TEST_F(SectWorld, TheGarrisonLeadsTheDefenceAndOthersSupportIt) {
    FillFormation(1);
    FillFormation(2);
    sect.formations[1].nodeId = sect.formations[2].nodeId = "a";
    const int formation = SectService::FormationPower(state, gameConfigs, configs, 1);
    // Without a garrison one formation defends at full strength and the other adds half, then
    // supply at distance one scales the sum to 96 percent. For a formation power of 5000 that is
    // (5000 + 2500) * 96 / 100 = 7200.
    EXPECT_EQ(Defense("a"), (formation + formation / 2) * 96 / 100);

    const std::string id = AddDisciple();
    ASSERT_TRUE(Guard(0, id));
    EXPECT_REFUSED(state, Guard(0, id), "请先撤回该席位的驻守成员。");
    EXPECT_REFUSED(state, Guard(1, id), "该门人已驻守其他席位。");
    EXPECT_REFUSED(state, Guard(1, sect.formations[1].members[0].memberId), "已上阵");
    // Once a garrison is posted it leads, even if the formations are stronger, and their support
    // is capped at 75 percent of its own power. One disciple has a fifth of a formation's power:
    // with 5000 that gives (1000 + 750) * 96 / 100 = 1680.
    const int led = (formation / 5 + formation / 5 * 75 / 100) * 96 / 100;
    EXPECT_EQ(Defense("a"), led);
    Node("a").eventUntilTurn = 1;
    Node("a").eventThreatSeverity = 3;
    // Severity 3 takes off 24 percent. It is applied after supply, to a figure already rounded
    // down, so the order of the divisions matters for an exact match.
    EXPECT_EQ(Defense("a"), led * 76 / 100);
    EXPECT_EQ(SectGarrisonService::YieldBonusPercent(state, gameConfigs, configs, "a"), 5);
}

TEST_F(SectWorld, AGarrisonRepelsSiegesAndTheNewestThreeReplay) {
    for (int seat = 0; seat < kSectSeatCount; ++seat) ASSERT_TRUE(Guard(seat, AddDisciple()));
    Node("a").defenseBonusPercent = 2000;
    for (int siege = 0; siege < 4; ++siege) {
        Announce("siege", "a");
        EXPECT_THAT(Settle(), ElementsAre(StartsWith("a遭黑水盟进攻，守城获胜，领地保全。由驻点守备出战5人"),
                                          EndsWith("击退，需重新集结后才能进攻。")));
    }
    // Copied before Reload, because the reports are read back from the saved state and the replay
    // has to come out unchanged.
    const AutoBattleResult fought = *sect.defenseReports.back().result;
    Reload();
    // The oldest report stays in the list but gives up its replay; only the newest three of the
    // four keep theirs.
    EXPECT_FALSE(sect.defenseReports[0].HasReplay());
    EXPECT_EQ(CountIf(sect.defenseReports, &SectDefenseReport::HasReplay), 3);
    EXPECT_EQ(sect.defenseReports.back().result->finalAllies, fought.finalAllies);
    EXPECT_EQ(sect.defenseReports.back().encounter->power, 8200);
    EXPECT_EQ(sect.disciples[0].level, 3);

    SectDefenseReportService::MarkRead(sect, sect.defenseReports[1].id);
    EXPECT_THAT(sect.defenseReports,
                ElementsAre(Field(&SectDefenseReport::read, false), Field(&SectDefenseReport::read, true),
                            Field(&SectDefenseReport::read, false), Field(&SectDefenseReport::read, false)));
}

TEST_F(SectWorld, ALostNodeRestsItsGarrisonAndCutsTheNodesBehind) {
    const std::string id = AddDisciple();
    ASSERT_TRUE(Guard(2, id));
    sect.Faction("blackwater")->power = 500'000;
    sect.formations[0].nodeId = "a";
    Announce("siege", "a");
    // This runs a whole turn instead of Settle, since the fall of a node also touches supply, the
    // formation stationed there and the health of the garrison.
    EXPECT_THAT(NextTurn(), HasSubstr("手中攻占了a，附近我方编队开始败退。"));
    EXPECT_EQ(Node("a").ownerId, "blackwater");
    EXPECT_FALSE(Node("b").supplyConnected);
    EXPECT_EQ(sect.expeditionNodeId, "node_home");
    EXPECT_FALSE(SectGarrisonService::IsAssigned(sect, kDisciple, id));
    EXPECT_TRUE(SectService::IsInjured(sect, kDisciple, id));

    // The full turn may have announced plans of its own, which would add lines to the next report.
    sect.factionIntents.clear();
    Announce("siege", "b");
    Announce("siege", "node_home");
    // Node b falls without a fight because nobody defends it. The siege of node_home is cancelled,
    // although a now belongs to the attacker and borders it.
    EXPECT_THAT(Settle(), ElementsAre("b遭黑水盟进攻，无可战驻军，驻地失守。", HasSubstr("攻占了b"),
                                      "黑水盟的据点进攻因目标或前线变化而取消；转向需重新集结预告。"));
}

TEST_F(SectWorld, RivalsBesiegeEachOtherByPower) {
    Give({"wild"}, "taixuan");
    // One point of power separates the two outcomes: at 14911 the defender holds, at 14910 it
    // loses the node. The power is set again before the second siege so that the first one's
    // effects on it do not count.
    sect.Faction("taixuan")->power = 14'911;
    Announce("siege", "wild");
    EXPECT_THAT(Settle(), ElementsAre(HasSubstr("击退")));
    sect.Faction("taixuan")->power = 14'910;
    Announce("siege", "wild");
    Settle();
    EXPECT_EQ(Node("wild").ownerId, "blackwater");
    EXPECT_EQ(sect.Faction("taixuan")->lastLostNodeId, "wild");
}

TEST_F(SectWorld, FortifyingCancelsOrWeakensARaid) {
    EXPECT_REFUSED(state, Answer("intent", "none", "fortify"), "其他势力目标已结束、类型不匹配或归属发生变化。");
    const std::string first = Announce("raid", "a");
    EXPECT_REFUSED(state, Answer("intent", first, "patrol"), "该应对类型不支持此目标。");
    EXPECT_REFUSED(state, Answer("intent", first, "fortify"), "应对需要完整且状态正常的五人编队。");
    FillFormation();
    // Meeting the node's power exactly is enough for the full effect. The second raid asks for one
    // point more, which turns the same formation's response into a partial one.
    Row("a").power = Power();
    ASSERT_TRUE(Answer("intent", first, "fortify"));
    EXPECT_REFUSED(state, Answer("intent", first, "fortify"), "该目标已有未完成或已生效的应对。");
    EXPECT_THAT(Settle(), ElementsAre("宗门应对生效，成功化解a的威胁。"));

    ++Row("a").power;
    ASSERT_TRUE(Answer("intent", Announce("raid", "a"), "fortify"));
    // A raid does not take anything itself; it announces a node event that is settled a turn
    // later. Weakened by the response, that event costs 130 of the 1000 funds and supplies and
    // leaves materials alone.
    EXPECT_THAT(Settle(), ElementsAre("宗门应对部分生效，削弱了a的威胁。", "黑水盟已对a发出袭扰预告。"));
    EXPECT_THAT(Settle(), ElementsAre("节点事件结算：流寇，a受到影响。"));
    EXPECT_EQ(std::tuple(sect.funds, sect.supplies, sect.materials), std::tuple(870, 870, 1000));
}

TEST_F(SectWorld, APartialDisruptionDelaysAnExpansion) {
    FillFormation();
    for (const char* type : {"expand", "raid"}) {
        const std::string onOurs = Announce(type, "a");
        // Only an expansion onto land that is not the player's can be disrupted, so both plans
        // against a are refused, for their target or for their type.
        EXPECT_REFUSED(state, Answer("intent", onOurs, "disrupt"), "其他势力目标已结束、类型不匹配或归属发生变化。");
    }
    sect.factionIntents.clear();
    sect.formations[0].retreatArrivalTurn = 3;
    const std::string expansion = Announce("expand", "wild");
    EXPECT_REFUSED(state, Answer("intent", expansion, "disrupt"), "当前编队正在败退途中，抵达安全节点前不能提交应对。");
    sect.formations[0].retreatArrivalTurn = 0;
    Row("wild").power = Power() + 1;
    ASSERT_TRUE(Answer("intent", expansion, "disrupt"));
    // A partial disruption postpones the expansion by one settlement: the first report holds only
    // the response, and wild changes hands in the second.
    EXPECT_THAT(Settle(), ElementsAre(HasSubstr("部分生效")));
    EXPECT_THAT(Settle(), ElementsAre("黑水盟控制了wild。"));
}

TEST_F(SectWorld, APatrolRemovesAThreatButNeverABlessing) {
    FillFormation();
    sect.nodeEvents = {{.eventId = "bad", .nodeId = "a", .type = "bandit", .resolveTurn = 1, .severity = 3},
                       {.eventId = "good", .nodeId = "b", .type = "harvest", .resolveTurn = 1}};
    // A positive event cannot be patrolled, because a patrol would remove it. Left alone, it pays
    // its 50 funds on top of the 1000.
    EXPECT_REFUSED(state, Answer("event", "good", "patrol"), "此为吉兆，静候其成即可；派人巡查反会驱散福泽。");
    ASSERT_TRUE(Answer("event", "bad", "patrol"));
    EXPECT_THAT(Settle(), ElementsAre(HasSubstr("成功化解a"), "正向节点事件：丰年，b获得增益。"));
    EXPECT_EQ(sect.funds, 1050);
}

// The partial threshold is 60 percent of the full one, here 2000 * 60 / 100 = 1200. A target that
// does not exist yields 1 rather than 0.
TEST_F(SectWorld, TheFullEffectNeedsTheNodesPowerAndThePartialSixtyPercent) {
    Row("a").power = 2000;
    const std::string raid = Announce("raid", "a");
    sect.nodeEvents = {{.eventId = "bad", .nodeId = "a", .type = "bandit", .resolveTurn = 1, .severity = 1}};
    // A siege is measured by the strength it would attack with, not by the node.
    const std::string siege = Announce("siege", "a");
    const int threat = IntentThreatPower(sect, configs, sect.factionIntents.back(), true);
    ASSERT_NE(threat, 2000);
    const std::tuple<const char*, std::string, const char*, int, int> cases[] = {
        {"intent", raid, "fortify", 2000, 1200},
        {"intent", siege, "fortify", threat, threat * 60 / 100},
        {"event", "bad", "patrol", 2000, 1200},
        {"event", "none", "patrol", 1, 1}};
    for (const auto& [kind, id, type, full, partial] : cases) {
        EXPECT_EQ(RequiredPower(sect, configs, kind, id, type, false), full) << id;
        EXPECT_EQ(RequiredPower(sect, configs, kind, id, type, true), partial) << id;
    }
}

TEST_F(SectWorld, EveryHostilePlanAgainstOurNodeCanBeFortified) {
    FillFormation();
    for (const char* type : {"raid", "probe", "blockade", "siege"}) {
        // A preview commits nothing, so one formation can be tried against four plans in the same
        // turn without reaching the limit on responses.
        EXPECT_TRUE(PreviewResponse(state, gameConfigs, configs, "intent", Announce(type, "a"), "fortify").valid)
            << type;
    }
}

TEST_F(SectWorld, TwoResponsesATurnAreAllowedAndTheCountStartsAgainNextTurn) {
    FillFormation();
    for (const char* node : {"node_home", "a", "b"}) {
        sect.nodeEvents.push_back({.eventId = node, .nodeId = node, .type = "bandit", .resolveTurn = 9, .severity = 1});
    }
    // A serial below 1 is raised before use, so the first id is sect_response_1 and the next
    // serial is 2.
    sect.nextWorldResponseSerial = 0;
    ASSERT_TRUE(Answer("event", "node_home", "patrol"));
    EXPECT_EQ(std::pair(sect.worldResponses[0].responseId, sect.nextWorldResponseSerial),
              std::pair(std::string("sect_response_1"), 2));
    ASSERT_TRUE(Answer("event", "a", "patrol"));
    EXPECT_REFUSED(state, Answer("event", "b", "patrol"), "本回合应对次数已达上限。");
    EXPECT_EQ(PreviewResponse(state, gameConfigs, configs, "event", "b", "patrol").reason, "本回合应对次数已达上限。");
    // The count belongs to the turn stored in responseChoiceTurn. When the turn differs, counting
    // restarts, and this response becomes number 1.
    ++sect.turnNumber;
    EXPECT_TRUE(Answer("event", "b", "patrol"));
    EXPECT_EQ(std::pair(sect.responseChoiceTurn, sect.responseChoicesThisTurn), std::pair(sect.turnNumber, 1));
}

TEST_F(SectWorld, FivePowersOfHalfABillionAreSummedBeforeThePolicyScalesThem) {
    const BattleUnits five(5, BattleUnitSnapshot{.attack = 100'000'000});
    // Five units of 500 million sum to 2.5 billion, more than an int holds, so the result is
    // capped at the largest int.
    EXPECT_EQ(ResponsePower(five, sect, configs, "patrol"), 2'147'483'647);
    configs.Policies = {{.id = "lean", .battleAttackPercent = -60, .battleDefensePercent = -20}};
    sect.currentPolicyId = "lean";
    // The policy scales the uncapped sum of 2.5 billion. Fortify uses the defence change, leaving
    // 80 percent; disrupt uses the attack change, leaving 40; patrol uses the mean of both,
    // leaving 60. Capping before scaling would give patrol about 1.29 billion instead of 1.5.
    const std::pair<const char*, int> cases[] = {
        {"patrol", 1'500'000'000}, {"fortify", 2'000'000'000}, {"disrupt", 1'000'000'000}};
    for (const auto& [type, power] : cases) EXPECT_EQ(ResponsePower(five, sect, configs, type), power) << type;
}

TEST_F(SectWorld, APartialPatrolLowersTheSeverityAndRemovesTheLastDegree) {
    FillFormation();
    // One point above the formation's power leaves both patrols with a partial effect.
    Row("a").power = Row("b").power = Power() + 1;
    sect.nodeEvents = {{.eventId = "light", .nodeId = "a", .type = "bandit", .resolveTurn = 1, .severity = 1},
                       {.eventId = "heavy", .nodeId = "b", .type = "bandit", .resolveTurn = 1, .severity = 2}};
    ASSERT_TRUE(Answer("event", "light", "patrol"));
    ASSERT_TRUE(Answer("event", "heavy", "patrol"));
    EXPECT_THAT(Settle(), ElementsAre("宗门应对部分生效，削弱了a的威胁。", "宗门应对部分生效，削弱了b的威胁。",
                                      "节点事件结算：流寇，b受到影响。"));
    // Each partial patrol takes one degree: severity 1 reaches zero and the event is cancelled,
    // while severity 2 drops to 1 and the event still strikes.
    EXPECT_EQ(std::pair(sect.nodeEvents[0].status, sect.nodeEvents[1].severity),
              std::pair(std::string("cancelled"), 1));
}

TEST_F(SectWorld, ANewEventDoesNotReviveAnExpiredPenalty) {
    sect.turnNumber = 5;
    // The node still stores 80 percent from an effect that ended in turn 4. Merging the new event
    // with it without checking the end turn would carry the 80 into turn 5.
    Node("a").eventUntilTurn = 4;
    Node("a").eventYieldPenaltyPercent = 80;
    sect.nodeEvents = {{.eventId = "e", .nodeId = "a", .type = "bandit", .resolveTurn = 5, .severity = 1}};
    Settle();
    EXPECT_EQ(std::pair(Node("a").eventYieldPenaltyPercent, Node("a").eventUntilTurn), std::pair(10, 5));
}

TEST_F(SectWorld, ForecastsComeOnceAndSpaceOutThePressure) {
    EXPECT_EQ(StableSeed(0, "", 1, 71), 16439);
    configs.WorldIntents = {{.type = "raid", .cooldown = 0}};
    configs.SetSetting("sectWorldConflictEventInterval", 2);
    const int generator = sect.rngState;
    const auto forecast = [&](int turn) {
        SectReport report;
        GenerateForecasts(sect, configs, turn, report);
        return report;
    };
    EXPECT_THAT(forecast(4),
                ElementsAre("黑水盟预告：节点袭扰目标：a（第4回合）", "节点预告：流寇，目标为a（第4回合）"));
    EXPECT_THAT(forecast(4), IsEmpty());
    // Closing the plan shows that the quiet in turn 6 comes from the spacing between plans and not
    // from one still open. Although the intent's own cooldown is 0, the next raid comes three
    // turns after the first.
    sect.factionIntents[0].status = "cancelled";
    EXPECT_THAT(forecast(6), IsEmpty());
    EXPECT_THAT(forecast(7), ElementsAre(HasSubstr("节点袭扰")));
    // Forecasts must not draw from the saved generator, or showing them would shift later random
    // results.
    EXPECT_EQ(sect.rngState, generator);
}

TEST_F(SectWorld, NeighbouringRivalsDriftIntoAWarThatRunsOut) {
    Give({"wild"}, "taixuan");
    Row("a").regionIndex = 1;
    FindBy(configs.Factions, &SectFactionConfig::id, "taixuan")->personality = "扩张";
    sect.diplomacy.clear();
    std::vector<std::string> news;
    for (int turn = 1; turn <= 10; ++turn) {
        SectReport report;
        SectSocietyService::ResolveTurn(sect, configs, turn, report);
        for (const auto& line : report) {
            if (line.starts_with("黑水盟")) news.push_back(fmt::format("{}{}", turn, line));
        }
    }
    // The war that ran out at the tenth turn was declared again in the same pass: it goes on, untold.
    EXPECT_THAT(news, ElementsAre(StartsWith("5黑水盟向")));
    const auto* war = SectSocietyService::Relation(sect, "blackwater", "taixuan");
    // The first war, declared in turn 5, lasts until turn 10. Renewal in that turn moves
    // lastChangedTurn to 10 and the end to 15.
    EXPECT_EQ(std::tuple(war->treaty, war->lastChangedTurn, war->treatyUntilTurn), std::tuple("war", 10, 15));
}

TEST_F(SectWorld, AnAllianceRenewedAsItRunsOutIsNoNewsButOneThatLapsesIsTold) {
    Row("a").regionIndex = 1;
    sect.diplomacy.clear();
    // Clearing removed the relations, and endTurn overwrites an existing row that it looks up
    // without checking, so the rows have to be created again first.
    SectSocietyService::Synchronize(sect, configs);
    // Two rivals far apart, allied until this turn, at this relation; the lines of the end of the turn about them.
    const auto endTurn = [&](int turn, int relation) {
        *FindBy(sect.diplomacy, &SectDiplomacyState::factionB, "taixuan") = {.factionA = "blackwater",
                                                                             .factionB = "taixuan",
                                                                             .treaty = "alliance",
                                                                             .relation = relation,
                                                                             .treatyUntilTurn = turn,
                                                                             .lastChangedTurn = turn - 6};
        SectReport report;
        SectSocietyService::ResolveTurn(sect, configs, turn, report);
        std::vector<std::string> news;
        for (const auto& line : report) {
            if (line.starts_with("黑水盟与")) news.push_back(line);
        }
        return news;
    };
    // At relation 90 the alliance is extended by six turns, from 6 to 12, without a line in the
    // report. At 40 it lapses to neutral, and that is reported.
    EXPECT_THAT(endTurn(6, 90), IsEmpty());
    EXPECT_EQ(SectSocietyService::Relation(sect, "blackwater", "taixuan")->treatyUntilTurn, 12);
    EXPECT_THAT(endTurn(12, 40), ElementsAre(EndsWith("盟约期满，转为观望。")));
    EXPECT_EQ(SectSocietyService::Relation(sect, "blackwater", "taixuan")->treaty, "neutral");
}

TEST_F(SectWorld, TheTournamentPaysContributionForTheShop) {
    using namespace SectSocietyService;
    const auto enter = [&] { return RegisterTournament(state, gameConfigs, configs); };
    EXPECT_REFUSED(state, enter(), "控制第2域至少一处疆域后开放宗门大比。");
    // Region indices count from zero while messages count from one, so index 1 is the second
    // region that the refusal asks for.
    Row("a").regionIndex = 1;
    EXPECT_REFUSED(state, enter(), "至少编入三名可战成员才能报名。");
    FillFormation();
    EXPECT_EQ(enter().message, "已报名第1届宗门大比，将在第4回合结算。");
    EXPECT_EQ(TournamentScore(state, gameConfigs, configs, "player"), 2000 + Power() + 3 * 180);
    // Prestige this high puts the player first whatever the rivals score.
    sect.prestige = 10'000'000;
    SectReport report;
    // Turn 3 settles nothing, turn 4 ends the first season and turn 8 the second. Registration
    // covers one season only, so the second is reported as not entered.
    for (const int turn : {3, 4, 8}) ResolveTournament(state, gameConfigs, configs, turn, report);
    EXPECT_THAT(report,
                ElementsAre("第1届宗门大比结算：名列第1，获得宗门贡献300。", "第2届宗门大比结算：本宗未报名。"));

    EXPECT_REFUSED(state, Buy(state, configs, "jade"), "控制或探索至第5域后开放。");
    for (int bought = 0; bought < 4; ++bought)
        EXPECT_EQ(Buy(state, configs, "materials").message, "兑换灵材补给：灵材+600。");
    EXPECT_EQ(sect.materials, 3400);
    // Four purchases at 70 leave 20 of the 300 contribution, too little for a fifth, but the
    // purchase limit is checked first and gives the reason. A new season resets the limit, and
    // only then does the shortage show.
    EXPECT_REFUSED(state, Buy(state, configs, "materials"), "本届限购次数已用尽。");
    ++sect.tournament.season;
    EXPECT_REFUSED(state, Buy(state, configs, "materials"), "宗门贡献不足，需要70。");
}

}  // namespace
