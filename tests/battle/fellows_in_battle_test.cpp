/*
 * Checks the battle rules for fellow skills, dao seals, inner cores and formation synergies. Most
 * tests hold an Arena at one round, call a single rule on its units, and compare the log and the
 * changed fields with exact values. Where a rule depends on chance, the test first searches for a
 * seed whose roll falls on the wanted side of a limit, then gives that seed to the Arena. The
 * closing tests build allies from a full game state and run a whole battle.
 */
#include "battle/dao_seal_service.h"
#include "battle/fellow_inner_core_battle_service.h"
#include "battle/seal_effects.h"
#include "battle/turns/fellow_skill_turn.h"
#include "battle/turns/physical_turn.h"
#include "battle_fixtures.h"

using namespace AutoBattleEngine;
namespace Cores = FellowInnerCoreBattleService;

namespace {

// The caster is the first ally, so a test places the acting unit at index 0. The round does not
// advance, and repeated casts all fall within the same round.
void Cast(Arena& arena, const FellowSkillConfig& skill, const GameConfigs& configs = {}) {
    ResolveFellowSkill(arena.battle, configs, arena.Ally(), skill);
}

}  // namespace

TEST(FellowSkills, ChooseTheirEnemiesByTargetMode) {
    // A damaging hit here is the caster's spell power of 100 against targets without defence. The
    // log's final health therefore tells which unit was struck: 500 becomes 400 for the hurt one,
    // 1000 becomes 900 for the others.
    const struct {
        const char* mode;
        bool backRowDown;
        Lines log;
    } cases[] = {
        {"enemy_front", false, {"1 f>guard 技 100 hp900"}},
        {"enemy_back", false, {"1 f>strong 技 100 hp900"}},
        // With nobody left behind, the weakest of the rest; the taunt does not draw it.
        {"enemy_back", true, {"1 f>hurt 技 100 hp400"}},
        {"enemy_weakest", false, {"1 f>hurt 技 100 hp400"}},
        {"enemy_highest_attack", false, {"1 f>strong 技 100 hp900"}},
        {"enemy_all", false, {"1 f>guard 技 100 hp900", "1 f>hurt 技 100 hp400", "1 f>strong 技 100 hp900"}},
        {"self", false, {"1 f>f 技 0 hp1000"}},
    };
    for (const auto& [mode, backRowDown, log] : cases) {
        // Each case gets a new arena, so damage from one mode cannot alter who is weakest in the
        // next.
        Arena arena({Unit({.id = "f", .spellPower = 100})},
                    {Unit({.id = "guard", .taunt = true}), Unit({.id = "hurt", .hp = 500}),
                     Unit({.id = "strong", .attack = 9, .row = "后排"})});
        // Zero health is all that marks a unit as fallen; it keeps its place in the list and so
        // its index.
        if (backRowDown) arena.Enemy(2).hp = 0;
        Cast(arena, {.name = "技", .target = mode});
        EXPECT_EQ(arena.Log(), log) << mode;
    }
}

TEST(FellowSkills, OnlyAHealOrAShieldLeavesNoPlainEntry) {
    // Both amounts are 10% of the maximum of 1000, not of the current 900. The shield leaves
    // health at 900, while the heal fills it exactly.
    const std::pair<FellowSkillConfig, Lines> cases[] = {
        {{.name = "盾", .target = "self", .shieldPercent = 10}, {"1 f>f 盾·护盾 100 hp900"}},
        {{.name = "愈", .target = "self", .healPercent = 10}, {"1 f>f 愈·回春 100 hp1000"}},
    };
    for (const auto& [skill, log] : cases) {
        Arena arena({Unit({.id = "f", .hp = 900})}, {Unit({.id = "e"})});
        Cast(arena, skill);
        EXPECT_EQ(arena.Log(), log) << skill.name;
    }
}

TEST(FellowSkills, OnlyTheFirstHitThatLandsMayControl) {
    // The first target dodges at the spell floor; both others would be stunned if they could be.
    const auto roll = [](int seed, const char* target, const char* salt, int sequence) {
        return DeterministicRoll(seed, "", 1, "f", target, salt, sequence);
    };
    int seed = 0;
    // The seed must meet three conditions at once: a rolls 40 or more and is missed, while b and d
    // both roll under 8, low enough for the seal. The increment sits inside the assertion, which
    // also ends the search if no seed is found.
    while (roll(seed, "a", "fellow-skill", 0) < 40 || roll(seed, "b", "dao-seal-镇魂印", 1) >= 8 ||
           roll(seed, "d", "dao-seal-镇魂印", 2) >= 8)
        ASSERT_LT(++seed, 1'000'000);
    // The resistance of 200 pushes the chance to hit a down to its floor of 40.
    Arena arena({Unit({.id = "f", .daoSealType = "镇魂印", .spellPower = 10, .daoSealRank = 20})},
                {Unit({.id = "a", .spellResistance = 200}), Unit({.id = "b"}), Unit({.id = "d"})}, 1, {}, seed);
    Cast(arena, {.name = "定", .target = "enemy_all"});
    EXPECT_THAT(arena.Log(), ElementsAre("1 f>a 定 miss", "1 f>b 定 · 镇魂印·定身 10 hp990", "1 f>d 定 10 hp990"));
    // The miss on a does not use up the control, but the stun on b does, so d stays free in spite
    // of its own low roll.
    EXPECT_EQ(std::pair(arena.Enemy(1).stunnedTurns, arena.Enemy(2).stunnedTurns), std::pair(1, 0));
}

