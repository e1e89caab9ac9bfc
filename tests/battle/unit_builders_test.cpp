/*
 * Checks how battle units are made from small hand-written tables and what they are rated at. The
 * enemy tests follow an encounter from its line-up to its units, then through mode tuning and a
 * boss phase. The rating tests turn units into a power figure and scale a list toward a target.
 * The player tests start from a game state and look at attributes, techniques and story flags.
 * Scaled totals are allowed 1.5% around their target; most other numbers are exact.
 */
#include "battle/combat_power_rating_service.h"
#include "battle/enemy_tuning.h"
#include "battle_fixtures.h"
#include "growth/rules/technique_build_service.h"
#include "modes/trade_story/rules/narrative_influence_service.h"

using namespace AutoBattleEngine;

namespace {

// The profiles give only a role and a name suffix, and only day 3 has art, so elements and rows
// come from the fallbacks by position.
GameConfigs EnemyTables() {
    GameConfigs configs;
    configs.BattleProfiles = {{.unitType = "敌", .hitRate = 80, .spellPowerRate = 50}};
    for (const char* role : {"首领", "守卫", "输出", "治疗", "控制"})
        configs.EnemyProfiles.push_back({.role = role, .nameSuffix = role});
    configs.EnemyArtPools = {{.day = 3, .guardArt = "ox", .damageArt = "wolf", .healArt = "deer", .controlArt = "owl"}};
    configs.Encounters = {{.id = "wolf", .name = "狼"}};
    return configs;
}

/// Rated at 960: 100 of hit points, 500 of attack, 100 of defence, 60 of speed and 200 of spell power.
BattleUnitSnapshot PlainUnit() { return {.maxHp = 300, .attack = 100, .defense = 25, .speed = 30, .spellPower = 100}; }

std::string Column(const BattleUnits& units, std::string BattleUnitSnapshot::*field) {
    Lines values;
    for (const auto& unit : units) values.push_back(unit.*field);
    return Join(values, " ");
}

}  // namespace

TEST(EnemyUnits, TheDefaultLineUpGoesByDayAndDifficulty) {
    // Day 2 adds the healer to day 1, and 精英 a second 输出. A formation of blanks counts as none, an
    // id ending in _boss is enough for the boss line-up, and a written formation overrides isBoss.
    // In the last case the empty part drops out, then the limit of five cuts off f.
    const std::pair<EncounterConfig, const char*> cases[] = {
        {{.day = 1}, "守卫 输出 控制"},
        {{.formation = " | ", .day = 2}, "守卫 输出 治疗 控制"},
        {{.difficulty = "精英"}, "守卫 输出 输出 治疗 控制"},
        {{.id = "x_boss"}, "首领 守卫 输出 输出 治疗"},
        {{.formation = " a||b|c|d|e|f", .isBoss = 1}, "a b c d e"},
    };
    for (const auto& [encounter, lineUp] : cases) EXPECT_EQ(Join(ParseEnemyFormation(encounter), " "), lineUp);
}

TEST(EnemyUnits, TakeNamesArtElementsAndRowsFromTheirPosition) {
    const GameConfigs configs = EnemyTables();
    const EncounterConfig boss{
        .id = "king", .name = "王", .day = 3, .power = 5000, .hp = 300, .attack = 40, .isBoss = 1};
    const auto units = BuildEnemies(boss, configs);
    // Slot 2 is drawn with the art wolf, which is also an encounter's id, so it takes that
    // encounter's name 狼 in place of 王.
    EXPECT_EQ(Column(units, &BattleUnitSnapshot::name), "王 王·守卫 狼·输出 王·输出 王·治疗");
    // Art goes by slot and not by role: after the leader's own id come the guard, damage, heal and
    // control art, so the second 输出 gets deer and the healer owl.
    EXPECT_EQ(Column(units, &BattleUnitSnapshot::artId), "king ox wolf deer owl");
    EXPECT_EQ(Column(units, &BattleUnitSnapshot::element), "火 土 金 木 水");
    EXPECT_EQ(Column(units, &BattleUnitSnapshot::row), "前排 后排 后排 后排 前排");
    EXPECT_NEAR(TotalPower(units), 5000, 75);

    // The offset wraps over the five units: 7 mod 5 is 2, so the line-up begins at slot 2 and the
    // first two units move to the end.
    EXPECT_EQ(Column(BuildEnemies(boss, configs, 7), &BattleUnitSnapshot::enemyRole), "输出 输出 治疗 首领 守卫");
    // -2 reads as 4,294,967,294.
    EXPECT_EQ(BuildEnemies(boss, configs, -2)[0].enemyRole, "治疗");
}

