/*
 * Checks the extra rules that main-stage, weekly-guard and tower battles lay over an ordinary
 * fight. Some tests put units in an Arena and call the round hooks by hand, so that no ordinary
 * turn disturbs the numbers; others run a whole fight through Fight or Resolve. The proof is
 * mostly the action log, where a line gives round, actor>target, skill, amount and the target's
 * hit points afterwards, and 400+80 means 400 dealt and 80 taken by a shield. Arena's third
 * argument is the round it starts in, so a test that starts at 0 calls BeginRound before the hook.
 */
#include "battle/mainline_battle_mechanic_service.h"
#include "battle/tower_battle_mechanic_service.h"
#include "battle_fixtures.h"

using namespace AutoBattleEngine;
namespace Mainline = MainlineBattleMechanicService;
namespace Tower = TowerBattleMechanicService;

namespace {

// The default id lies below the floors that add a strike of their own every round, so such lines
// stay out of the logs of tests that use it.
EncounterConfig Floor(const char* mechanics, const char* id = "tower_050") {
    return {.id = id, .name = "塔", .towerMechanics = mechanics};
}

}  // namespace

// The limits are strict. Against an enemy power of 300, 240 is exactly 80% and gives tier 0, while
// 239 gives tier 1; 200 is two thirds and still tier 1, while 199 gives tier 2. The guard begins
// below 60%, so 180 misses it and 179 gets it.
TEST(MainlineMechanics, ThePowerGapSetsTheTierAndTheGuard) {
    const struct {
        // The "ENC_1" row shows that capitals in the stage id make no difference, and the
        // "market_1" row that the guard also works on a stage that hands out no tier.
        const char* id;
        int power, tier, interval;
        bool guarded;
    } cases[] = {{"enc_1", 240, 0, 4, false},  {"enc_1", 239, 1, 3, false}, {"enc_1", 200, 1, 3, false},
                 {"ENC_1", 199, 2, 2, false},  {"enc_1", 180, 2, 2, false}, {"enc_1", 179, 2, 2, true},
                 {"market_1", 179, 0, 4, true}};
    // Both sides stand at 1 hit point while the expected power follows maxHp, so wounds must not
    // count towards the gap.
    for (const auto& c : cases) {
        // The threshold of 50 counts as 60, of an enemy power of 300.
        Arena arena({{.maxHp = c.power * 3, .hp = 1}}, {{.maxHp = 900, .hp = 1, .skillInterval = 4}}, 0,
                    {.id = c.id, .battleMechanics = "power_guard_x; POWER_GUARD_50"});
        // The first token has no number and must be passed over without hiding the valid one
        // behind it, which is matched in spite of its capitals.
        Mainline::ApplyMonsterPowerSkills(arena.battle);
        Mainline::ApplyPowerGapGuard(arena.battle);
        const auto& enemy = arena.Enemy();
        // The skill interval drops by one for each tier, from 4 to 3 to 2, so a stronger gap also
        // means more frequent casting.
        EXPECT_EQ(std::tuple(enemy.powerPressureTier, enemy.skillInterval, enemy.poisonCannotKill),
                  std::tuple(c.tier, c.interval, c.guarded))
            << c.id << " " << c.power;
    }
}

TEST(MainlineMechanics, TierOneRollsEveryFourthRoundForAHeavyOrASingleStrike) {
    // 416 against 590 is below 80% but not below two thirds.
    Arena arena({Unit({.id = "a", .maxHp = 1100})}, {Unit({.id = "e", .maxHp = 900, .attack = 40, .spellPower = 20})},
                0, {.id = "enc_1"});
    Mainline::ApplyMonsterPowerSkills(arena.battle);
    ASSERT_EQ(arena.Enemy().powerPressureTier, 1);
    // The arena starts at round 0, so BeginRound makes the first pass round 1. Twenty-eight rounds
    // hold seven multiples of 4, in which both kinds of strike have to turn up at least once.
    for (int round = 1; round <= 28; ++round) {
        arena.battle.BeginRound();
        Mainline::OnEnemyRoundStart(arena.battle);
    }
    const Lines skills = Script(arena.battle.result, "强敌技");
    // std::stoi reads the leading digits and stops at the space, so it yields the round of the
    // line.
    for (const auto& line : skills) EXPECT_EQ(std::stoi(line) % 4, 0) << line;
    // The heavy strike: 20 × 150% + 40 × 3/4; the single strike: 40 + 2 × 20, below 12% of 1100.
    EXPECT_THAT(skills, testing::Contains(testing::HasSubstr(" e>a 强敌技·破阵重击 60 hp")));
    EXPECT_THAT(skills, testing::Contains(testing::HasSubstr(" e>a 强敌技·蚀命咒（最大气血12%） 80 hp")));
}