TEST(FellowSkills, ASpellSkillLandsAtLeastFortyTimesInAHundred) {
    // A quarter of the damage comes through the resistance; a miss leaves nothing to steal.
    const std::pair<int, Lines> cases[] = {{39, {"1 f>e 技 25 hp975", "1 f>f 技·归元 25 hp525"}},
                                           {40, {"1 f>e 技 miss"}}};
    for (const auto& [rolled, log] : cases) {
        int seed = 0;
        while (DeterministicRoll(seed, "", 1, "f", "e", "fellow-skill", 0) != rolled) ASSERT_LT(++seed, 1'000'000);
        Arena arena({Unit({.id = "f", .hp = 500, .spellPower = 100})}, {Unit({.id = "e", .spellResistance = 300})}, 1,
                    {}, seed);
        Cast(arena, {.name = "技", .effects = "lifesteal", .effectValue = 100});
        EXPECT_EQ(arena.Log(), log) << rolled;
    }
}

TEST(FellowSkills, AnExecutionBeginsAtAThirdAndAHalfAndAHuntMarkDrawsOnlyBlows) {
    // At 350 of 1000 the target is at 35% and takes 100 x 1.4 = 140; one point more and the damage
    // is the plain 100. The suffix 追命 appears in both lines, so it shows that the skill carries
    // the effect, not that the bonus applied.
    const struct {
        const char* effects;
        int hp;
        bool huntMarked;
        const char* line;
    } cases[] = {
        {"execute", 350, false, "1 f>e 技·追命 140 hp210"},
        {"execute", 351, false, "1 f>e 技·追命 100 hp251"},
        {"", 1000, true, "1 f>e 技 100 hp900"},
        {"physical_skill", 1000, true, "1 f>e 技 125 hp875"},
    };
    for (const auto& [effects, hp, huntMarked, line] : cases) {
        Arena arena({Unit({.id = "f", .attack = 100, .spellPower = 100})},
                    {Unit({.id = "e", .hp = hp, .huntMarked = huntMarked})});
        Cast(arena, {.name = "技", .effects = effects});
        EXPECT_THAT(arena.Log(), ElementsAre(line)) << effects << " " << hp;
    }
}

TEST(FellowSkills, AHitGrowsWithTheSkillBonusAndACriticalAndItsStunHolds) {
    // A roll under 80 makes the critical land for the two actors with a rate of 80. The first
    // actor has no critical rate, so the same seed gives it an ordinary hit.
    int seed = 0;
    while (DeterministicRoll(seed, "", 1, "f", "e", "fellow-skill-critical", 0) >= 80) ++seed;
    const struct {
        // The skill bonus makes 100 x 1.5 = 150, and a critical 100 x 1.55 = 155. Spell and
        // physical criticals use the same salt but differ in the rate they read and in the prefix
        // they log.
        BattleUnitSnapshot actor;
        const char* effects;
        const char* line;
        int stunned;
    } cases[] = {
        {Unit({.id = "f", .spellPower = 100, .skillDamageBonusPercent = 50}), "stun", "1 f>e 技·震慑 150 hp850", 1},
        {Unit({.id = "f", .spellPower = 100, .spellCritRate = 80}), "", "1 f>e 法术会心·技 155 hp845", 0},
        {Unit({.id = "f", .attack = 100, .physicalCritRate = 80}), "physical_skill", "1 f>e 会心·技 155 hp845", 0},
    };
    for (const auto& [actor, effects, line, stunned] : cases) {
        Arena arena({actor}, {Unit({.id = "e"})}, 1, {}, seed);
        Cast(arena, {.name = "技", .effects = effects});
        EXPECT_THAT(arena.Log(), ElementsAre(line)) << line;
        EXPECT_EQ(arena.Enemy().stunnedTurns, stunned) << line;
    }
}

TEST(FellowSkills, AnEnemysSkillSpellIsNotReflectedByAnInnerCore) {
    Arena arena({Unit({.id = "f", .innerCoreEffects = "spell_reflect:50:a:0:x"})},
                {Unit({.id = "e", .spellPower = 100})});
    // Called directly because Cast acts for an ally. The core does answer through
    // AfterDirectSpell, but a skill leaves just its own hit in the log.
    ResolveFellowSkill(arena.battle, {}, arena.Enemy(), {.name = "技"});
    EXPECT_THAT(arena.Log(), ElementsAre("1 e>f 技 100 hp900"));
}

TEST(FellowSkills, APhysicalFinisherExecutesBreaksShieldsAndStealsLife) {
    Arena arena({Unit({.id = "f", .hp = 500, .attack = 90, .speed = 10})},
                {Unit({.id = "e", .hp = 351, .defense = 20, .shield = 40})});
    const FellowSkillConfig skill{.name = "斩",
                                  .effects = "physical_skill|execute|break_shield|kill_haste|lifesteal|hunt_mark",
                                  .powerBase = 11,
                                  .effectValue = 50};
    // The casts build on each other: the first sets the hunt mark, the second profits from it and
    // from health under 35%, and the third kills.
    for (int i = 0; i < 3; ++i) Cast(arena, skill);
    // 101 - 10 against half the shield; then 101 x 1.4 x 1.25 - 10 on the marked target below 35%.
    EXPECT_THAT(arena.Log(),
                ElementsAre("1 f>e 斩·追命 71+20 hp280", "1 f>f 斩·归元 35 hp535", "1 f>e 斩·追命 166 hp114",
                            "1 f>f 斩·归元 83 hp618", "1 f>e 斩·追命 114 hp0", "1 f>f 斩·归元 57 hp675"));
    // Attack and speed rise with the kill. The second blow is still reckoned from an attack of 90.
    EXPECT_EQ(std::pair(arena.Ally().attack, arena.Ally().speed), std::pair(100, 22));
}

