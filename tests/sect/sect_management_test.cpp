/*
 * Checks the sect rules from founding to the tutorial by changing a sect or its tables, calling a
 * service and comparing messages, stocks or returned numbers. Nearly all tests share a fixture
 * whose sect is already founded, and edits to its configs count because the same configs go into
 * the calls. EndTurn and NextTurn settle a whole turn, while ResolveMissions and ResolveAiTurn run
 * one step alone, which keeps its figures apart from other income. Lines within a test build on
 * one another, so their order matters.
 */
#include "base/json.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_progression_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/sect_fixture.h"
#include "sect/world/sect_garrison_service.h"
#include "support/log_capture.h"

using namespace SectService;

namespace {

struct SectManagement : SectTest {
    // The nodes form a single chain from node_home through a and b to c, so node_home borders only
    // a.
    SectManagement() { DrawMap("node_home-a a-b b-c"); }

    // Returns the row inside the fixture's configs, so an assignment through it changes what later
    // calls read. The id must be in the table, because the result of the lookup is dereferenced.
    SectBuildingConfig& BuildingRow(std::string_view id) {
        return *FindBy(configs.Buildings, &SectBuildingConfig::id, id);
    }
    SectTurnIncome Income() { return PreviewIncome(state, gameConfigs, configs); }
    // Uses the same type as Income, so a preview can be compared directly with what a turn leaves
    // in the stocks.
    SectTurnIncome Stocks() const { return {sect.funds, sect.materials, sect.prestige, sect.supplies}; }

    // Seat 0 is the head's, seats 1 and 2 are the assistants'.
    Outcome Appoint(std::string_view building, int seat, std::string_view id) {
        return AssignBuildingMember(state, gameConfigs, configs, building, seat, kDisciple, id);
    }