TEST(EnemyUnits, ALoneEnemyThatAlreadyRatesAtItsPowerKeepsItsFormulaValues) {
    const EncounterConfig lone{.id = "lone",
                               .name = "独",
                               .formation = "守卫",
                               .day = 4,
                               .power = 1000,
                               .hp = 500,
                               .attack = 100,
                               .defense = 47};
    const auto unit = BuildEnemies(lone, EnemyTables()).at(0);
    EXPECT_EQ(std::tuple(unit.id, unit.name, unit.taunt), std::tuple("lone_0", "独", true));
    EXPECT_EQ(std::tuple(unit.hp, unit.attack, unit.defense, unit.speed, unit.spellPower),
              std::tuple(450, 90, 47, 23, 53));
    EXPECT_EQ(std::tuple(unit.hitRate, unit.spellResistance, unit.skillExpectedValue), std::tuple(82, 2, 24));
    // 450 / 3 + 90 * 5 + 47 * 4 + 23 * 2 + 53 * 2 is 940, the hit rate adds 41 and the other rated
    // fields 25. Six over the 1,000 asked for is within 1.5%, so scaling leaves the values above
    // alone.
    EXPECT_EQ(BattlePower(unit), 1006);
}

TEST(EnemyUnits, FellowLineUpsGrowWithTheEndlessFloor) {
    GameConfigs configs = EnemyTables();
    configs.Fellows = {{.id = "f", .hp = 100, .attack = 10}};
    configs.FellowRoles = {{.fellowId = "f", .role = "守御"}};
    const auto onFloor = [&](const char* id) {
        return BuildEnemies({.id = id, .formation = "f", .power = 900'000}, configs).at(0);
    };
    // The floor is the number before the final _0, and skill level and seal rank grow with it. The
    // unit keeps the fellow's own id instead of a numbered one, and 守御 becomes the enemy role 守卫.
    const auto first = onFloor("tower_endless_secret_1_0");
    EXPECT_EQ(std::tuple(first.id, first.enemyRole, first.skillLevel, first.daoSealType, first.daoSealRank),
              std::tuple("f", "守卫", 1, "玄甲印", 5));
    const auto tenth = onFloor("tower_endless_secret_10_0");
    EXPECT_EQ(std::pair(tenth.skillLevel, tenth.daoSealRank), std::pair(4, 20));
    // 守卫 is no fellow's id, so this is not a pure fellow line-up, and f comes out as 输出 despite
    // its 守御 entry.
    EXPECT_EQ(BuildEnemies({.id = "mixed", .formation = "f|守卫"}, configs)[0].enemyRole, "输出");
}

TEST(EnemyUnits, ModeTuningKeepsALargeUnitAtFullHealth) {
    const auto giant = Unit({.enemyRole = "输出", .maxHp = 100'000, .attack = 1100, .speed = 100, .hitRate = 50});
    BattleUnits units = {giant};
    ApplyEndlessEnemyTuning({.id = "tower_endless_secret_25_0"}, units);
    EXPECT_EQ(std::tuple(units[0].maxHp, units[0].hp, units[0].attack, units[0].speed, units[0].hitRate,
                         units[0].spellPenetration),
              std::tuple(88'000, 88'000, 1610, 108, 57, 7));

    units = {giant};
    ApplySecretRogueEnemyTuning(
        {.id = "tower_rogue_1",
         .battleMechanics = "ROGUE_ENEMY_HP_500; rogue_enemy_attack_50;rogue_enemy_speed_50;rogue_enemy_all_2"},
        units);
    // 500 percent on top would be 600,000, yet the hit points stop at 400,000, four times the
    // start. The tag in capitals still counts.
    EXPECT_EQ(std::tuple(units[0].hp, units[0].attack, units[0].speed, units[0].hitRate, units[0].targetMode,
                         units[0].spellPenetration),
              std::tuple(400'000, 1100, 150, 60, "enemy_all", 8));
}

TEST(EnemyUnits, TheSecondDaysBossShieldsItsGuardsAndArmsTheRest) {
    BattleUnits units = {Unit({.enemyRole = "守卫", .attack = 100, .defense = 100}),
                         Unit({.enemyRole = "输出", .attack = 100})};
    ApplyBossPhase({.day = 2, .isBoss = 1}, units);
    EXPECT_EQ(std::tuple(units[0].attack, units[0].defense, units[0].shield, units[1].attack, units[1].shield),
              std::tuple(100, 125, 100, 110, 0));
}

TEST(PowerRatings, NoStageOrFloorIsWeakerThanOneBeforeIt) {
    GameConfigs configs;
    configs.Encounters = {
        {.id = "enc_1", .power = 50, .hp = 9}, {.id = "enc_2", .power = 40, .hp = 12}, {.id = "enc_3", .power = 99}};
    // Floor 1 stands after floor 121 here, so the 12,000 it passes on shows that floors are
    // compared by number, not by place in the list. Its defence of 70 is not passed on: the
    // caller's 5 stays.
    configs.TowerFloors = {{.id = "tower_121", .floor = 121, .power = 8000},
                           {.id = "tower_001", .floor = 1, .power = 12'000, .defense = 70}};
    const auto stage = CombatPowerRatingService::Resolve(configs.Encounters[1], configs);
    EXPECT_EQ(std::pair(stage.rawPower, stage.hp), std::pair(50, 12));
    const auto floor = CombatPowerRatingService::Resolve({.id = "tower_121", .defense = 5}, configs);
    EXPECT_EQ(std::pair(floor.rawPower, floor.defense), std::pair(12'000, 5));
    EXPECT_EQ(CombatPowerRatingService::RecommendedPower(configs.TowerFloors[0], configs), 11'120);
    EXPECT_EQ(CombatPowerRatingService::RecommendedFromRawPower(100'000), 51'300);
}

TEST(PowerRatings, ScalingReachesTheTargetAndLeavesACloseListAlone) {
    BattleUnits units = {PlainUnit()};
    // One hit point marks whether scaling ran: it survives a call that changes nothing, while a
    // real scaling refills it. A gap of 14 to 1,014 is 1.4% and left alone; 16 to 1,016 is 1.6%
    // and scaled.
    units[0].hp = 1;
    units[0].hitRate = 80;
    units[0].spellHitRate = 60;
    ASSERT_EQ(TotalPower(units), 1000) << "spell accuracy is not rated";
    ScaleFormationToPower(units, 1014);
    EXPECT_EQ(units[0].hp, 1);
    auto justOutside = units;
    ScaleFormationToPower(justOutside, 1016);
    EXPECT_EQ(justOutside[0].hp, justOutside[0].maxHp);
    ScaleFormationToPower(units, 1030);
    EXPECT_NEAR(TotalPower(units), 1030, 15);
    ScaleFormationToPower(units, 50'000);
    EXPECT_NEAR(TotalPower(units), 50'000, 750);
    EXPECT_EQ(std::tuple(units[0].hp, units[0].hitRate, units[0].spellHitRate), std::tuple(units[0].maxHp, 100, 100));
    EXPECT_EQ(ScaleProb(30, 0.25f), 8);
}

TEST(PowerRatings, ScalingStepsAtMostFourfoldOrAQuarterAndStopsAfterEightPasses) {
    BattleUnits units = {PlainUnit()};
    units[0].shield = 300;
    units[0].skillExpectedValue = 2;
    ScaleFormationToPower(units, 1'000'000'000);
    // Four to the eighth is 65,536, still far short of the target; the shield stays within 60% of the hit points.
    const auto& unit = units[0];
    EXPECT_EQ(std::tuple(unit.maxHp, unit.hp, unit.attack, unit.defense, unit.speed, unit.spellPower, unit.shield,
                         unit.skillExpectedValue),
              std::tuple(19'660'800, 19'660'800, 6'553'600, 1'638'400, 1'966'080, 6'553'600, 11'796'480, 131'072));

    // 20,480 toward 5,000 takes a quarter first, then 5,000 / 5,125.
    BattleUnits strong = {{.attack = 4096}};
    // The quarter leaves 1,024 attack, and 1,024 * 5,000 / 5,125 is 999.02, which becomes 999.
    ScaleFormationToPower(strong, 5000);
    EXPECT_EQ(strong[0].attack, 999);
}

TEST(PowerRatings, FiveUnitsOfHalfABillionSumPastTheIntRangeAndStillScale) {
    const BattleUnitSnapshot strong{.attack = 100'000'000};
    ASSERT_EQ(BattlePower(strong), 500'000'000);
    BattleUnits five(5, strong);
    // The plain sum needs a type wider than int, while the two figures after it stop at the
    // largest int instead of wrapping to a negative number.
    EXPECT_EQ(SummedPower(five), 2'500'000'000);
    EXPECT_EQ(TotalPower(five), 2'147'483'647);
    EXPECT_EQ(ElementAdjustedPower(five, {}), 2'147'483'647);
    ScaleFormationToPower(five, 1'000'000'000);
    EXPECT_NEAR(TotalPower(five), 1'000'000'000, 15'000'000);
}

TEST(PowerRatings, FieldingTheAdvisedElementRaisesEffectivePower) {
    GameConfigs configs = EnemyTables();
    for (auto& profile : configs.EnemyProfiles) profile.element = "木";
    const EncounterConfig grove{.id = "grove", .power = 500};
    EXPECT_EQ(RecommendCounterElement(EnemyElements(grove, configs)), "金（克木）");
    // With one of each, 木 decides although 火 comes first. In the next line 无 is the most common,
    // and nothing is advised.
    EXPECT_EQ(RecommendCounterElement({"火", "木"}), "金（克木）");
    EXPECT_EQ(RecommendCounterElement({"无", "木", "无"}), "");

    GameState state;
    state.fellows = {{"f", true}};
    state.formation = {"f"};
    // 金 overcomes 木 and 木 overcomes 土, while 雷 lies outside that cycle. Only the fellow's element
    // changes between turns, so nothing else can move the verdict.
    for (const auto& [element, verdict] : {std::pair("金", "克制占优"), {"土", "被克制"}, {"雷", "均衡"}}) {
        configs.Fellows = {{.id = "f", .element = element, .hp = 300, .attack = 100}};
        EXPECT_EQ(EffectivePowerVerdict(FormationPower(state, configs), EffectiveFormationPower(state, configs, grove)),
                  verdict);
    }
    EXPECT_EQ(EffectivePowerVerdict(1000, 1030), "均衡");

    const BattleUnits metal = {{.element = "金", .maxHp = 300, .attack = 100, .defense = 10}};
    // 火 overcomes 金, so attack counts at 85% and hit points and defence at 80%: 425 + 80 + 32 is
    // 537, against 640 unadjusted.
    EXPECT_EQ(ElementAdjustedPower(metal, {{.element = "火"}}), 5 * 85 + 240 / 3 + 4 * 8);
}

TEST(PlayerUnit, IsBuiltFromItsAttributesTechniqueAndProfile) {
    GameConfigs configs;
    configs.Skills = {{.id = "skill_basic_sword", .name = "剑诀", .element = "金", .power = 50}};
    configs.BattleProfiles = {{.unitType = "主角", .hitRate = 90, .spellPowerRate = 150}};
    GameState state;
    state.attack = 100;
    state.insight = 8;
    state.soul = 15;
    state.meridian = 12;
    state.luck = 9;
    const auto unit = BuildPlayerSnapshot(state, configs);
    EXPECT_EQ(std::tuple(unit.id, unit.type, unit.skill, unit.element), std::tuple("player", "主角", "剑诀", "金"));
    // 100 tempered by 6%, a fifth of the technique, 3 of insight; then half the technique, 150%, and 20% of soul.
    EXPECT_EQ(std::pair(unit.attack, unit.spellPower), std::pair(119, 259));
    EXPECT_EQ(std::tuple(unit.hitRate, unit.spellPenetration, unit.physicalCritRate, unit.spellCritRate),
              std::tuple(103, 8, 14, 3));
}

TEST(PlayerUnit, AuxiliaryTechniquesCompoundAndTheMainOneGivesNoPassive) {
    GameConfigs configs;
    configs.Skills = {{.id = "metal", .element = "金", .power = 120}, {.id = "water", .element = "水", .power = 120}};
    GameState state;
    // The first slot is the main technique, so water gives no dodge from there. The two metal
    // entries each add a tenth to the running value, 1,000 to 1,100 to 1,210: a repeated technique
    // counts twice.
    state.equippedTechniques = {"water", "metal", "metal"};
    BattleUnitSnapshot unit{.attack = 1000};
    TechniqueBuildService::ApplyPassives(state, configs, unit);
    EXPECT_EQ(std::pair(unit.attack, unit.dodgeRate), std::pair(1210, 0));

    state.equippedTechniques = {"metal", "", "water"};
    state.techniqueProgress = {{.skillId = "water", .level = 80}};
    TechniqueBuildService::ApplyPassives(state, configs, unit);
    EXPECT_EQ(std::tuple(unit.dodgeRate, unit.spellResistance, unit.skillDamageBonusPercent), std::tuple(18, 3, 5));
}

TEST(PlayerUnit, EveryThreeDeedsOfAKindStrengthenItWithoutOverflow) {
    GameState state;
    state.flags = {"kind_a", "kind_b", "kind_c", "Kind_d", "wise_a", "wise_b"};
    // Thirty equal flags count thirty times, while Kind_d is missed because of its capital. Two
    // wise_ flags make no full three.
    state.flags.insert(state.flags.end(), 30, "bold_x");
    BattleUnitSnapshot unit{.maxHp = 1000, .hp = 400, .attack = 100'000'000, .speed = 100, .spellPower = 2'000'000'000};
    NarrativeInfluenceService::Apply(state, unit);
    // The three kind_ flags add 2% to the maximum of 1,000, and the current 400 is filled up to
    // it. 100,000,000 * 112 no longer fits an int, so a percentage worked out in int would
    // overflow; the spell power stops at the int limit.
    EXPECT_EQ(std::tuple(unit.hp, unit.attack, unit.speed, unit.spellPower),
              std::tuple(1020, 112'000'000, 100, 2'147'483'647));
    EXPECT_EQ(NarrativeInfluenceService::Summary(state), "慈心 3 · 勇决 30 · 智识 2（每3枚同类道印强化主角）");
}