TEST(FellowSkills, DebuffsAndBuffsActOnceHoweverOftenTheyAreCast) {
    Arena arena({Unit({.id = "f", .speed = 10, .spellPower = 50}), Unit({.id = "mate"})},
                {Unit({.id = "e", .attack = 100, .defense = 80, .speed = 100})});
    const FellowSkillConfig skill{
        .name = "咒",
        .effects = "poison|burn|slow|def_down|attack_down|steal_speed|def_all|dodge_self|taunt_self",
        .effectValue = 60};
    Cast(arena, skill);
    // The repeat must change nothing. If it acted again, defence would fall from 20 to 0 and the
    // caster's dodge would go from 60 to 120.
    Cast(arena, skill);

    // A reference, so the check at the end sees the defence after the mate's cast.
    const auto& enemy = arena.Enemy();
    EXPECT_EQ(std::tuple(enemy.attack, enemy.defense, enemy.speed), std::tuple(60, 20, 1));
    EXPECT_EQ(std::tuple(enemy.burnRounds, enemy.burnDamage, enemy.poisonRounds, enemy.poisonDamage),
              std::tuple(2, 30, 3, 600));
    EXPECT_EQ(std::tuple(arena.Ally().speed, arena.Ally().dodgeRate, arena.Ally(1).defense), std::tuple(49, 60, 60));
    // The caster keeps a record of the lasting gains it has already given, one mark for each.
    EXPECT_EQ(arena.Ally().appliedEffects, "self:taunt;self:dodge;aura:def");
    // With several effects in one skill, the entry is named after the burn, while the statuses are
    // listed in full. The lowered attack and defence are not listed as statuses.
    EXPECT_EQ(arena.battle.result.actions[0].skillName, "咒·灼烧");
    EXPECT_EQ(arena.battle.result.actions[0].statusAdds, "burn|poison|slow");

    ResolveFellowSkill(arena.battle, {}, arena.Ally(1), skill);
    // The limit is per caster: the mate's curse takes another 60 from the remaining 20, and
    // defence stops at 0.
    EXPECT_EQ(enemy.defense, 0) << "another fellow's curse holds too";
}

TEST(FellowSkills, SupportLogsEveryRecipientAndAnArmorSealPassesAShareOnFirst) {
    Arena arena({Unit({.id = "f", .daoSealType = "玄甲印", .skillHealBonusPercent = 50, .daoSealRank = 10}),
                 Unit({.id = "mate", .hp = 100, .shield = 500, .burnRounds = 1, .stunnedTurns = 1})},
                {});
    // The heal is 10% of 1000 raised by half, so mate goes from 100 to 250. The fellow f is
    // already at full health and gets a cleansing entry with amount 0.
    Cast(arena, {.name = "泽", .target = "ally_all", .effects = "cleanse_all", .healPercent = 10, .shieldPercent = 50});
    // The share passed on is logged before the shield it comes from, because it is handed over
    // while that shield is being granted. By the time the skill reaches mate, it holds 500 + 40 =
    // 540, more than the 500 on offer, so its own entry adds 0.
    EXPECT_THAT(arena.Log(),
                ElementsAre("1 f>f 泽·净化 0 hp1000", "1 f>mate 泽·回春 150 hp250", "1 f>mate 玄甲印·护盾传递 40 hp250",
                            "1 f>f 泽·护盾 500 hp1000", "1 f>mate 泽·护盾 0 hp250"));
    EXPECT_EQ(arena.battle.result.actions[1].statusRemoves, "burn|stun");

    // The round has not advanced since the cast, so this new shield on f passes nothing to mate.
    GrantShieldWithDao(arena.battle, arena.Ally(), 100, ShieldMode::Add);
    EXPECT_EQ(arena.Ally(1).shield, 540) << "a second transfer in one round";
}

TEST(FellowSkills, SupportFindsItsRecipientsByTargetAndTag) {
    // An effect tag overrides the target field: heal_lowest reaches mate although the target is
    // self, and shield_self keeps an ally_all shield to the caster. The shields are 10% of 1000
    // raised by half, which gives 150.
    const struct {
        FellowSkillConfig skill;
        const char* seal;
        Lines log;
        int burnLeft = 2;  ///< A heal without a cleansing tag leaves the burn alone.
    } cases[] = {
        {{.name = "愈", .target = "self", .effects = "heal_lowest", .healPercent = 10},
         "",
         {"1 f>mate 愈·回春 100 hp400"}},
        {{.name = "盾", .target = "ally_all", .effects = "shield_self", .shieldPercent = 10},
         "",
         {"1 f>f 盾·护盾 150 hp1000"}},
        {{.name = "盾", .target = "self", .effects = "shield_fastest", .shieldPercent = 10},
         "",
         {"1 f>fast 盾·护盾 150 hp900"}},
        // Any heal is support enough for the cleansing seal.
        {{.name = "愈", .target = "self", .healPercent = 10},
         "清灵印",
         {"1 f>f 愈·净化 0 hp1000", "1 f>mate 愈 · 清灵印净化 0 hp300"},
         0},
    };
    for (const auto& [skill, seal, log, burnLeft] : cases) {
        Arena arena(
            {Unit({.id = "f", .daoSealType = seal, .speed = 1, .skillShieldBonusPercent = 50, .daoSealRank = 20}),
             Unit({.id = "mate", .hp = 300, .speed = 5, .burnRounds = 2}),
             Unit({.id = "fast", .hp = 900, .speed = 50})},
            {});
        Cast(arena, skill);
        // In the last case the log and the burn counter must agree: the seal's entry for mate goes
        // with a burn of 0.
        EXPECT_EQ(arena.Log(), log) << skill.effects;
        EXPECT_EQ(arena.Ally(1).burnRounds, burnLeft) << skill.effects;
    }
}