// The percentage in a strike's name is a ceiling on its damage. Here 8% of 100000 is 8000 and 12%
// is 12000, both under the might of 30000, so the share is what lands; in the test above the might
// of 80 was the lower figure and landed whole.
TEST(MainlineMechanics, AStrongCasterTakesTheStrikesShareOfMaximumHitPoints) {
    // Far below two thirds of the enemy, whose might of 30000 is more than either share of 100000 hit points.
    Arena arena({Unit({.id = "a", .maxHp = 100'000})}, {Unit({.id = "e", .maxHp = 900, .attack = 30'000})}, 0,
                {.id = "enc_1"});
    Mainline::ApplyMonsterPowerSkills(arena.battle);
    ASSERT_EQ(arena.Enemy().powerPressureTier, 2);
    for (int round = 1; round <= 30; ++round) {
        arena.battle.BeginRound();
        Mainline::OnEnemyRoundStart(arena.battle);
        // Refilling after the hook lets each round start from 100000, so a single strike on its
        // own leaves 88000. Without it the earlier blows would add up and shift the expected
        // ending.
        arena.Ally().hp = arena.Ally().maxHp;
    }
    const Lines skills = Script(arena.battle.result, "强敌技");
    EXPECT_EQ(skills.at(0), "1 e>a 强敌技·镇域天威（最大气血8%） 8000 hp92000");
    EXPECT_THAT(skills, testing::Contains(testing::EndsWith(" e>a 强敌技·蚀命咒（最大气血12%） 12000 hp88000")));
}

TEST(MainlineMechanics, EachTierStrikesInItsRoundsAtItsOdds) {
    const struct {
        int allyHp, tier, period, singlePercent, mainPercent;
        const char* mainSkill;
    } cases[] = {{600, 1, 4, 20, 45, "破阵重击"}, {450, 2, 3, 25, 50, "境界震荡"}};
    for (const auto& c : cases) {
        // Against 350: 250 is below 80%, 200 below two thirds. No strike does more than 1.
        Arena arena({Unit({.id = "a", .maxHp = c.allyHp})}, {Unit({.id = "e", .maxHp = 900})}, 0, {.id = "enc_1"});
        Mainline::ApplyMonsterPowerSkills(arena.battle);
        ASSERT_EQ(arena.Enemy().powerPressureTier, c.tier);
        // 1200 is a multiple of both periods and gives 300 tries in tier 1 and 400 in tier 2.
        // Nobody heals the victim, so it has to outlast them: at the listed odds about 195 strikes
        // of 1 meet 600 hit points, and about 300 meet 450.
        constexpr int kRounds = 1200;
        for (int round = 1; round <= kRounds; ++round) {
            arena.battle.BeginRound();
            Mainline::OnEnemyRoundStart(arena.battle);
        }
        int singles = 0, mains = 0;
        for (const auto& line : Script(arena.battle.result, "强敌技")) {
            // The opening strike carries the same 强敌技 mark but belongs to round 1 alone. It has to
            // be skipped before the check for multiples, which round 1 would fail.
            if (Contains(line, "镇域天威")) {
                EXPECT_EQ(std::stoi(line), 1);
                continue;
            }
            EXPECT_EQ(std::stoi(line) % c.period, 0) << line;
            singles += Contains(line, "蚀命咒");
            mains += Contains(line, c.mainSkill);
        }
        const int eligible = kRounds / c.period;
        // The margin is in percentage points. In tier 1, 20% of 300 tries is 60 single strikes,
        // and 42 to 78 are accepted.
        EXPECT_NEAR(100.0 * singles / eligible, c.singlePercent, 6) << c.tier;
        EXPECT_NEAR(100.0 * mains / eligible, c.mainPercent, 6) << c.tier;
    }
}