    // Takes over the first offer slot, so the sect must already hold at least one offer. Of the
    // reward only the funds reach the four stocks: the stone is none of them, and the materials
    // entry has no number and adds nothing.
    void OfferMission() {
        configs.Missions.push_back({.id = "hunt",
                                    .name = "除妖",
                                    .category = "讨伐",
                                    .duration = 2,
                                    .requiredPower = 1520,
                                    .risk = 30,
                                    .reward = "funds:200|stone:5|materials:x"});
        sect.missionOffers[0] = "hunt";
    }
};

TEST_F(SectManagement, FoundingChecksThePlayerAndTheName) {
    const auto found = [&](std::string_view name) { return Found(state, gameConfigs, configs, name, "?", host.utc); };
    EXPECT_REFUSED(state, found("再立"), "宗门已经建立。");
    // The fixture's sect is already founded, so it has to be cleared before the other conditions
    // can be reached.
    sect = {};
    state.mainStageClears = 7;
    EXPECT_REFUSED(state, found("青岚"), "需要完成落霞山主线（7/8）");
    state.mainStageClears = 8;
    // Length is counted after trimming: one character between spaces is too short, while eight
    // between spaces pass below and are stored without them.
    EXPECT_REFUSED(state, found(" 宗 "), "宗门名称需要2至8个汉字。");
    EXPECT_REFUSED(state, found("一二三四五六七八九"), "宗门名称需要2至8个汉字。");

    ASSERT_TRUE(found(" 一二三四五六七八 "));
    EXPECT_EQ(sect.tenet, "清静无为");
    EXPECT_EQ(Stocks(), (SectTurnIncome{1800, 1000, 120, 720}));
    EXPECT_EQ(BuiltBuildingCount(sect), 1);
    EXPECT_THAT(SeatKeys(sect.expeditionMembers), ElementsAre("player:player"));
    EXPECT_EQ(sect.recruitCandidates.size(), 3u);
    EXPECT_EQ(sect.missionOffers.size(), 3u);
    EXPECT_FALSE(SynchronizeWorld(sect, configs));
    EXPECT_EQ(Rename(sect, "青岚").message, "一二三四五六七八正式更名为青岚。");
    EXPECT_REFUSED(state, Rename(sect, "青岚 "), "宗门名称没有变化。");
}

// SynchronizeWorld returns whether it changed anything. A fault must give true once and false
// straight after, which shows that one pass repairs it and that the repair leaves nothing further
// to mend.
TEST(SectWorldSynchronizing, AWorldInStepIsLeftAsItWasAndOneOutOfStepIsReportedOnce) {
    SectGame game(SectGame::Settings::Shipped);
    PlaySectCampaign(game, 40);
    // As the game keeps it between changes.
    game.state.Normalize();
    // Serves both as the expected result and as the starting point for each fault, so it is copied
    // only once the state has been normalised.
    const SectState inStep = game.sect;
    ASSERT_FALSE(inStep.diplomacy.empty());
    EXPECT_FALSE(SynchronizeWorld(game.sect, game.configs));
    EXPECT_EQ(ToJson(game.sect), ToJson(inStep));

    const std::pair<std::string_view, void (*)(SectState&)> outOfStep[] = {
        {"a node missing", [](SectState& sect) { sect.nodes.pop_back(); }},
        {"a pair of sects missing", [](SectState& sect) { sect.diplomacy.pop_back(); }},
        {"a pair with a sect that is gone",
         [](SectState& sect) {
             sect.diplomacy.push_back({"gone", "player"});
         }},
        {"a formation on a node that is gone", [](SectState& sect) { sect.formations[1].nodeId = "node_gone"; }},
        {"a mission that is gone", [](SectState& sect) { sect.missionOffers.push_back("gone"); }},
        {"the far end of a realm gate in the fog",
         [](SectState& sect) { sect.Node("node_celestial_gate")->discovered = false; }},
        {"an office past the third seat",
         [](SectState& sect) {
             // Seats count from 0, so seat 3 would be a fourth.
             sect.assignments.push_back({"hall", "player", "player", 3});
         }},
    };
    for (const auto& [fault, make] : outOfStep) {
        SectState sect = inStep;
        make(sect);
        EXPECT_TRUE(SynchronizeWorld(sect, game.configs)) << fault;
        EXPECT_FALSE(SynchronizeWorld(sect, game.configs)) << fault;
    }
}

// The first two turns end with support that hands over full orders at once. The third ends without
// it and leaves no turn open, so ending a turn and building are both refused until the reserve has
// filled.
TEST_F(SectManagement, ThreeSupportedTurnsThenTheReserve) {
    EXPECT_THAT(EndTurn().message, StartsWith("未使用的6点宗令已随本轮结束失效\n"));
    EXPECT_THAT(EndTurn().message, EndsWith("开宗扶持生效，下一回合直接获得完整宗令"));
    EXPECT_THAT(EndTurn().message, Not(HasSubstr("开宗扶持")));
    EXPECT_EQ(sect.historyEntries.back().turn, 3);
    EXPECT_REFUSED(state, EndTurn(), "请先等待宗令恢复并开启回合。");
    EXPECT_REFUSED(state, UpgradeBuilding(sect, configs, "gate"), "当前不在玩家回合，请先开启新回合。");

    sect.actionReserve = 3;
    // A time that lies in the past adds nothing to the reserve.
    EXPECT_FALSE(RefreshReserve(sect, configs, host.utc - Hours(5)));
    // A point returns every 30 minutes: 75 minutes raise 3 to 5 and leave 15 minutes towards the
    // next, hence 900 seconds to go. The next 15 minutes bring the sixth point and the turn can
    // start.
    host.Advance(Minutes(75));
    EXPECT_EQ(StartTurn(sect, configs, host.utc).message, "宗令储备不足，需要6点后才能开启完整回合。");
    EXPECT_EQ(sect.actionReserve, 5);
    EXPECT_EQ(ReserveSecondsRemaining(sect, configs, host.utc), 900);
    host.Advance(Minutes(15));
    EXPECT_EQ(StartTurn(sect, configs, host.utc).message, "第4回合开始。");
    // Starting the turn has moved all six points out of the reserve, and while the turn is open
    // even a whole day adds none.
    EXPECT_FALSE(RefreshReserve(sect, configs, host.utc + Days(1)));
    EXPECT_EQ(std::pair(sect.actionPoints, sect.actionReserve), std::pair(6, 0));
}

TEST_F(SectManagement, AFailureInsideTheEndOfTurnRestoresTheSect) {
    ASSERT_TRUE(UpgradeBuilding(sect, configs, "gate"));
    AddDisciple();
    // A running mission whose id is in no table is what the settlement fails on.
    sect.activeMissions.push_back({"unknown", "player", "player"});
    // As an older save may hold it: the chapter's reward taken, the chapter not marked.
    sect.humanRealmChapterRewardClaimed = true;
    SectState repaired = sect;
    repaired.Normalize();
    LogCapture log;
    const Outcome ended = EndTurn();
    EXPECT_FALSE(ended);
    EXPECT_EQ(ended.message, "宗门回合结算失败，已恢复结算前状态。");
    EXPECT_THAT(log.errors, ElementsAre(EndsWith("，已回滚。")));
    // What comes back is the record as a save would restore it.
    EXPECT_EQ(ToJson(sect), ToJson(repaired));
    // The rollback brings the unknown mission back too, so the world is synchronised with the
    // tables before the turn is tried again.
    EXPECT_TRUE(SynchronizeWorld(sect, configs));
    EXPECT_TRUE(EndTurn());
}

TEST_F(SectManagement, BuildingsCostMoreAndWaitForTheHall) {
    // The assignment yields the row itself, so gate refers to the row in configs and not to a
    // copy. Fields not named here fall back to their defaults, which keeps the row's former values
    // out of the sums below.
    auto& gate = BuildingRow("gate") = {
        .id = "gate", .name = "山门", .maxLevel = 4, .baseFunds = 300, .costGrowthPercent = 150, .unlockHall = 0};
    SetStocks(10'000);
    SetBuildingLevel("hall", 0);  // Nothing is built before the hall, whatever the row says.
    EXPECT_REFUSED(state, UpgradeBuilding(sect, configs, "gate"), "需要宗门大殿达到1级后才能建造山门。");
    SetBuildingLevel("gate", 2);
    SetBuildingLevel("hall", 2);
    // From level 2 the price is 300 × 1.5 × 1.5 = 675, charged as 680; the tenet set below takes
    // off a tenth, giving 612. From level 3 it is 1012.5, charged as 1020, and 918 after the same
    // tenth.
    EXPECT_EQ(BuildingCost(sect, configs, gate).funds, 680);
    EXPECT_EQ(BuildingCost(sect, configs, gate).turns, 1);
    sect.tenet = "清静无为";
    EXPECT_EQ(BuildingCost(sect, configs, gate).funds, 612);
    // A building may not rise above the hall: with both at level 2, the gate's third level needs a
    // hall of 3.
    EXPECT_REFUSED(state, UpgradeBuilding(sect, configs, "gate"), "需要先将宗门大殿提升至3级。");

    SetBuildingLevel("gate", 3);
    SetBuildingLevel("hall", 5);
    EXPECT_EQ(UpgradeBuilding(sect, configs, "gate").message, "已下令将山门升至4级，预计2回合完成。");
    EXPECT_EQ(sect.funds, 10'000 - 918);
    EXPECT_REFUSED(state, UpgradeBuilding(sect, configs, "gate"), "山门正在建设中。");
    EXPECT_THAT(NextTurn(), Not(HasSubstr("山门升至")));
    EXPECT_THAT(NextTurn(), HasSubstr("山门升至4级"));
    EXPECT_REFUSED(state, UpgradeBuilding(sect, configs, "gate"), "山门已经达到最高等级。");
}

TEST_F(SectManagement, EachBuildingTellsWhatItsLevelAndItsHeadBring) {
    BuildingRow("gate").baseOutput = 10;
    BuildingRow("gate").outputGrowth = 5;
    // With the head's 23, the hall at level 3 pays 23 × 3 = 69. The gate gives 10 + 2 × 5 = 20,
    // and 23 percent more makes 24.6, cut to 24. The mission hall adds three points a level, 9,
    // and the remaining 5 come from its head.
    const std::pair<const char*, const char*> benefits[] = {
        {"hall", "弟子容量 17人；其他建筑等级上限 3级\n任职管理收益：每回合灵资 +69"},
        {"gate", "每回合声望 +24（含任职收益）\n新招弟子资质 +6（最高100，任职不额外提升）"},
        {"mission", "事务成功率 +14个百分点（含任职，受成功率上限限制）\n事务奖励 +15%"},
        {"array", "宗门出战与驻守编队全员防御 +10%（含任职）"},
    };
    for (const auto& [building, benefit] : benefits) {
        // A head of 3600 power whom the building's tags do not name brings 5 + 18.
        BuildingRow(building).roleTags = "";
        SetBuildingLevel(building, 3);
        // Each building gets a new disciple, since one who already holds an office is refused a
        // second.
        const std::string head = AddDisciple();
        Disciple(head).power = 3600;
        ASSERT_TRUE(Appoint(building, 0, head));
        EXPECT_EQ(BuildingBenefitText(state, gameConfigs, configs, building, 3), benefit);
    }
}

TEST_F(SectManagement, TheGateAndThreeRecruitsReachTheFirstMilestone) {
    for (auto& candidate : sect.recruitCandidates) candidate.quality = "凡品";
    EXPECT_REFUSED(state, Recruit(sect, configs, 0), "招募凡品弟子需要山门达到1级。");
    ASSERT_TRUE(UpgradeBuilding(sect, configs, "gate"));
    while (BuildingLevel(sect, "gate") == 0) NextTurn();

    SetStocks(1200);
    // Slot 0 is used each time because a recruited candidate leaves the list and the next one
    // moves up. After the third the list is empty, which gives the last refusal of this test.
    ASSERT_TRUE(Recruit(sect, configs, 0) && Recruit(sect, configs, 0));
    EXPECT_EQ(NextMilestone(sect), "招收3名弟子（2/3）");
    EXPECT_THAT(Recruit(sect, configs, 0).message,
                EndsWith("灵资400、灵粮100。\n基业目标完成：门庭初成：灵资+500、灵材+200"));
    // Funds: 1200 - 3 × 400 + 500 = 500. Materials gain the milestone's 200, and supplies lose 3 ×
    // 100.
    EXPECT_EQ(Stocks(), (SectTurnIncome{500, 1400, 1200, 900}));
    EXPECT_EQ(sect.disciples.back().id, "disciple_0003");
    EXPECT_EQ(CheckMilestones(sect), "");
    EXPECT_REFUSED(state, Recruit(sect, configs, 0), "该候选弟子已离开山门。");
}

TEST_F(SectManagement, OfficesAddUpToTheCapAndSkipTheUnfit) {
    BuildingRow("hall").roleTags = "外门弟子|平常";
    const std::string ids[] = {AddDisciple(), AddDisciple(), AddDisciple()};
    for (auto& disciple : sect.disciples) disciple.power = 3600;
    const auto bonus = [&] { return AssignmentBonus(state, gameConfigs, configs, "hall"); };
    EXPECT_REFUSED(state, Appoint("gate", 0, ids[0]), "该建筑尚未建成。");
    // Appointing a member again to the seat it already holds succeeds; only another seat is
    // refused, even in the same building.
    ASSERT_TRUE(Appoint("hall", 0, ids[0]) && Appoint("hall", 0, ids[0]) && Appoint("hall", 1, ids[1]));
    EXPECT_EQ(bonus(), 45 + 15);
    EXPECT_REFUSED(state, Appoint("hall", 2, ids[0]), "弟子1已在其他职位任职，请先卸任。");
    ASSERT_TRUE(Appoint("hall", 2, ids[2]));
    // The head brings 45 and each assistant 15, but the sum of 75 is held at 65. An injured head
    // brings nothing, which leaves 15 + 15 = 30.
    EXPECT_EQ(bonus(), 65);
    Disciple(ids[0]).injured = true;
    EXPECT_EQ(bonus(), 30);
    EXPECT_THAT(UnassignBuildingMember(sect, configs, "hall", 2).message, EndsWith("协理2，门人可重新安排。"));
    EXPECT_EQ(Income().funds, 100 + 15);
    BuildingRow("hall").roleTags = "";
    configs.SetSetting("baseAssignmentBonus", -14);
    EXPECT_EQ(bonus(), 2);  // An assistant whose own sum is 4 still brings 2.
}

TEST_F(SectManagement, AnOfficeRefusesAMemberBusyElsewhere) {
    // Stocks are set high so that no duty below fails for want of means.
    SetStocks(100'000);
    Give({"a"});
    OfferMission();
    const std::string id = AddDisciple();
    const std::pair<const char*, std::function<Outcome()>> duties[] = {
        {"该弟子正在休假，暂时不能任职。",
         [&] {
             Disciple(id).leaveUntilTurn = sect.turnNumber + 1;
             return Success();
         }},
        {"弟子1正在执行宗门事务。", [&] { return DispatchMission(state, gameConfigs, configs, 0, kDisciple, id); }},
        {"弟子1已经上阵，请先从编队移除。",
         [&] { return SetExpeditionMember(state, gameConfigs, configs, 1, kDisciple, id); }},
        {"弟子1正在驻点守备，请先撤回。",
         [&] { return SectGarrisonService::Assign(state, gameConfigs, configs, "a", 0, kDisciple, id); }},
        {"弟子1正在修行，暂时不能驻阁。",
         [&] { return SectTrainingService::Start(state, gameConfigs, configs, id, "specialty"); }},
    };
    // Copied once the node, the offer and the disciple are in place. Putting it back after each
    // duty keeps one engagement from causing the refusal expected of the next, and the appointment
    // after the loop shows that the disciple was otherwise fit.
    const SectState free = sect;
    for (const auto& [refusal, engage] : duties) {
        ASSERT_TRUE(engage()) << refusal;
        EXPECT_REFUSED(state, Appoint("hall", 0, id), refusal);
        sect = free;
    }
    EXPECT_TRUE(Appoint("hall", 0, id));
}

TEST_F(SectManagement, ASectAddedToTheTablesLaterStartsAsNewAndTakesItsNodeIfFree) {
    // One new sect starts on a free node and the other on the player's home. Both are added to the
    // tables after founding, so only SynchronizeWorld can bring them into the world.
    configs.Factions.push_back({.id = "late", .startNode = "c", .startPower = 500});
    configs.Factions.push_back({.id = "later", .startNode = "node_home", .startPower = 600});
    EXPECT_TRUE(SynchronizeWorld(sect, configs));
    const SectFactionState& late = *sect.Faction("late");
    EXPECT_EQ(std::tuple(late.power, late.funds, late.materials, late.prestige, late.supplies, late.hallLevel,
                         late.discipleCount),
              std::tuple(500, 1400, 800, 120, 700, 1, 6));
    EXPECT_EQ(Node("c").ownerId, "late");
    EXPECT_EQ(Node("node_home").ownerId, "player");
}

TEST_F(SectManagement, AStaffedEstateUnderFarmingEarnsWhatWasPreviewed) {
    BuildingRow("estate") = {.id = "estate", .outputType = "economy", .baseOutput = 100, .outputGrowth = 50};
    *FindBy(configs.Policies, &SectPolicyConfig::id, "farming") = {"farming", "屯田", "", 20, -10, 50};
    SetBuildingLevel("estate", 3);
    ASSERT_TRUE(Appoint("estate", 0, AddDisciple()));
    // The estate makes 100 + 2 × 50 = 200 at level 3, and its head raises that to 226. The other
    // 100 funds and 40 supplies are the home node's.
    EXPECT_EQ(Income(), (SectTurnIncome{226 + 100, 50, 5, 135 + 40}));

    ASSERT_TRUE(SectPolicyService::Choose(sect, configs, "farming"));
    EXPECT_REFUSED(state, SectPolicyService::Choose(sect, configs, "guard"), "本回合已经选择过令策。");
    const SectTurnIncome preview = Income();
    // The policy's +20, -10 and +50 percent act on the totals: 326 becomes 391.2, 50 becomes 45
    // and 175 becomes 262.5, with fractions dropped. Prestige is untouched.
    EXPECT_EQ(preview, (SectTurnIncome{391, 45, 5, 262}));
    SetStocks(0);
    EXPECT_THAT(NextTurn(), HasSubstr("宗门结算：灵资 +391  灵材 +45  声望 +5  灵粮 +262"));
    EXPECT_EQ(Stocks(), preview);
    // A policy holds for one turn and then falls back to the balanced one.
    EXPECT_EQ(sect.currentPolicyId, "balanced");
}

TEST_F(SectManagement, NodeYieldFollowsDispositionEventAndTenet) {
    auto& home = Node("node_home");
    home.dispositionTurn = 1;
    home.nextTurnYieldPercent = 150;
    home.eventUntilTurn = 2;
    home.eventYieldPenaltyPercent = 40;
    // Turn 1 has only the event's 40 percent loss, 60. In turn 2 the disposition made in turn 1
    // takes effect as well: 100 × 150% × 60% = 90. By turn 3 both have run out.
    for (const int funds : {60, 90, 100}) {
        EXPECT_EQ(Income().funds, funds);
        ++sect.turnNumber;
    }
    sect.tenet = "济世安民";
    EXPECT_EQ(Income().funds, 111);
    // One short of the limit, so a sum in plain int would overflow; the stock must stop at the
    // limit instead.
    sect.funds = kIntMax - 1;
    ApplySectReward(sect, "funds:2000000000", 150);
    EXPECT_EQ(sect.funds, kIntMax);
}

TEST_F(SectManagement, AMissionPaysAndTheOffersRefill) {
    OfferMission();
    const std::string id = AddDisciple();
    EXPECT_REFUSED(state, DispatchMission(state, gameConfigs, configs, 0, "player", "player"),
                   "无名已经上阵，请先从编队移除。");
    EXPECT_EQ(DispatchMission(state, gameConfigs, configs, 0, kDisciple, id).message,
              "弟子1已接下“除妖”，预计2回合完成，成功率45%。");
    EXPECT_EQ(sect.supplies, 720 - 90);
    EXPECT_EQ(MemberLocation(sect, configs, kDisciple, id), "事务途中 · 除妖");
    EXPECT_EQ(sect.missionOffers.size(), 2u);
    NextTurn();
    EXPECT_EQ(sect.missionOffers.size(), 3u);
    EXPECT_EQ(Disciple(id).fatigue, 20);

    SetBuildingLevel("mission", 2);
    SetStocks(0);
    // The chance is stored with the running mission, so setting it here decides the result without
    // the dice.
    sect.activeMissions[0].successChance = 100;
    SectReport report;
    ResolveMissions(sect, configs, report);
    EXPECT_THAT(report, ElementsAre("弟子1完成“除妖”"));
    // A mission hall of level 2 adds 10 percent to the reward's 200 funds. Stocks were emptied
    // first, so only the mission's gains show.
    EXPECT_EQ(Stocks(), (SectTurnIncome{220, 0, 30, 0}));
    EXPECT_EQ(sect.contribution, 8);
}

TEST_F(SectManagement, AFailedMissionCostsPrestigeAndMayInjure) {
    OfferMission();
    configs.Missions.back().risk = 100;
    const std::string id = AddDisciple();
    sect.activeMissions = {{"hunt", kDisciple, id, "", 1, 0}, {"hunt", "player", "player", "宗主", 1, 0}};
    sect.prestige = 25;
    SectReport report;
    ResolveMissions(sect, configs, report);
    // The list is worked through from its end, so the leader, entered second, reports first. The
    // disciple was entered without a name, and the report finds it by id.
    EXPECT_THAT(report, ElementsAre("宗主未能完成“除妖”", "弟子1未能完成“除妖”"));
    EXPECT_EQ(sect.prestige, 1) << "twelve a failure";
    EXPECT_EQ(Disciple(id).injuryTurns, 2);
    // The leader has no disciple record, so its injury is kept among the sect's conditions.
    EXPECT_EQ(Condition(sect, "player", "player")->injuryTurns, 2);
}

TEST_F(SectManagement, TheSuccessChanceGoesByPowerRiskAndTagsWithin15And95) {
    // Power equal to the need at risk 30 gives 45. A matching type adds 9 and a matching trait 12,
    // so both give 66; a tag that matches neither adds nothing. The last two rows meet the limits
    // of 15 and 95.
    const struct {
        int power;
        const char* tags;
        int chance;
    } cases[] = {{1000, "", 45},          {2000, "", 80}, {1000, "护法|外门", 54}, {1000, "谨慎", 57},
                 {1000, "外门|谨慎", 66}, {100, "", 15},  {5000, "", 95}};
    for (const auto& c : cases) {
        const SectMissionConfig mission{.requiredPower = 1000, .risk = 30, .roleTags = c.tags};
        const SectMemberView member{.kind = kDisciple, .id = "none", .type = "外门", .trait = "谨慎", .power = c.power};
        EXPECT_EQ(MissionSuccessChance(state, gameConfigs, configs, mission, member), c.chance) << c.power << c.tags;
    }
    SetBuildingLevel("mission", 2);
    const SectMemberView member{.kind = kDisciple, .id = "none", .power = 1000};
    EXPECT_EQ(MissionSuccessChance(state, gameConfigs, configs, {.requiredPower = 1000, .risk = 30}, member), 51)
        << "three points a level of the mission hall";
}

TEST_F(SectManagement, ThreeRunningMissionsHoldBackAFourthThoughOffersRemain) {
    OfferMission();
    const std::string id = AddDisciple();
    // Filled directly, because dispatching would refuse to send the same leader three times.
    sect.activeMissions.assign(3, {"hunt", "player", "player", "宗主", 2, 50});
    EXPECT_REFUSED(state, DispatchMission(state, gameConfigs, configs, 0, kDisciple, id),
                   "同时执行的宗门事务已经达到上限。");
}

TEST_F(SectManagement, QuietudeHalvesTheLostPrestigeAndCareHalvesTheInjuryChance) {
    const SectMissionConfig risky{.risk = 5};
    const SectDiscipleState careful{.trait = "谨慎"};
    const SectDiscipleState rash{.trait = "急躁"};
    // Half of 5 is rounded up to 3. A null disciple stands for a member without such a record and
    // gets the full risk, and a negative risk counts as 0.
    const std::tuple<SectMissionConfig, const SectDiscipleState*, int> cases[] = {
        {risky, &careful, 3}, {risky, &rash, 5}, {risky, nullptr, 5}, {{.risk = -3}, &careful, 0}};
    for (const auto& [mission, disciple, chance] : cases) EXPECT_EQ(MissionInjuryChance(mission, disciple), chance);

    OfferMission();
    sect.tenet = "清静无为";
    const auto fail = [&](int prestige) {
        sect.prestige = prestige;
        sect.activeMissions = {{"hunt", "player", "player", "宗主", 1, 0}};
        SectReport report;
        ResolveMissions(sect, configs, report);
        return sect.prestige;
    };
    // The tenet halves the loss of 12 to 6, so 20 leaves 14, while 5 stops at 0 and does not go
    // negative.
    EXPECT_EQ(fail(20), 14);
    EXPECT_EQ(fail(5), 0);
}

TEST_F(SectManagement, MissionGatesFallBackToTheHallsPool) {
    configs.Missions = {
        {.id = "far", .minRegion = 1}, {.id = "mine", .nodeTypes = "矿脉"}, {.id = "late", .unlockHall = 2}};
    // Each mission fails one gate, so none is open. The pool then falls back to those that pass
    // the hall's gate alone, leaving out only the one that needs hall level 2.
    EXPECT_EQ(AvailableMissionPool(sect, configs).size(), 2u);
    Row("a").type = "矿脉";
    Give({"a"});
    GenerateMissionOffers(sect, configs);
    EXPECT_THAT(sect.missionOffers, ElementsAre("mine"));
}

TEST_F(SectManagement, RivalsEarnAndGrowUpToTheirCapacity) {
    Give({"c"}, "blackwater");
    FindBy(configs.Factions, &SectFactionConfig::id, "blackwater")->startPower = 10'000;
    auto& rival = *sect.Faction("blackwater") = {.id = "blackwater", .funds = 39, .power = 11'900};
    ResolveAiTurn(sect, configs);
    // Income is 320 a turn and growth costs 360. At first 39 + 320 = 359 is one short; then 359 +
    // 320 - 360 = 319 buys 100 power and reaches the capacity of 12,000. After that nothing more
    // is bought, and 639 stays.
    EXPECT_EQ(std::pair(rival.funds, rival.power), std::pair(359, 11'900));
    ResolveAiTurn(sect, configs);
    EXPECT_EQ(std::pair(rival.funds, rival.power), std::pair(319, 12'000));
    ResolveAiTurn(sect, configs);
    EXPECT_EQ(std::pair(rival.funds, rival.discipleCount), std::pair(639, 7));
}

TEST_F(SectManagement, FoundationRewardsPayOnceAndTheSalaryWeekly) {
    using namespace SectProgressionService;
    Give({"a", "b", "c"});
    const int tokens = state.fateTokens;
    EXPECT_THAT(Split(ClaimFoundationRewards(state, configs).message, "\n"),
                ElementsAre("个人基业奖励", StartsWith("开宗立派："), StartsWith("控制四处节点：")));
    EXPECT_EQ(state.fateTokens, tokens + 100);
    EXPECT_REFUSED(state, ClaimFoundationRewards(state, configs), "当前没有可领取的基业奖励。");

    // The week turns at Monday midnight in UTC+8. This Sunday moment is 23:00 there, still in the
    // week already paid, and 90 minutes later it is 00:30 on Monday.
    const Ticks sundayNight = *ParseUtc("2026-01-11T15:00:00Z");
    EXPECT_EQ(WeeklySalaryExpression(configs, 1), "essence:60|jade:2|token:100");
    EXPECT_THAT(ClaimWeeklySalary(state, configs, host.utc).message, StartsWith("领取第1档宗门俸禄："));
    EXPECT_REFUSED(state, ClaimWeeklySalary(state, configs, sundayNight), "本周宗门俸禄已经领取。");
    EXPECT_FALSE(HasAnyClaimablePersonalReward(sect, configs, sundayNight));
    SetBuildingLevel("hall", 5);
    EXPECT_THAT(ClaimWeeklySalary(state, configs, sundayNight + Minutes(90)).message, StartsWith("领取第2档"));
    // 100 from the foundation rewards, 100 from the first salary and 150 from the second tier.
    EXPECT_EQ(state.fateTokens, tokens + 350);
    EXPECT_EQ(CurrentSectTitle(sect, configs), "一方大宗");
    EXPECT_REFUSED(state, ClaimHumanRealmChapterReward(state, configs), "尚未完成人界宗门篇目标。");
}

TEST_F(SectManagement, TheTutorialAdvancesAndGuardsTheEndOfTurn) {
    namespace Guide = SectGuideService;
    EXPECT_EQ(Guide::Prompt(state), "宗旨：剑行天下。首回合已开启，请先建设一项宗门建筑。");
    for (const char* mark : {Guide::kBuilding, Guide::kRecruit, Guide::kMission, Guide::kEndTurn, Guide::kWorldOpened,
                             Guide::kFormation, Guide::kScout, Guide::kSupply, Guide::kTactic}) {
        Guide::Mark(state, mark);
    }
    // Marks alone do not pass the formation step: while seats are empty, the prompt keeps asking
    // for five members.
    EXPECT_EQ(Guide::Prompt(state), "天下探索：先将探索队编满5人。");
    FillFormation();
    Guide::Mark(state, Guide::kFormation);
    EXPECT_EQ(Guide::Prompt(state), "战术与补给已选：确认挑战并进入宗门战斗。");

    EXPECT_EQ(Guide::EndTurnGuard(sect, configs).text,
              "本回合仍有未处理事项：\n剩余宗令：6点　空闲事务槽：3个\n再次点击“结束回合”确认继续。");
    sect.sectBattleSession.active = true;
    EXPECT_FALSE(Guide::EndTurnGuard(sect, configs).requiresConfirmation);
}

// A sect played on without the tutorial's taps, as an older save or a long run of turns, is not told to do what it
// has long done: the first turn's steps are behind it once that turn has ended, and the world's once a battle is
// settled.
TEST_F(SectManagement, TheTutorialPassesOverWhatTheSectHasDoneWithoutIt) {
    namespace Guide = SectGuideService;
    sect.turnNumber = 2;
    EXPECT_EQ(Guide::Prompt(state), "首回合已完成。首次进入天下页后，可按提示编队并开始侦察。");
    Guide::Mark(state, Guide::kWorldOpened);
    EXPECT_EQ(Guide::Prompt(state), "天下探索：先将探索队编满5人。");
    sect.lastResolvedSectBattleId = "sect_battle_1";
    EXPECT_EQ(Guide::Prompt(state), "");
    // The turn number is looked at before the settled battle, so going back to turn 1 brings the
    // first prompt back.
    sect.turnNumber = 1;
    EXPECT_EQ(Guide::Prompt(state), "宗旨：剑行天下。首回合已开启，请先建设一项宗门建筑。");
}

}  // namespace