TEST(FellowSkills, TheTwoFastestRaidersAnswerAnAssaultCall) {
    GameConfigs configs;
    // The role decides who may answer. Unit other is quicker than both raiders but has no role,
    // and f, though the quickest with one, is the caller and does not answer itself.
    for (const char* id : {"f", "slow", "fast", "faster"})
        configs.FellowRoles.push_back({.fellowId = id, .role = "突袭"});
    Arena arena({Unit({.id = "f", .speed = 99, .spellPower = 10}), Unit({.id = "slow", .speed = 1}),
                 Unit({.id = "fast", .attack = 101, .speed = 5}), Unit({.id = "faster", .attack = 201, .speed = 9}),
                 Unit({.id = "other", .speed = 50})},
                {Unit({.id = "e"})});
    Cast(arena, {.name = "令", .effects = "assault_call"}, configs);
    // Raiders strike in order of speed, each for 48% of its attack cut to a whole number: 96 from
    // 201 and 48 from 101.
    EXPECT_THAT(arena.Log(), ElementsAre("1 f>e 令 10 hp990", "1 faster>e 协击 96 hp894", "1 fast>e 协击 48 hp846"));

    // The call's own target fell, so the raiders go for the weakest marked enemy, and stop once it falls.
    Arena felled({arena.Ally(0), arena.Ally(1), arena.Ally(2), arena.Ally(3)},
                 {Unit({.id = "e", .hp = 5}), Unit({.id = "other", .hp = 50}),
                  Unit({.id = "marked", .hp = 90, .huntMarked = true})});
    Cast(felled, {.name = "令", .effects = "assault_call"}, configs);
    // The mark outweighs low health: other has 50 left and marked 90, yet marked is struck. The
    // blow is limited to those 90, and fast then has no turn although other still stands.
    EXPECT_THAT(felled.Log(), ElementsAre("1 f>e 令 5 hp0", "1 faster>marked 协击 90 hp0"));
}

TEST(DaoSeals, PointsAreCappedByWeekAndInAll) {
    const GameConfigs configs;
    FellowState fellow("f", true);
    // Thirty points fill the week, and ten points make a rank, hence rank 3 below. A blank week
    // key is refused as well.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(DaoSealService::AddPoint(fellow, configs, "w1"));
    EXPECT_FALSE(DaoSealService::AddPoint(fellow, configs, "w1"));
    EXPECT_FALSE(DaoSealService::AddPoint(fellow, configs, " "));
    EXPECT_EQ(fellow.daoSealRank, 3);

    // One point short of the total limit: the next makes 200 points and rank 20. The second is
    // refused although w2 has counted just 1, so here the total stops it and not the week.
    fellow.daoSealPoints = 199;
    EXPECT_TRUE(DaoSealService::AddPoint(fellow, configs, "w2"));
    EXPECT_FALSE(DaoSealService::AddPoint(fellow, configs, "w2"));
    EXPECT_EQ(std::pair(fellow.daoSealRank, fellow.daoSealWeekPoints), std::pair(20, 1));

    EXPECT_EQ(DaoSealService::MechanicSummary("玄甲印", 12), "新增护盾传递10%，单次不超过受益者最大生命4%");
    EXPECT_EQ(DaoSealService::MechanicSummary("连锋印", 0), "连击上限3段，追加段不递归触发控制与连锁效果");
    EXPECT_EQ(DaoSealService::MechanicSummary("清灵印", 20),
              "治疗或辅助技能可额外净化一个负面状态，冷却3回合；净化后获得3回合控制保护");
}

TEST(DaoSeals, ControlIsLimitedOnTheEnemySideAndAgainstStrongTargets) {
    BattleUnits enemies;
    for (const char* type : {"乱心印", "乱心印", "玄甲印", "镇魂印", "镇魂印"})
        enemies.push_back({.daoSealType = type, .daoSealRank = 5});
    // The return value counts the seals switched off. The first holder of each type keeps its rank
    // and the later one drops to 0; no unit is removed, so the order of the enemies stays the
    // same.
    EXPECT_EQ(DaoSealService::NormalizeEnemySources(enemies), 2);
    std::vector<int> ranks;
    for (const auto& enemy : enemies) ranks.push_back(enemy.daoSealRank);
    EXPECT_THAT(ranks, ElementsAre(5, 0, 5, 5, 0));

    EXPECT_EQ(DaoSealService::ControlChance("乱心印", 20, {.daoSealIsBoss = true}), 2);
    EXPECT_EQ(DaoSealService::ControlChance("乱心印", 20, {.daoSealIsElite = true}), 4);
    EXPECT_EQ(DaoSealService::ControlChance("镇魂印", 20, {.daoSealIsElite = true, .daoSealIsBoss = true}), 4);
}