TEST(MainlineMechanics, EachStrikeChoosesItsVictimAndMeetsItsShareOfSpellResistance) {
    for (const int tier : {1, 2}) {
        Arena arena({Unit({.id = "a", .maxHp = 2000, .spellResistance = 40}),
                     Unit({.id = "b", .maxHp = 1000, .hp = 400, .spellResistance = 40})},
                    {Unit({.id = "e", .maxHp = 900, .attack = 40, .spellPower = 20})}, 0, {.id = "enc_1"});
        // The tier is written straight into the unit, so the strikes are tested without any power
        // gap being measured.
        arena.Enemy().powerPressureTier = tier;
        for (int round = 1; round <= 60; ++round) {
            arena.battle.BeginRound();
            Mainline::OnEnemyRoundStart(arena.battle);
            // Restoring both allies after the hook keeps b the wounded one, and makes the
            // remaining hit points in the expected lines the same in whichever round a strike
            // comes.
            arena.Ally(0).hp = 2000;
            arena.Ally(1).hp = 400;
        }
        const Lines skills = Script(arena.battle.result, "强敌技");
        // The single strike falls on the largest, and no resistance softens it.
        EXPECT_THAT(skills, testing::Contains(testing::EndsWith(" e>a 强敌技·蚀命咒（最大气血12%） 80 hp1920")));
        // A third of 40 takes 13 off the 60, so b goes from 400 to 353. In the sweep a quarter
        // takes 10 off the 25, leaving 15 for each ally.
        if (tier == 1) {
            // The heavy strike falls on the most wounded: 60, less a third of its resistance.
            EXPECT_THAT(skills, testing::Contains(testing::EndsWith(" e>b 强敌技·破阵重击 47 hp353")));
            EXPECT_THAT(skills, testing::Not(testing::Contains(testing::HasSubstr(" e>a 强敌技·破阵重击"))));
        } else {
            // The sweep strikes everyone for 13 + 12, less a quarter of the resistance.
            EXPECT_THAT(skills, testing::Contains(testing::EndsWith(" e>a 强敌技·境界震荡 15 hp1985")));
            EXPECT_THAT(skills, testing::Contains(testing::EndsWith(" e>b 强敌技·境界震荡 15 hp385")));
        }
    }
}

// The first enemy ends at 0.2 because it is a boss, although the token alone gives 0.5, as its
// neighbour without a role shows.
TEST(MainlineMechanics, BossesAndResistTokensLowerPoisonDamage) {
    BattleUnits enemies = {{.enemyRole = "首领"}, {}};
    Mainline::ApplyEnemyTraits({.battleMechanics = "poison_resist_50"}, enemies);
    EXPECT_EQ(std::pair(enemies[0].poisonDamageTakenScale, enemies[1].poisonDamageTakenScale), std::pair(0.2f, 0.5f));
    // The same units go through a second time. A resistance of 95 would leave 0.05, but the
    // expected scale stops at 0.1.
    Mainline::ApplyEnemyTraits({.difficulty = "精英", .battleMechanics = "poison_resist_95"}, enemies);
    EXPECT_EQ(enemies[1].poisonDamageTakenScale, 0.1f);
}

