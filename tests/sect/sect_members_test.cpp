/*
 * Checks the people of the sect: how candidates are drawn, how power is rated under wear, how
 * disciples train, lose heart or leave, and how formations march and recover. The fixture adds one
 * disciple, and its helpers act on that disciple or on the current formation. The combat power
 * tests without the fixture work on bare unit snapshots. In the others the turn number often
 * decides the result, so tests either set it directly through LiveThrough or play whole turns with
 * NextTurn.
 */
#include "battle/ally_units.h"
#include "battle/unit_power.h"
#include "sect/rules/sect_disciple_autonomy_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/sect_fixture.h"
#include "sect/world/sect_battle_health.h"
#include "sect/world/sect_combat_power_service.h"

using namespace SectService;
namespace Autonomy = SectDiscipleAutonomyService;
namespace Training = SectTrainingService;

namespace {

struct SectMembers : SectTest {
    SectMembers() {
        DrawMap("node_home-a a-b b-c");
        SetStocks(100'000);
    }

    Outcome Train(std::string_view plan) { return Training::Start(state, gameConfigs, configs, id, plan); }
    Outcome March(std::string_view nodeId) { return MoveOrClaim(state, gameConfigs, configs, nodeId); }
    Outcome Seat(int seat) { return SetExpeditionMember(state, gameConfigs, configs, seat, kDisciple, id); }

    // Runs only the disciples' own pass for the given turn, without income, training or the other
    // steps, so a test can jump between turns. The turn number stays changed afterwards.
    SectReport LiveThrough(int turn) {
        sect.turnNumber = turn;
        SectReport report;
        Autonomy::ResolveTurn(sect, configs, report);
        return report;
    }

    // Initialised after the base classes but before the constructor's body, so the disciple joins
    // a complete game and is there before the map is drawn and the stocks are set.
    const std::string id = AddDisciple();
};

TEST_F(SectMembers, ACandidateTakesItsDrawsInOrder) {
    configs.Names = {{"林", "一", "木", "勤勉"}, {"沈", "二", "水", "谨慎"}, {"陆", "三", "火", "急躁"}};
    for (int round = 0; round < 50; ++round) {
        // Starts from the generator state that GenerateDisciple is about to use, so the draws
        // below repeat its own one by one. Their order is the thing tested: moving a draw here, or
        // adding one in the service, shifts all that follow.
        SectState dice{.rngState = sect.rngState};
        const SectDiscipleState candidate = GenerateDisciple(sect, configs);
        const int roll = NextInt(dice, 100);
        // Each bound passed adds one step: a roll of 90 passes 55 and 85, so quality is 2 and
        // aptitude runs from 52 + 18 = 70 to 82.
        const int quality = (roll >= 55) + (roll >= 85) + (roll >= 97);
        const auto& family = configs.Names[NextInt(dice, 3)];
        // The given name has a draw of its own, so it may come from another row than the surname.
        EXPECT_EQ(candidate.name, family.surname + configs.Names[NextInt(dice, 3)].given);
        EXPECT_EQ(candidate.aptitude, 52 + 9 * quality + NextInt(dice, 13));
        EXPECT_EQ(candidate.id, fmt::format("candidate_1_{}", NextInt(dice, 99999)));
        EXPECT_EQ(candidate.loyalty, 68 + NextInt(dice, 18));
        EXPECT_EQ(Has(candidate.statusEffects, "中毒·宗门战力降低"), NextInt(dice, 100) <= 11);
    }
}

TEST_F(SectMembers, WearLowersADisciplesPower) {
    auto& disciple = Disciple(id) = {.id = id, .quality = "良才", .level = 3, .aptitude = 70, .potential = 2};
    RecalculateDisciple(disciple);
    EXPECT_EQ(disciple.power, 1636);
    const auto power = [&] { return Member(state, gameConfigs, configs, kDisciple, id)->power; };
    // A round figure replaces the computed power, so that the path's 5 percent gives 2100 and the
    // wear can be read as a plain percentage of it.
    disciple.power = 2000;
    disciple.pathMarks = {"guardian"};
    disciple.fatigue = 30;
    EXPECT_EQ(power(), 2100 * 90 / 100);
    // Wear from the sect's condition record and a status effect on the disciple both reach the
    // same rating.
    EnsureCondition(sect, kDisciple, id) = {kDisciple, id, 90, 1};
    disciple.statusEffects = {"中毒"};
    EXPECT_EQ(power(), 2100 * 36 / 100);
}

TEST(SectCombatPower, RatesAUnitInSixtyFourBitsWithinTheIntRange) {
    using SectCombatPowerService::SnapshotPower;
    const BattleUnitSnapshot ordinary{.maxHp = 3000,
                                      .attack = 200,
                                      .defense = 50,
                                      .speed = 100,
                                      .spellPower = -5,
                                      .shield = 30,
                                      .hitRate = 80,
                                      .dodgeRate = 11,
                                      .comboRate = -40,
                                      .skillExpectedValue = 40,
                                      .mechanicExpectedValue = 20,
                                      .artifactValue = 10};
    // The rates add up to 80 + 11 = 91 and count half, 45 in whole numbers. The negative combo
    // rate and spell power add nothing and take nothing away.
    EXPECT_EQ(SnapshotPower(ordinary), 1000 + 1000 + 200 + 200 + 10 + 30 + 40 + 20 + 91 / 2);
    EXPECT_EQ(SnapshotPower(ordinary), AutoBattleEngine::BattlePower(ordinary));

    const struct {
        BattleUnitSnapshot unit;
        int power;
    } extremes[] = {
        {{}, 1},
        {{.attack = 500'000'000}, INT_MAX},
        {{.maxHp = INT_MAX, .attack = INT_MAX, .defense = INT_MAX, .speed = INT_MAX, .spellPower = INT_MAX}, INT_MAX},
        {{.maxHp = INT_MIN, .attack = INT_MIN, .defense = INT_MIN, .speed = INT_MIN, .shield = INT_MAX}, 1},
        {{.attack = 429'496'729}, 2'147'483'645},
    };
    // Attack counts five times: 429,496,729 gives 2,147,483,645, which still fits, while
    // 500,000,000 gives 2,500,000,000 and is held at INT_MAX. In 32 bits that second sum wraps to
    // -1,794,967,296, which the battle's rating then lifts to 1.
    for (const auto& [unit, power] : extremes) EXPECT_EQ(SnapshotPower(unit), power) << unit.attack;
    // The battle's own rating keeps its 32-bit sum, which wraps.
    EXPECT_EQ(AutoBattleEngine::BattlePower(extremes[1].unit), 1);
    // The total is held at the limit as well. An empty team is worth 0, although a single unit
    // never rates below 1.
    EXPECT_EQ(SectCombatPowerService::TotalSnapshotPower({extremes[1].unit, extremes[1].unit}), INT_MAX);
    EXPECT_EQ(SectCombatPowerService::TotalSnapshotPower({}), 0);
}

TEST(SectCombatPower, AConditionWeakensStatsButLeavesRatesAndShields) {
    const BattleUnitSnapshot fresh{.maxHp = 1000,
                                   .hp = 900,
                                   .attack = 200,
                                   .defense = 40,
                                   .speed = 101,
                                   .spellPower = 0,
                                   .shield = 300,
                                   .hitRate = 90,
                                   .skillExpectedValue = 50,
                                   .mechanicExpectedValue = 1};
    auto unit = fresh;
    SectCombatPowerService::ApplyCondition(unit, 65);
    // Health is cut to the new maximum, not scaled: 65 percent of 900 would be 585, but 650
    // remains. Speed 101 drops its fraction to 65, and a spell power of 0 is lifted to the floor
    // of 1.
    EXPECT_EQ(std::tuple(unit.maxHp, unit.hp, unit.attack, unit.defense, unit.speed, unit.spellPower),
              std::tuple(650, 650, 130, 26, 65, 1));
    // The expected values have no such floor, so 1 falls to 0.
    EXPECT_EQ(std::tuple(unit.skillExpectedValue, unit.mechanicExpectedValue, unit.shield, unit.hitRate),
              std::tuple(32, 0, 300, 90));
    unit = fresh;
    SectCombatPowerService::ApplyCondition(unit, 100);
    EXPECT_EQ(std::tuple(unit.maxHp, unit.hp, unit.attack), std::tuple(1000, 900, 200));
    // A negative percentage still leaves a unit with 1 in each weakened stat, so it can take the
    // field.
    SectCombatPowerService::ApplyCondition(unit, -20);
    EXPECT_EQ(std::tuple(unit.maxHp, unit.hp, unit.attack, unit.defense), std::tuple(1, 1, 1, 1));
}

TEST_F(SectMembers, TheLeaderIsRatedByItsOwnUnitAtTheShareItsWearLeaves) {
    using SectMemberKind::kPlayer;
    namespace Power = SectCombatPowerService;
    state.realmIndex = 1;
    state.realmStage = 2;
    state.playerName = "";
    // Rates anew at each call, so a change to the leader's condition shows in the next result.
    const auto rate = [&] { return *Power::Rate(state, gameConfigs, configs, kPlayer, kPlayer); };
    const auto own = AutoBattleEngine::BuildFormationSnapshots(state, gameConfigs, {kPlayer}, {}, kSectFrontRow);
    ASSERT_EQ(Count(own), 1);
    auto weakened = own.front();
    Power::ApplyCondition(weakened, 65);
    // Guards the comparison further down: were the two ratings equal, the test could not tell a
    // weakened unit from a fresh one.
    ASSERT_LT(Power::SnapshotPower(weakened), Power::SnapshotPower(own.front()));

    const auto fresh = rate();
    EXPECT_EQ(std::tuple(fresh.name, fresh.role, fresh.trait, fresh.level, fresh.foundationPower),
              std::tuple("无名", "宗主", "统御", 12, 320 + 6 * 28));
    EXPECT_EQ(std::tuple(fresh.conditionPercent, fresh.rawPersonalPower, fresh.effectivePower),
              std::tuple(100, Power::SnapshotPower(own.front()), Power::SnapshotPower(own.front())));

    EnsureCondition(sect, kPlayer, kPlayer) = {kPlayer, kPlayer, 0, 2};
    const auto injured = rate();
    // The effective power is that of the weakened unit, not 65 percent of the raw power. The two
    // differ because shield and rates keep their full value.
    EXPECT_EQ(std::tuple(injured.injured, injured.conditionPercent, injured.rawPersonalPower, injured.effectivePower),
              std::tuple(true, 65, fresh.rawPersonalPower, Power::SnapshotPower(weakened)));
    // Fatigue beyond 100 is read as 100.
    EnsureCondition(sect, kPlayer, kPlayer) = {kPlayer, kPlayer, 130, 2};
    EXPECT_EQ(std::pair(rate().fatigue, rate().conditionPercent), std::pair(100, 43));
}

TEST(SectCombatPower, NamesRanksAndEnemyFloors) {
    using namespace SectCombatPowerService;
    for (const auto& [level, role] : {std::pair{1, "外门弟子"},
                                      {10, "内门弟子"},
                                      {29, "真传弟子"},
                                      {30, "执事"},
                                      {39, "执事"},
                                      {40, "长老候选"},
                                      {95, "长老候选"}}) {
        EXPECT_EQ(DiscipleRole(level), role) << level;
    }
    // Each named post is worth 1500. The empty piece between two bars is not counted, giving 2 ×
    // 1500 = 3000, yet an empty formation still rates as one post.
    for (const auto& [formation, power] :
         {std::pair{"", 1500}, {"首领|守卫|输出|治疗|控制", 7500}, {"守卫||输出", 3000}}) {
        EXPECT_EQ(MinimumEnemyFormationPower(formation), power) << formation;
    }
}

TEST_F(SectMembers, PlansRoundTheirExperienceUp) {
    const auto exp = [&](std::string_view plan) {
        return Training::Plan(state, gameConfigs, configs, &Disciple(id), plan).exp;
    };
    Disciple(id).trait = "勤勉";
    EXPECT_EQ(std::pair(exp("other"), exp("trial")), std::pair(132, 291));
    Disciple(id).trait = "";
    Disciple(id).aptitude = 0;
    EXPECT_EQ(std::pair(exp("specialty"), exp("trial")), std::pair(145, 221));
    // One short of the 14 materials needed, while funds and supplies remain ample.
    sect.materials = 13;
    EXPECT_REFUSED(state, Train("trial"), "试炼需要灵资98、灵粮67、灵材14。");
}

TEST_F(SectMembers, TrainingStopsAtLevelTenUntilAPathIsChosen) {
    ASSERT_TRUE(Train("specialty"));
    EXPECT_REFUSED(state, Train("lecture"), "弟子1当前不可修行：修行中。");
    NextTurn();
    EXPECT_THAT(NextTurn(), HasSubstr("弟子1 · 完成专修：经验+174，1→2级，战力+29，专长提升"));
    // The turn limit makes a disciple that stops growing fail the checks below instead of looping
    // forever.
    for (int turn = 0; turn < 80 && Disciple(id).level < 10; ++turn) {
        Train("lecture");
        NextTurn();
    }
    auto& disciple = Disciple(id);
    EXPECT_THAT(Training::GrantExperience(disciple, configs, 5000, "奇遇"), EndsWith("；待选道途，经验暂存"));
    // Of the 5000 only 732 is kept, which is just what carries the disciple from level 10 to 12
    // once a path is chosen.
    EXPECT_EQ(std::pair(disciple.level, disciple.exp), std::pair(10, 352 + 380));
    EXPECT_REFUSED(state, Train("lecture"), "弟子1需要先完成阶段突破并选择道途。");

    // "无平常" hashes to 25,836,549, a multiple of 3 whose seventh part is odd.
    EXPECT_THAT(Training::PathOffers(disciple), ElementsAre("guardian", "steward"));
    EXPECT_REFUSED(state, Training::ChoosePath(sect, configs, id, "walker"), "该道途不在本次突破选择中。");
    EXPECT_THAT(Training::ChoosePath(sect, configs, id, "steward").message, HasSubstr("10→12级"));
    EXPECT_EQ(Training::AssignmentBonus(sect, kDisciple, id, "木|平常"), 5 + 2);
}

TEST_F(SectMembers, DutiesAndBattlesTeachOnceATurn) {
    ASSERT_TRUE(Seat(1));
    SectReport report;
    // The second round falls in the same turn and must add nothing: neither experience nor another
    // line in the report.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Training::ResolveDutyGrowth(sect, configs, report);
        Training::GrantBattleExperience(sect, configs, {"player:player", "disciple:" + id}, true);
    }
    EXPECT_EQ(Disciple(id).exp, 20 + 60);
    EXPECT_THAT(report, ElementsAre(StartsWith("随职修行：1名弟子")));
}

TEST_F(SectMembers, ADisloyalDiscipleWarnsAndLeavesThreeTurnsLater) {
    Disciple(id).loyalty = 25;
    EXPECT_THAT(LiveThrough(5), ElementsAre(StartsWith("门人近况：弟子1忠诚低落")));
    EXPECT_THAT(LiveThrough(7), IsEmpty());
    EXPECT_THAT(Autonomy::RecentStatus(sect, Disciple(id)), EndsWith("最早1回合后可能离宗"));
    // The warning came in turn 5 and three turns have passed. In turn 7 the status still counted
    // one turn to go.
    EXPECT_THAT(LiveThrough(8), ElementsAre("门人近况：弟子1长期低忠诚且去意未获回应，今日离宗。"));
    EXPECT_THAT(sect.disciples, IsEmpty());
    EXPECT_THAT(LiveThrough(9), IsEmpty());
}

TEST_F(SectMembers, CareKeepsADiscipleAndALeaveKeepsItIdle) {
    EXPECT_REFUSED(state, Autonomy::Care(sect, id, "talk"), "该弟子没有去意，无需挽留。");
    Disciple(id).loyalty = 5;
    LiveThrough(1);
    sect.funds = 99;
    EXPECT_REFUSED(state, Autonomy::Care(sect, id, "gift"), "赏赐需要灵资100。");
    EXPECT_EQ(Autonomy::Care(sect, id, "leave").message, "弟子1获准休养2回合，打消去意。当前忠诚35。");
    EXPECT_REFUSED(state, Seat(1), "该弟子正在休假，暂时不能上阵。");
    // The leave was granted in turn 1 for two turns, so turn 3 is the first in which the disciple
    // may be seated.
    sect.turnNumber = 3;
    EXPECT_TRUE(Seat(1));
}

TEST_F(SectMembers, TwoLifeEventsATurnGoRoundTheDisciples) {
    AddDisciple();
    AddDisciple();
    // Two events is the limit for a turn, so the first disciple goes without and has its event in
    // turn 8. Asking again within turn 7 brings nothing.
    EXPECT_THAT(LiveThrough(7), ElementsAre(StartsWith("门人近况：弟子2"), StartsWith("门人近况：弟子3")));
    EXPECT_THAT(LiveThrough(7), IsEmpty());
    EXPECT_THAT(LiveThrough(8), ElementsAre(StartsWith("门人近况：弟子1")));
}

TEST_F(SectMembers, TheSelectionAndTheSeatsAreRepaired) {
    FieldFellows(1, 10);
    // One member already seated in the first formation, one disciple that does not exist and one
    // valid one: only the last may keep its seat.
    sect.formations[2].members = {sect.formations[0].members[1], {kDisciple, "gone"}, {kDisciple, id}};
    ASSERT_TRUE(SelectMember(state, gameConfigs, configs, "player", "player"));
    EXPECT_EQ(SelectedMember(state, gameConfigs, configs)->kind, "fellow");
    EXPECT_THAT(SeatKeys(sect.formations[2].members), ElementsAre("disciple:" + id));
    EXPECT_EQ(CycleSelectedMember(state, gameConfigs, configs, -1)->id, id);
    EXPECT_REFUSED(state, Seat(1), "弟子1已经在其他编队上阵，请先从原编队移除。");
}

TEST_F(SectMembers, AFormationMarchesReorganisesAndRetreats) {
    Give({"a", "b"});
    EXPECT_REFUSED(state, March("a"), "编队需满5人且成员状态正常，当前可行动1/5。");
    EXPECT_EQ(FormationUnavailableReason(state, gameConfigs, configs, 0), "编队不足5人（当前1人）");
    FillFormation();
    auto& wounded = Disciple(sect.formations[0].members[1].memberId);
    wounded.injured = true;
    wounded.injuryTurns = 1;
    EXPECT_REFUSED(state, March("b"), "编队需满5人且成员状态正常，当前可行动4/5。");
    wounded.injured = false;
    wounded.injuryTurns = 0;
    EXPECT_REFUSED(state, March("c"), "该节点需要先通过宗门挑战，不能直接占领。");
    // Exactly what the march to b costs, so the stock ends at 0.
    sect.supplies = 90;
    EXPECT_THAT(March("b").message, StartsWith("编队已沿补给线移动至b，途经1处己方疆域。"));
    EXPECT_EQ(std::tuple(sect.actionPoints, sect.supplies, Node("b").scouted), std::tuple(5, 0, true));
    sect.supplies = 80;

    // Away from home a new member does not join at once but arrives next turn, and until then the
    // formation cannot march.
    EXPECT_EQ(Seat(4).message, "弟子1已列入远程整编，将在第2回合抵达。");
    EXPECT_TRUE(ToggleFirstSlotRow(sect, configs));
    EXPECT_EQ(sect.supplies, 0);
    EXPECT_EQ(MemberLocation(sect, configs, kDisciple, id), "调往b · 下回合抵达");
    EXPECT_REFUSED(state, March("a"), "当前编队正在远程整编，下回合完成前不能行军。");
    // Losing a cuts the line between home and b. The change is put off, not dropped, and completes
    // once a is held again.
    Give({"a"}, "neutral");
    EXPECT_THAT(NextTurn(), HasSubstr("主编队远程整编因补给线中断而延迟"));
    Give({"a"});
    EXPECT_THAT(NextTurn(), HasSubstr("主编队远程整编完成，新成员已抵达b"));
    EXPECT_EQ(sect.expeditionMembers[4].memberId, id);
    EXPECT_EQ(sect.formations[0].firstSlotBattleRow, "后排");

    Give({"b"}, "neutral");
    const std::string report = NextTurn();
    // Both lines stand in one report: the retreat begins and also ends within a single NextTurn.
    EXPECT_THAT(report, HasSubstr("主编队因b失守开始败退，下回合抵达a"));
    EXPECT_THAT(report, HasSubstr("主编队已败退至a"));
    EXPECT_EQ(sect.expeditionNodeId, "a");
    EXPECT_EQ(Condition(sect, kDisciple, id)->fatigue, 12);
}

TEST_F(SectMembers, BattleWearFollowsHealthAndHealsAtRest) {
    FillFormation();
    const auto keys = SeatKeys(sect.expeditionMembers);
    AutoBattleResult result;
    for (const int hp : {1, 0, 500}) {
        // The number of results so far picks the next seat, so the three health values go to seats
        // 0, 1 and 2 in turn. The last two seats get no result.
        const auto& seat = sect.expeditionMembers[result.finalAllies.size()];
        result.finalAllies.push_back({.id = seat.memberId, .type = hp == 1 ? "人" : "弟子", .maxHp = 1000, .hp = hp});
    }
    SectBattleHealth::Apply(sect, keys, SectBattleHealth::Capture(keys, result), false);
    const auto wear = [&] {
        std::vector<std::string> lines;
        for (const auto& each : sect.combatConditions)
            lines.push_back(fmt::format("{}/{}", each.fatigue, each.injuryTurns));
        return lines;
    };
    SectBattleHealth::Recover(sect);
    EXPECT_THAT(wear(), ElementsAre("21/1", "22/2", "17/0", "12/0", "12/0"));
    // The longest injury decides, here the 2 turns of the fallen member.
    EXPECT_EQ(FormationUnavailableSummary(state, gameConfigs, configs, 0), "编队需养伤 2 回合");
    ++sect.turnNumber;
    Node("node_home").recoveryBonusPercent = 25;
    SectBattleHealth::Recover(sect);
    // Each fatigue falls by 14, so 21, 22 and 17 become 7, 8 and 3. The two members at 12 are
    // fully rested, and their records are removed from the list.
    EXPECT_THAT(wear(), ElementsAre("7/0", "8/0", "3/0"));
}

}  // namespace