TEST(DaoSeals, AStunSealSlowsABossForOneRoundAndThenLeavesItAloneForThree) {
    int seed = 0;
    while (DeterministicRoll(seed, "", 1, "f", "boss", "dao-seal-镇魂印", 0) >= 8) ++seed;
    Arena arena({Unit({.id = "f", .daoSealType = "镇魂印", .spellPower = 10, .daoSealRank = 20})},
                {Unit({.id = "boss", .enemyRole = "首领", .speed = 100})}, 1, {}, seed);
    Cast(arena, {.name = "定"});
    EXPECT_THAT(arena.Log(), ElementsAre("1 f>boss 定 · 镇魂印·首领迟滞 10 hp990"));
    // The boss is slowed by 15%, from 100 to 85, in place of losing its turn.
    EXPECT_EQ(arena.Enemy().speed, 85);

    // Each pass ends a round for the boss and casts again. The counter stays at 1 through three
    // casts, because the seal does not even roll while the boss is left alone, and reaches 2 on
    // the fourth. The speed check comes before the cast, so it sees the slow lifted by the tick.
    for (const int rollsMade : {1, 1, 1, 2}) {
        TickSeal(arena.Enemy());
        EXPECT_EQ(arena.Enemy().speed, 100);
        Cast(arena, {.name = "定"});
        EXPECT_EQ(arena.Ally().daoSealTriggerCount, rollsMade);
    }
}

TEST(DaoSeals, ACleanseSealLiftsOneStatusAndThenCoolsDown) {
    Arena arena({Unit({.id = "f", .daoSealType = "清灵印", .daoSealRank = 20}),
                 Unit({.id = "mate", .burnRounds = 2, .confusedTurns = 1})},
                {});
    // The first cast gives two entries, the cleansing and the plain one. The second falls in the
    // cooldown and gives just the plain one, although the burn is still there to lift.
    for (int i = 0; i < 2; ++i) Cast(arena, {.name = "清", .target = "ally_all"});
    EXPECT_THAT(arena.Log(),
                ElementsAre("1 f>mate 清 · 清灵印净化 0 hp1000", "1 f>f 清 0 hp1000", "1 f>f 清 0 hp1000"));
    const auto& mate = arena.Ally(1);
    // One status is lifted, and the confusion goes before the burn, which keeps its 2 rounds.
    EXPECT_EQ(std::tuple(mate.confusedTurns, mate.burnRounds, mate.daoSealControlProtectionTurns), std::tuple(0, 2, 4));
}

TEST(InnerCores, ThreeDifferentCategoriesResonateAfterTheSlotEffects) {
    GameConfigs configs;
    configs.InnerCores = {{.id = "x", .category = "甲", .effect = "precision", .baseValue = 5},
                          {.id = "y", .category = "乙", .effect = "speed_dodge", .baseValue = 4},
                          {.id = "z", .category = "丙", .effect = "cleanse", .baseValue = 3}};
    FellowState fellow("f", true);
    fellow.danSlots = {{.coreId = "x", .branch = "a"}, {.coreId = "y"}, {.coreId = "z", .breakthrough = 4}};
    auto unit = Unit({.attack = 100, .speed = 59});
    Cores::ApplySnapshot(configs, fellow, unit);
    // Effects are joined by bars, each as name, value, branch, a flag and category, parted by
    // colons. The flag is 1 for the core with breakthrough 4 and 0 for the others; a missing
    // branch leaves its field empty. The battle tests below write such strings by hand, so a
    // change of layout must reach them too.
    EXPECT_EQ(unit.innerCoreEffects, "precision:5:a:0:甲|speed_dodge:4::0:乙|cleanse:3::1:丙|resonance_all:6::0");
    EXPECT_EQ(std::tuple(unit.hitRate, unit.counterSuppression, unit.dodgeRate), std::tuple(107, 5, 5));
    // The resonance of 6 raises all three by 6%, and the speed is cut to a whole number: 59 x 1.06
    // = 62.54 gives 62.
    EXPECT_EQ(std::tuple(unit.hp, unit.attack, unit.speed), std::tuple(1060, 106, 62));

    configs.InnerCores[2].category = "甲";
    Cores::ApplySnapshot(configs, fellow, unit);
    // Two cores of one category give the pair effect in place of the resonance of all. Only the
    // end of the list is compared, so the earlier call on the same unit does not matter.
    EXPECT_THAT(unit.innerCoreEffects, testing::EndsWith("|resonance_pair:10:甲:0"));
    configs.InnerCores[2].category = "乙";
    Cores::ApplySnapshot(configs, fellow, unit);
    EXPECT_THAT(unit.innerCoreEffects, testing::EndsWith("|resonance_pair:10:乙:0"));
}