// This takes the long way through Resolve, from a saved formation and its configuration, to show
// that the tier, the guard and the cleansing all reach a real fight. The toad's 9000 hit points
// against 60000 put it far below both power limits.
TEST(MainlineMechanics, AWeakFormationMeetsPowerSkillsAndThePoisonGuard) {
    GameConfigs configs;
    configs.BattleProfiles = {{.unitType = "敌", .spellHitRate = 100}};
    configs.Fellows = {{.id = "toad", .name = "toad", .hp = 9000, .attack = 1}};
    configs.FellowSkills = {{.fellowId = "toad", .name = "蛊", .effects = "poison", .interval = 2, .effectValue = 50}};
    GameState state;
    state.fellows = {{"toad", true}};
    state.formation = {"toad"};
    const EncounterConfig stage{.id = "enc_9", .name = "关", .battleMechanics = "power_guard_80;poison_cleanse_3"};
    const auto result = Resolve(state, configs, stage, 1, std::nullopt,
                                BattleUnits{Unit({.id = "e", .maxHp = 60'000, .attack = 100, .spellPower = 20})});

    const Lines log = Script(result);
    EXPECT_EQ(
        log[0],
        "0 关>全队 "
        "拒蛊阵势：每3回合战前净化蛊毒；指定镇阶阵眼必定生效：蛊毒每跳不超过1%最大气血且不能击杀，每2回合净化并刷新10%"
        "气血护盾；强敌技能强化：开战必定释放镇域天威，之后每3回合概率释放境界震荡或蚀命咒");
    // The blow is 100 attack plus 20 spell power, well under the ceiling of 720, which is 8% of
    // 9000.
    EXPECT_EQ(log[1], "1 e>toad 强敌技·镇域天威（最大气血8%） 120 hp8880");
    // The shield is 10% of 60000 and is up before the poison ticks in the same round. The tick is
    // held to 1%, or 600, and the shield takes it whole, hence 0+600 on the next line. at(0)
    // throws when no line matches, so a missing effect fails the test instead of reading past the
    // end.
    EXPECT_THAT(Script(result, "腐毒化盾").at(0), testing::StartsWith("3 e>e 镇阶阵眼·腐毒化盾 6000 "));
    EXPECT_THAT(Script(result, "蛊毒持续").at(0), testing::StartsWith("3 toad>e 蛊毒持续伤害 0+600 "));
    EXPECT_THAT(Script(result, "镇阶阵眼·战前净化").at(0), testing::StartsWith("4 "));
    EXPECT_THAT(Script(result, "强敌技·境界震荡 43 "), testing::Not(IsEmpty()));
    // 100 attack plus twice 20 spell power, below the ceiling of 1080.
    EXPECT_THAT(Script(result, "强敌技·蚀命咒（最大气血12%） 140 "), testing::Not(IsEmpty()));
}

TEST(WeeklyGuardMechanics, ABuildShieldsAtTheOpeningAndHealsInRoundFour) {
    // The once-mark that a skill appends must not hide the last key.
    const auto ally =
        Unit({.id = "a", .appliedEffects = "opening_barrier|opening_control_guard|round_four_recover;self:taunt"});
    const auto enemy = Unit({.id = "e", .attack = 100});
    const auto result = Fight({.id = "weekly_guard_1"}, {ally}, {enemy});
    EXPECT_THAT(Script(result, "镇脉构筑"),
                ElementsAre("0 镇脉构筑>我方全队 玄甲结阵 · 开战护阵", "0 镇脉构筑>我方全队 清灵周天 · 两回合控制保护",
                            "4 镇脉构筑>a 青木生息 · 回生净化 80 hp900"));
    // The allies list holds the units as they entered the fight, so the opening barrier must not
    // show in it.
    EXPECT_EQ(result.allies[0].shield, 0);
    EXPECT_EQ(result.allyHealing, 80);

    // Here, unlike on the main stages, the case of the id does matter.
    EXPECT_THAT(Script(Fight({.id = "Weekly_guard_1"}, {ally}, {enemy}), "镇脉构筑"), IsEmpty());
    // A key has to match as a whole: one letter too many and the build does nothing.
    EXPECT_THAT(
        Script(Fight({.id = "weekly_guard_1"}, {Unit({.appliedEffects = "opening_barriers"})}, {enemy}), "镇脉构筑"),
        IsEmpty());
}

// The lord's ways back are used up one after another. The first fall costs the imp's life and
// returns 30%, the second returns 45%, and the third is final although the imp still stands. The
// taunt keeps the attacker on the lord until then, and the lord strikes back in round 1 in spite
// of its nine stunned turns, once the sacrifice has raised it.
TEST(TowerMechanics, ALeaderSacrificesAMinionThenRevivesThenFalls) {
    const auto result =
        Fight(Floor("revive_once; leader_sacrifice;summon_on_death;death_rage;death_barrier"),
              {Unit({.id = "a", .attack = 5000, .speed = 99})},
              {Unit({.id = "lord", .stunnedTurns = 9, .taunt = true}), Unit({.id = "imp", .attack = 100})});
    // Rage and barrier wait for a fall that nobody returns from, so they appear in round 3 and not
    // when the lord or the imp rises again. Rage lifts the imp's blow from 115 to 124, which is 8%
    // more, and the barrier absorbs the 80 seen in the last line. The imp's own return is spent by
    // then.
    EXPECT_EQ(Script(result), (Lines{
                                  "1 a>lord 物理攻击 1000 hp0",
                                  "1 lord>imp 替命秘仪 1000 hp0",
                                  "1 lord>lord 献祭同伴完成替命，恢复30%气血 0 hp300",
                                  "1 imp>imp 遗蜕化为援军战傀，接替原位继续作战 0 hp400",
                                  "1 lord>a 物理攻击 1 hp999",
                                  "1 imp>a 物理攻击 115 hp884",
                                  "2 a>lord 物理攻击 300 hp0",
                                  "2 lord>lord 不灭真身重聚，以45%气血复起 0 hp450",
                                  "2 imp>a 物理攻击 115 hp769",
                                  "2 lord>a 物理攻击 1 hp768",
                                  "3 a>lord 物理攻击 450 hp0",
                                  "3 塔>全队 同伴退场激起死战之志，余敌攻法提高8%并增加速度",
                                  "3 塔>全队 归魂之力化为护阵，余敌获得气血护盾",
                                  "3 imp>a 物理攻击 124 hp644",
                                  "4 a>imp 物理攻击 400+80 hp0",
                              }));
}

// The strike takes turns because its victim is no longer the healthiest afterwards. With ordinary
// blows of 1 on each side, both units stand at 192 after round 8, and the ninth strike of 200
// fells the ally and ends the fight.
TEST(TowerMechanics, AboveFloor120TheHeaviestUnitIsStruckEveryRound) {
    const auto ally = Unit({.id = "a"});
    const auto enemy = Unit({.id = "e", .maxHp = 500, .defense = 100});
    const Lines strikes = Script(Fight(Floor("", "tower_121"), {ally}, {enemy}), "问道天罚");
    // ASSERT stops the test here, since the lines below index into the list.
    ASSERT_EQ(strikes.size(), 9u);
    EXPECT_EQ(strikes[0], "1 问道天罚>a 天罚 · 最高气血者损失20%最大气血 200 hp800");
    // The enemy was built with 500 hit points but has 799 left after losing 200 and an ordinary
    // blow of 1, so above floor 120 it starts with 1000.
    EXPECT_EQ(strikes[1], "2 问道天罚>e 天罚 · 最高气血者损失20%最大气血 200 hp799");

    // The key works on the raised figure: 1000 plus 35% is 1350, and the defense of 100 loses 35%.
    // On floor 120 the same key leaves the 500 alone.
    const auto thick = Fight(Floor("thick_blood_low_guard", "tower_121"), {ally}, {enemy}).enemies[0];
    EXPECT_EQ(std::pair(thick.hp, thick.defense), std::pair(1350, 65));
    const auto below = Fight(Floor("thick_blood_low_guard", "tower_120"), {ally}, {enemy});
    EXPECT_EQ(below.enemies[0].hp, 500);
    EXPECT_THAT(Script(below, "问道天罚"), IsEmpty());
}

// Twelve is a multiple of 2, 3, 4 and 6, so keys with such periods meet in one round. They are
// listed in a different order from the one they run in, which shows that the text does not decide
// the sequence.
TEST(TowerMechanics, RoundTwelveRunsEveryKeyThatIsDueInAFixedOrder) {
    Arena arena(
        {Unit({.id = "tank", .attack = 50, .defense = 100}), Unit({.id = "mage", .spellPower = 40, .row = "后排"})},
        {Unit({.id = "e0", .hp = 500, .attack = 100}), Unit({.id = "e1", .burnRounds = 2})}, 12,
        Floor("rear_hunt;front_break;life_drain;enrage_clock;element_cycle;suppression;purify;shield_cycle;blood_tithe;"
              "endless_growth"));
    Tower::OnRoundStart(arena.battle);
    // The hit points tie the steps together: the tank goes 1000, 940, 900, and the mage loses a
    // further 90 as the unit in the back row. Moving a step would change these totals even where
    // the amounts stayed the same.
    EXPECT_EQ(arena.Log(), (Lines{
                               "12 塔>全队 无尽道势第12重：敌方攻法提高4%，防御与气血上限提高2%，速度提高1",
                               "12 问道塔阵枢>tank 血煞天罚 60 hp940",
                               "12 问道塔阵枢>mage 血煞天罚 60 hp940",
                               "12 问道塔阵枢>e0 生生护阵 122 hp520",
                               "12 塔>全队 清净道域洗去敌方全部持续伤害与震慑",
                               "12 问道塔禁制>tank 封神禁制 · 本回合无法行动 0 hp940",
                               "12 塔>全队 五行轮转至「金」为阵眼，敌方属性次序改变",
                               "12 噬命道域>tank 灵机侵蚀 40 hp900",
                               "12 噬命道域>mage 灵机侵蚀 40 hp900",
                               "12 e0>e0 噬命归元 40 hp560",
                               "12 问道塔阵枢>tank 碎岳破阵 · 防御降低8%，法术抗性降低3 0 hp900",
                               "12 问道塔阵枢>mage 巡天索敌 90 hp810",
                           }));
    // Some effects are hardly visible in the log and are read from the units: attack 100 plus 4%,
    // the second enemy's new element, its burn washed off, and the tank's defense of 100 less 8%.
    EXPECT_EQ(std::tuple(arena.Enemy().attack, arena.Enemy(1).element, arena.Enemy(1).burnRounds, arena.Ally().defense),
              std::tuple(104, "水", 0, 92));
}

// The burn ticks before the drain in round 3 and fells the enemy, which had 198 hit points left.
// The drain still costs the ally 40, on top of two blows of 1, which makes 958; no healing line
// follows, and the fight counts as won.
TEST(TowerMechanics, LifeDrainHealsNobodyWhenABurnFelledTheLastEnemy) {
    const auto result =
        Fight(Floor("life_drain"), {Unit({.id = "a"})}, {Unit({.id = "e", .burnRounds = 3, .burnDamage = 400})});
    EXPECT_EQ(Script(result).back(), "3 噬命道域>a 灵机侵蚀 40 hp958");
    EXPECT_TRUE(result.win);
}

TEST(TowerMechanics, TheRoundEndPunishesOnlyThisRoundsHealingAndDamage) {
    Arena arena({Unit({.id = "strong", .attack = 9}), Unit({.id = "weak", .hp = 500})},
                {Unit({.id = "e0"}), Unit({.id = "e1", .maxHp = 200, .hp = 100})}, 2,
                Floor("shared_life;mirror_damage;healing_reversal"));
    auto& battle = arena.battle;
    // This entry belongs to round 2 and stays in the same log, so a hook that summed the whole log
    // would count it too. Log only records an action and leaves the hit points as they are.
    battle.Log(arena.Ally(), arena.Enemy(), {.amount = 900, .skillName = "old"});
    battle.BeginRound();
    battle.Log(arena.Ally(), arena.Enemy(), {.amount = 500, .skillName = "hit"});
    battle.Log(arena.Ally(), arena.Ally(), {.amount = 900, .heal = true, .skillName = "heal"});
    Tower::OnRoundEnd(battle);
    const Lines log = arena.Log();
    // The first three lines are the entries logged by hand. The shared life evens out percentages,
    // not points: 100% and 50% average 75%, so e0 falls to 750 of 1000 and e1 rises to 150 of 200.
    EXPECT_THAT(Lines(log.begin() + 3, log.end()),
                ElementsAre("3 问道塔禁制>weak 逆转生机 120 hp380", "3 问道塔禁制>strong 照骨反伤 40 hp960",
                            "3 同生灵契>e0 均衡分命 250 hp750", "3 同生灵契>e1 均衡回生 50 hp150"));
}

TEST(TowerMechanics, DescribesKnownKeysInTheirOrder) {
    // Blank and unknown keys leave no empty line behind, and spaces around a key are ignored.
    EXPECT_EQ(Tower::Description("purify; ;unknown; revive_once"),
              "清净道域：每4回合净化敌方灼烧、蛊毒与震慑\n不灭真身：首领首次倒下后以45%气血复起");
}