TEST(InnerCores, EachBranchRaisesItsOwnStats) {
    struct Stats {
        // The order of these fields must match the list built from the unit below, since both are
        // filled by position.
        int counter, dodge, penetration, skillDamage, skillHeal, skillShield, resistance;
        bool operator==(const Stats&) const = default;
    };
    // A branch often adds half the value to one stat: counter 10 on branch a gives 10 + 5 = 15.
    // The case with spell_hunter shows a core that changes none of these stats.
    const struct {
        const char* effect;
        int value;
        const char* branch;
        Stats stats;
    } cases[] = {
        {"counter", 10, "a", {15, 0, 0, 0, 0, 0, 0}},
        {"speed_dodge", 10, "a", {0, 15, 0, 0, 0, 0, 0}},
        {"spell_pierce", 10, "b", {0, 0, 10, 5, 0, 0, 0}},
        {"heal_shield", 10, "b", {0, 0, 0, 0, 10, 15, 0}},
        // Its half has no floor of 1.
        {"heal_shield", 1, "a", {0, 0, 0, 0, 1, 1, 0}},
        {"spell_reflect", 10, "b", {0, 0, 0, 0, 0, 0, 5}},
        {"spell_hunter", 10, "a", {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [effect, value, branch, stats] : cases) {
        GameConfigs configs;
        configs.InnerCores = {{.id = "x", .effect = effect, .baseValue = value}};
        FellowState fellow("f", true);
        fellow.danSlots = {{.coreId = "x", .branch = branch}};
        auto unit = Unit({});
        Cores::ApplySnapshot(configs, fellow, unit);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ((Stats{unit.counterRate, unit.dodgeRate, unit.spellPenetration, unit.skillDamageBonusPercent,
                         unit.skillHealBonusPercent, unit.skillShieldBonusPercent, unit.spellResistance}),
                  stats)
            << effect << " " << value << branch;
    }
}

TEST(InnerCores, APhysicalTurnAddsABonusHitASplashAndACounterShield) {
    // Of two splash cores the larger value counts, on the branch of the first.
    Arena arena(
        {Unit({.id = "f",
               .innerCoreEffects = "physical_splash:4:a:0:x|physical_splash:10:b:0:x|spell_hunter:20:a:0:x",
               .attack = 100})},
        {Unit({.id = "far"}), Unit({.id = "left"}),
         Unit({.id = "e", .innerCoreEffects = "counter:10:b:0:x", .attack = 10, .spellPower = 11, .counterRate = 100}),
         Unit({.id = "right"})});
    // The log shows the order of a full turn: the blow, the bonus hit, the splash, the counter and
    // then the counter's shield. The splash falls on left, the neighbour just before the target. A
    // counter rate of 100 takes chance out of it.
    ResolvePhysicalTurn(arena.battle, arena.Ally(), arena.Enemy(2));
    EXPECT_THAT(arena.Log(),
                ElementsAre("1 f>e 物理攻击 100 hp900", "1 f>e 破军浩气·裂阵 45 hp855", "1 f>left 破军丹·摧阵 15 hp985",
                            "1 e>f 反击 7 hp993", "1 e>e 借力丹·卸力护元 20 hp855"));
    EXPECT_EQ(Cores::ExpectedPowerValue(arena.Ally()), 28);
}

TEST(InnerCores, ASpellCanBurstEchoAndBeReflected) {
    int seed = 0;
    // Both rolls must succeed with one seed: under 20 for a burst on branch b and under 12 for an
    // echo on branch a. The key holds round, attacker, target and effect, so renaming a unit would
    // change the roll.
    while (StableRoll(seed, "|1|f|e|dan_burst") >= 20 || StableRoll(seed, "|1|f|e|dan_echo") >= 12)
        ASSERT_LT(++seed, 100'000);
    Arena arena({Unit({.id = "f", .innerCoreEffects = "spell_burst:25:b:0:x|spell_echo:1:a:0:x", .spellPower = 200})},
                {Unit({.id = "e", .innerCoreEffects = "spell_reflect:10:a:0:x"})}, 1, {}, seed);
    // Only what follows a spell is run, so the target starts at 1000 with no hit from the spell
    // itself. The burst takes 25% of the spell power of 200, which is 50, and the echo 60.
    Cores::AfterDirectSpell(arena.battle, arena.Ally(), arena.Enemy());
    EXPECT_THAT(arena.Log(), ElementsAre("1 f>e 焚心丹·心火 50 hp950", "1 f>e 三华丹·法术追加 60 hp890",
                                         "1 e>f 万相丹·返照 30 hp970"));

    // A burst that fells the target leaves the echo nothing to strike.
    Arena felled({arena.Ally()}, {Unit({.id = "e", .hp = 50})}, 1, {}, seed);
    Cores::AfterDirectSpell(felled.battle, felled.Ally(), felled.Enemy());
    EXPECT_THAT(felled.Log(), ElementsAre("1 f>e 焚心丹·心火 50 hp0"));
}

TEST(InnerCores, ABurstOrAnEchoComesAtItsBranchsChance) {
    // The rolls stand at the last success and the first failure: 11 and 12 for burst or echo on
    // branch a, 19 and 20 for burst on b, 5 and 6 for echo on b. The branches trade chance for
    // force: a burst of 10 deals 15% of 200 = 30 on a but 20 on b, and an echo 60 on a but 90 on
    // b.
    const struct {
        const char* core;
        const char* key;
        int rolled;
        Lines log;
    } cases[] = {
        {"spell_burst:10::0:x", "dan_burst", 11, {"1 f>e 焚心丹·心火 20 hp980"}},
        {"spell_burst:10:a:0:x", "dan_burst", 11, {"1 f>e 焚心丹·心火 30 hp970"}},
        {"spell_burst:10:a:0:x", "dan_burst", 12, {}},
        {"spell_burst:10:b:0:x", "dan_burst", 19, {"1 f>e 焚心丹·心火 20 hp980"}},
        {"spell_burst:10:b:0:x", "dan_burst", 20, {}},
        {"spell_echo:1:a:0:x", "dan_echo", 11, {"1 f>e 三华丹·法术追加 60 hp940"}},
        {"spell_echo:1:a:0:x", "dan_echo", 12, {}},
        {"spell_echo:1:b:0:x", "dan_echo", 5, {"1 f>e 三华丹·法术追加 90 hp910"}},
        {"spell_echo:1:b:0:x", "dan_echo", 6, {}},
    };
    for (const auto& [core, key, rolled, log] : cases) {
        int seed = 0;
        while (StableRoll(seed, fmt::format("|1|f|e|{}", key)) != rolled) ASSERT_LT(++seed, 100'000);
        Arena arena({Unit({.id = "f", .innerCoreEffects = core, .spellPower = 200})}, {Unit({.id = "e"})}, 1, {}, seed);
        Cores::AfterDirectSpell(arena.battle, arena.Ally(), arena.Enemy());
        EXPECT_EQ(arena.Log(), log) << core << " " << rolled;
    }
}

TEST(InnerCores, TheStunGuardActsOnceAndTheCleanseOnItsRounds) {
    const struct {
        const char* cores;
        Lines log;
        int spellResistance;
    } cases[] = {
        {"stun_guard:5:b:0:x|cleanse:5:a:0:x",
         {"1 f>f 定魂丹·破除震慑 50 hp550", "4 f>f 清净丹·澄明 0 hp550", "8 f>f 清净丹·澄明 0 hp550",
          "12 f>f 清净丹·澄明 0 hp550"},
         5},
        {"stun_guard:5:a:0:x|cleanse:5:b:0:x",
         {"1 f>f 定魂丹·破除震慑 0 hp500", "5 f>f 清净丹·澄明 10 hp510", "10 f>f 清净丹·澄明 10 hp520",
          "15 f>f 清净丹·澄明 10 hp530"},
         10},
    };
    for (const auto& [cores, log, spellResistance] : cases) {
        // The fallen one beside it has the same cores and never uses them.
        Arena arena({Unit({.id = "f", .innerCoreEffects = cores, .hp = 500, .burnRounds = 9, .poisonRounds = 9}),
                     Unit({.id = "down", .innerCoreEffects = cores, .burnRounds = 9})},
                    {}, 0);
        arena.Ally(1).hp = 0;
        while (arena.battle.Round() < 15) {
            arena.battle.BeginRound();
            // The stun is set anew each round, after the round begins and before the cores act.
            // The guard breaks it in round 1 and then no more, which leaves later stuns for the
            // cleanse.
            arena.Ally().stunnedTurns = arena.Ally(1).stunnedTurns = 1;
            Cores::OnRoundStart(arena.battle);
        }
        // Branch a of the cleanse acts every fourth round, branch b every fifth with a heal of 10.
        // Neither logs an entry for the fallen unit.
        EXPECT_EQ(arena.Log(), log) << cores;
        EXPECT_EQ(arena.Ally().spellResistance, spellResistance) << cores;
        // Stops the test before the entries are read by index. Each cleanse lifts one status, burn
        // first, then poison, then stun.
        ASSERT_EQ(arena.battle.result.actions.size(), 4u);
        EXPECT_EQ(arena.battle.result.actions[1].statusRemoves, "burn");
        EXPECT_EQ(arena.battle.result.actions[2].statusRemoves, "poison");
        EXPECT_EQ(arena.battle.result.actions[3].statusRemoves, "stun");
    }
}

TEST(InnerCores, TheSplashOfTheSecondBranchBitesThroughDefence) {
    Arena arena({Unit({.id = "f", .innerCoreEffects = "physical_splash:10:b:0:x", .attack = 100})},
                {Unit({.id = "e"}), Unit({.id = "guard", .defense = 500})});
    // No blow is struck beforehand, so the target loses just the extra 10. It stands first in the
    // line, and the splash goes to the neighbour after it, whose defence of 500 does not reduce
    // the 20.
    Cores::AfterPhysical(arena.battle, arena.Ally(), arena.Enemy());
    EXPECT_THAT(arena.Log(), ElementsAre("1 f>e 破军丹·破阵 10 hp990", "1 f>guard 破军丹·摧阵 20 hp980"));
}

TEST(InnerCores, ADodgeOfTheSecondBranchQuickensOnceAndOnlyItsCounterShields) {
    // Branch b adds half its value to speed, at least 1: 10 + 5 = 15, and a value of 1 still gives
    // 11. Two dodges in a row show that the gain is not repeated, and branch a gives no speed.
    const std::pair<const char*, int> cases[] = {
        {"speed_dodge:10:b:0:x", 15}, {"speed_dodge:1:b:0:x", 11}, {"speed_dodge:10:a:0:x", 10}};
    for (const auto& [core, speed] : cases) {
        auto unit = Unit({.innerCoreEffects = core, .speed = 10});
        Cores::OnDodge(unit);
        Cores::OnDodge(unit);
        EXPECT_EQ(unit.speed, speed) << core;
    }

    Arena arena({Unit({.id = "f", .innerCoreEffects = "counter:10:a:0:x"})}, {});
    Cores::AfterCounter(arena.battle, arena.Ally());
    EXPECT_THAT(arena.Log(), IsEmpty());
}

// Fields five fellows of different types and roles whose skills cover damage, shield, heal and
// support. The tests read the state as set up here, and the first of them changes it further.
class FiveFellows : public testing::Test {
protected:
    FiveFellows() {
        configs.BattleProfiles = {
            {.unitType = "敌", .hitRate = 100, .comboRate = 100, .spellPowerRate = 100, .spellHitRate = 100}};
        configs.InnerCores = {{.id = "core", .effect = "physical_splash", .baseValue = 10}};
        // Empties the formation so that the fellows take the slots from the first on, in the order
        // they are fielded.
        state.formation.clear();
        Field("fox", "灵兽", "火", "输出", {.name = "狐火", .effects = "burn"}).danSlots = {{.coreId = "core"}};
        Field("golem", "傀儡", "火", "守御", {.name = "铁壁", .target = "self", .damageRate = 0, .shieldPercent = 20});
        Field("lady", "道侣", "水", "治疗", {.name = "甘霖", .target = "ally_all", .damageRate = 0, .healPercent = 5});
        Field("bell", "器灵", "金", "辅助", {.name = "号令", .effects = "assault_call|cleanse_self"});
        Field("hawk", "灵兽", "木", "突袭", {.name = "俯冲", .effects = "physical_skill"});
    }

    // Registers one fellow everywhere a battle looks for it: its stats, role and skill in the
    // configs, its place in the formation and its entry in the state, all tied by the id. The
    // returned reference is to the newest fellow, and fox's core is set through it before the next
    // is added.
    FellowState& Field(const char* id, const char* type, const char* element, const char* role,
                       FellowSkillConfig skill) {
        configs.Fellows.push_back({.id = id,
                                   .name = id,
                                   .type = type,
                                   .element = element,
                                   .hp = 1000,
                                   .attack = 50,
                                   .defense = 30,
                                   .speed = 24});
        configs.FellowRoles.push_back({.fellowId = id, .role = role});
        skill.fellowId = id;
        configs.FellowSkills.push_back(skill);
        state.formation.push_back(id);
        // The 25 points come out as seal rank 2 in the snapshots, at ten points a rank.
        state.fellows.emplace_back(id, true).daoSealPoints = 25;
        return state.fellows.back();
    }

    GameConfigs configs;
    GameState state;
};

TEST_F(FiveFellows, StandInPositionOrderWithTheirSynergies) {
    state.playerBattleRow = "后排";
    const auto allies = BuildAllies(state, configs);
    Lines order;
    for (const auto& unit : allies) order.push_back(fmt::format("{} {} {}", unit.id, unit.row, unit.defense));
    // The list follows battle position and not the order of fielding, so golem leads although fox
    // was first. The leader's defence gains 15%: 30 x 1.15 = 34.5, cut to 34.
    EXPECT_THAT(order, ElementsAre("golem 前排 34", "bell 后排 30", "hawk 后排 30", "fox 后排 30", "lady 前排 30"));
    const auto& fox = allies[3];
    EXPECT_EQ(std::tuple(fox.skill, fox.hp, fox.attack, fox.speed, fox.daoSealRank, fox.comboCount),
              std::tuple("狐火·1", 1100, 54, 27, 2, 4));
    // Two targets of 50 every third round; a fifth of 1,100; a twentieth of it for all five.
    EXPECT_EQ(std::tuple(fox.skillExpectedValue, allies[0].skillExpectedValue, allies[4].skillExpectedValue),
              std::tuple(33, 73, 92));
    EXPECT_EQ(BattleSynergyService::Evaluate(state, configs).description,
              "灵契：全队攻击 +8%   器鸣：主角绝技伤害 +12%   同心：每3回合治疗最低气血单位12.5%   玄甲：首位契灵防御 "
              "+15%   同源：所有契灵气血 +10%   百炼：全队速度 +8%");

    // The fellows stay in the formation, but without being acquired they bring no synergy.
    for (auto& fellow : state.fellows) fellow.acquired = false;
    EXPECT_EQ(BattleSynergyService::Evaluate(state, configs).description, "尚未激活阵势");
}

TEST_F(FiveFellows, APreparedUnitTakesItsSlotAndAnUnknownIdLeavesAGap) {
    // The entries go by slot, so the disciple fills the second one, whose id is empty. The empty
    // first entry leaves that slot to the id given for it, bell.
    const std::optional<BattleUnitSnapshot> custom[] = {std::nullopt,
                                                        Unit({.id = "disciple", .spellPower = 100, .row = "后排"})};
    const auto units = BuildFormationSnapshots(state, configs, {"bell", "", "nobody", "", "", "fox"}, custom, "前排");
    // The unknown id and the empty slots add no unit, and neither does fox in the sixth slot.
    ASSERT_EQ(units.size(), 2u);
    // The slot decides the row: the disciple was prepared for the back and stands in front.
    EXPECT_EQ(std::tuple(units[0].id, units[0].row, units[0].playerSide, units[0].skillExpectedValue),
              std::tuple("disciple", "前排", true, 45));
    EXPECT_EQ(std::pair(units[1].id, units[1].row), std::pair(std::string("bell"), std::string("前排")));
    EXPECT_FALSE(BuildAllySnapshot(state, configs, "player"));
}

TEST_F(FiveFellows, ShowTheirSkillsSynergiesSealsAndCoresInTheLog) {
    // With 90,000 health the ogre outlasts the skill intervals, so each effect in the list below
    // has time to appear.
    const auto ogre = Unit({.id = "ogre",
                            .element = "火",
                            .skill = "焰",
                            .maxHp = 90'000,
                            .attack = 40,
                            .spellPower = 40,
                            .skillInterval = 2});
    // The allies are left empty and so come from the state, while the ogre is passed in ready
    // made.
    const auto result = Resolve(state, configs, {.id = "trial"}, 1, std::nullopt, BattleUnits{ogre});
    for (const char* text : {"狐火·灼烧", "铁壁·护盾", "甘霖·回春", "hawk>ogre 协击", "俯冲", "同心灵契", "连击·第4击",
                             "玄甲印·护盾传递", "清灵印净化", "破军丹·破阵"}) {
        // The script is filtered by one text at a time and must keep at least one line. The round
        // and the amount are not compared, so changes in balance pass as long as the effect still
        // occurs.
        EXPECT_THAT(Script(result, text), testing::Not(IsEmpty())) << text;
    }
}
