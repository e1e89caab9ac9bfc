/*
 * Pins down the battle engine from its small parts up to whole fights: rolls, damage, elements,
 * targeting, statuses and techniques on one side, complete action logs and the verdict on the
 * other. The log tests compare every line in order, so they also fix the order of turns and of the
 * steps within a turn. That is possible because the rolls are a hash of their inputs, and the same
 * fight gives the same log each time. A change to a formula or to the inputs of a roll can
 * therefore shift many expected lines at once.
 */
#include "base/json.h"
#include "battle/battle_outcome.h"
#include "battle/elements.h"
#include "battle/statuses.h"
#include "battle/targeting.h"
#include "battle/turns/technique_turn.h"
#include "battle_fixtures.h"

using namespace AutoBattleEngine;

// These values hold the hash itself in place. If it changed, hits, dodges and criticals in the
// recorded fights below would fall differently even with the battle rules untouched.
TEST(BattleRolls, AreAFixedHashOfTheirInputs) {
    EXPECT_EQ(DeterministicRoll(0, "", 1, "", "", "", 0), 78);
    EXPECT_EQ(DeterministicRoll(1, "", 1, "player", "", "spell-hit", 0), 0);
    EXPECT_EQ(DeterministicRoll(7, "", 3, "player", "", "spell-critical", 5), 95);
}

// A missed strike does not end a chain: in round 1 the second strike misses and the third and
// fourth still follow. The counter after the vine's attack is a blow of its own and can be
// critical as well.
TEST(BattleLog, ADuelOfChainsAndCountersMatchesEntryForEntry) {
    const auto sword = Unit({.id = "sword",
                             .element = "金",
                             .maxHp = 300,
                             .attack = 60,
                             .defense = 10,
                             .speed = 20,
                             .hitRate = 85,
                             .comboRate = 50,
                             .comboCount = 4,
                             .counterRate = 20,
                             .physicalCritRate = 30});
    const auto vine = Unit({.id = "vine",
                            .element = "木",
                            .maxHp = 420,
                            .attack = 40,
                            .defense = 14,
                            .speed = 20,
                            .hitRate = 80,
                            .dodgeRate = 15,
                            .counterRate = 45,
                            .physicalCritRate = 10});
    const auto result = Fight({.id = "duel"}, {sword}, {vine}, 59);

    EXPECT_EQ(Script(result), (Lines{
                                  "1 sword>vine 会心·物理攻击 105 hp315",
                                  "1 sword>vine 连击·第2击 miss",
                                  "1 sword>vine 连击·第3击 44 hp271",
                                  "1 sword>vine 会心·连击·第4击 19 hp252",
                                  "1 vine>sword 物理攻击 29 hp271",
                                  "1 sword>vine 会心·反击 80 hp172",
                                  "2 sword>vine 会心·物理攻击 105 hp67",
                                  "2 sword>vine 连击·第2击 56 hp11",
                                  "2 sword>vine 连击·第3击 11 hp0",
                              }));
    // Designated initializers have to follow the order in which the members are declared, and
    // members left out take their defaults. The amount is 11 because the vine had no more than
    // that left.
    const BattleAction last{.round = 2,
                            .amount = 11,
                            .targetMaxHpAfter = 420,
                            .comboIndex = 3,
                            .actorPlayerSide = true,
                            .physical = true,
                            .defeat = true,
                            .combo = true,
                            .actorName = "sword",
                            .targetName = "vine",
                            .skillName = "连击·第3击"};
    EXPECT_EQ(result.actions.back(), last);
    EXPECT_TRUE(result.win);
    // The damage dealt adds up to the vine's 420 hit points exactly, since the last blow is cut to
    // what remained. The four criticals include the one on the counter.
    EXPECT_EQ(std::tuple(result.allyDamage, result.enemyDamage, result.criticalCount, result.dodgeCount),
              std::tuple(420, 29, 4, 1));
    // allies keeps the state before the first blow and finalAllies the state after the last, so
    // 300 and 271 differ by the one hit of 29.
    EXPECT_EQ(result.allies[0].hp, 300);
    EXPECT_EQ(result.finalAllies[0].hp, 271);
}

// Turns go by speed, from fire at 30 down to wood at 12. The fight mixes casts with plain attacks:
// fire casts in every second round, confusion turns wood against its own side for one turn, and
// the sweep is rolled and logged for each victim separately.
TEST(BattleLog, AFightOfCastersMatchesEntryForEntry) {
    const BattleUnits allies = {Unit({.id = "fire",
                                      .element = "火",
                                      .skill = "焰",
                                      .maxHp = 150,
                                      .attack = 30,
                                      .defense = 8,
                                      .speed = 30,
                                      .spellPower = 70,
                                      .skillInterval = 2,
                                      .spellHitRate = 85,
                                      .spellCritRate = 30,
                                      .spellPenetration = 5,
                                      .spellResistance = 40}),
                                Unit({.id = "wood",
                                      .type = "道侣",
                                      .element = "木",
                                      .skill = "藤",
                                      .targetMode = "spell",
                                      .maxHp = 170,
                                      .attack = 25,
                                      .defense = 6,
                                      .speed = 12,
                                      .spellPower = 50,
                                      .confusedTurns = 1,
                                      .row = "后排"})};
    const BattleUnits enemies = {Unit({.id = "rock",
                                       .element = "土",
                                       .skill = "崩",
                                       .targetMode = "enemy_all",
                                       .maxHp = 200,
                                       .attack = 22,
                                       .defense = 20,
                                       .speed = 15,
                                       .spellPower = 45,
                                       .skillInterval = 2,
                                       .spellHitRate = 80,
                                       .spellResistance = 25}),
                                 Unit({.id = "monk",
                                       .element = "雷",
                                       .skill = "愈",
                                       .enemyRole = "治疗",
                                       .maxHp = 90,
                                       .attack = 18,
                                       .defense = 4,
                                       .speed = 25,
                                       .spellPower = 40})};
    // The percentage is a fraction of the healed unit's maximum: 0.125 of 150 is 18.75, logged as
    // 19. An interval of 3 puts the healing in rounds 3 and 6.
    const BattleSynergyRules partner{.partnerBond = true, .partnerHealInterval = 3, .partnerHealPercent = 0.125f};

    // In round 4 the blow on rock is 21, as in round 2, but the shield raised by the sweep takes
    // 20 and only 1 gets through. The burn laid in round 4 first ticks in round 5, before anyone
    // acts. Healing a unit at full health still logs a line, with an amount of 0.
    EXPECT_EQ(Script(Fight({.id = "duel"}, allies, enemies, 4, partner)),
              (Lines{
                  "1 fire>monk 物理攻击 28 hp62",
                  "1 monk>fire 物理攻击 14 hp136",
                  "1 rock>fire 物理攻击 18 hp118",
                  "1 wood>fire 混乱·普通攻击 21 hp97",
                  "2 fire>monk 焰 miss",
                  "2 monk>fire 物理攻击 14 hp83",
                  "2 rock>fire 崩 miss",
                  "2 rock>wood 崩 miss",
                  "2 wood>rock 物理攻击 21 hp179",
                  "3 fire>monk 物理攻击 28 hp34",
                  "3 monk>monk 愈 28 hp62",
                  "3 rock>fire 物理攻击 18 hp65",
                  "3 wood>rock 藤 · 青木治疗净化 58 hp121",
                  "3 wood>wood 青木回生与净化 0 hp170",
                  "3 wood>fire 同心灵契 19 hp84",
                  "4 fire>rock 法术会心·焰 · 灼烧2回合 112 hp9",
                  "4 monk>fire 物理攻击 14 hp70",
                  "4 rock>fire 崩 · 厚土护盾 23 hp47",
                  "4 rock>wood 崩 35 hp135",
                  "4 wood>rock 物理攻击 1+20 hp8",
                  "5 fire>rock 灼烧持续伤害 7 hp1",
                  "5 fire>rock 物理攻击 1 hp0",
                  "5 monk>fire 物理攻击 14 hp33",
                  "5 wood>monk 物理攻击 23 hp39",
                  "6 fire>monk 法术会心·焰 · 灼烧2回合 39 hp0",
                  "6 wood>fire 同心灵契 19 hp52",
              }));
}

// Two stunned turns cost rounds 1 and 2, and the unit strikes in round 3.
TEST(BattleLog, ABossIsAnnouncedAndAStunCostsTurnsUntilItWearsOff) {
    const auto result = Fight({.id = "cave_boss", .name = "王"}, {Unit({.id = "a", .attack = 1000, .stunnedTurns = 2})},
                              {Unit({.id = "e"})});
    EXPECT_THAT(Script(result),
                ElementsAre("0 王>全队 首领威压展开 · 战斗机制已生效", "1 a>a 震慑 · 本回合无法行动 0 hp1000",
                            "1 e>a 物理攻击 1 hp999", "2 a>a 震慑 · 本回合无法行动 0 hp999", "2 e>a 物理攻击 1 hp998",
                            "3 a>e 物理攻击 1000 hp0"));
    // Index 0 is the announcement, so 1 and 3 are the two lost turns. Only the last of them
    // reports the stun as removed, which tells a reader of the log when the status really ends.
    EXPECT_EQ(result.actions[1].statusRemoves, "");
    EXPECT_EQ(result.actions[3].statusRemoves, "stun");
}

// Both sides wear each other down equally, so numbers and health are level after thirty rounds,
// and a full tie goes against the challenger.
TEST(BattleOutcome, AStalemateIsJudgedAfterRoundThirtyAndReadsBackFromJson) {
    const auto result = Fight({.id = "wall"}, {Unit({.id = "a", .damageScale = 0.7f, .daoSealControlAction = true})},
                              {Unit({.id = "e"})});
    EXPECT_EQ(result.rounds, 30);
    EXPECT_TRUE(result.roundLimitReached);
    EXPECT_FALSE(result.win);
    EXPECT_EQ(result.outcomeReason, "三十回合已尽，双方存活人数与剩余气血比例相同，挑战方判定失败");
    // The ally carries a scale of 0.7 and a flag that is set, so the comparison also catches a
    // float that loses digits in the text or a flag that is dropped.
    EXPECT_EQ(FromJson<AutoBattleResult>(ToJson(result)), result);
}

// The rows go down the ladder of rules. Two units with 1 hit point each beat a single one with
// 100, because numbers come before health, and falling together counts as a defeat.
TEST(BattleOutcome, GoesByWipeThenNumbersThenHealth) {
    const struct {
        // Health is measured against the maximum of the whole side, the fallen included: 50 of 100
        // is 50%, while 99 and 0 of 200 is 49.5%, so the side with fewer points wins that row.
        std::vector<int> allies, enemies;
        bool win;
        const char* reason;
    } cases[] = {
        {{1}, {0}, true, "敌方全灭，我方胜利"},
        {{}, {1}, false, "我方全灭，挑战失败"},
        {{0}, {0}, false, "双方同归于尽，挑战失败"},
        {{1, 1}, {100, 0}, true, "三十回合已尽，我方存活 2 人、敌方存活 1 人，我方人数占优，判定胜利"},
        {{100}, {1, 1}, false, "三十回合已尽，我方存活 1 人、敌方存活 2 人，敌方人数占优，判定失败"},
        {{50}, {99, 0}, true, "三十回合已尽，双方均存活 1 人，我方剩余气血比例占优，判定胜利"},
        {{50}, {51}, false, "三十回合已尽，双方均存活 1 人，敌方剩余气血比例占优，判定失败"},
    };
    for (const auto& c : cases) {
        AutoBattleResult result;
        for (const int hp : c.allies) result.finalAllies.push_back({.maxHp = 100, .hp = hp});
        for (const int hp : c.enemies) result.finalEnemies.push_back({.maxHp = 100, .hp = hp});
        JudgeOutcome(result);
        EXPECT_EQ(result.outcomeReason, c.reason);
        EXPECT_EQ(result.win, c.win) << c.reason;
    }
    // With nobody on the challenger's side, the fight is over in its first round.
    EXPECT_EQ(Fight({}, {}, {Unit({.id = "e"})}).rounds, 1);
}

// One unit goes through the whole test, so each step depends on the shield and the seal left by
// the step before it.
TEST(DamageStep, DealsAtLeastOneAndAnArmorSealSoftensTheHitAfterItsShieldBreaks) {
    auto unit = Unit({.daoSealType = "玄甲印", .daoSealRank = 10});
    EXPECT_EQ(DealDamage(unit, 0.4f).dealt, 1);
    EXPECT_EQ(DealDamage(unit, 50, 1, 80).dealt, 1);

    EXPECT_EQ(GrantShield(unit, 10), 10);
    // A refresh with less than the present shield adds nothing and takes nothing away: the next
    // hit still finds all 10 points.
    EXPECT_EQ(GrantShield(unit, 5, ShieldMode::Refresh), 0);
    const Damage breaking = DealDamage(unit, 25);
    // The shield takes 10 of the 25 and the rest passes in full. The seal answers only afterwards,
    // turning 105 into 94, about a tenth less, and it is spent on that one hit, as the second 105
    // shows.
    EXPECT_EQ(std::pair(breaking.dealt, breaking.absorbed), std::pair(15, 10));
    EXPECT_EQ(DealDamage(unit, 105).dealt, 94);
    EXPECT_EQ(DealDamage(unit, 105).dealt, 105);

    // The grant stops at 600 for a unit with 1000 maximum hit points, however much is asked for.
    EXPECT_EQ(GrantShield(unit, 5000), 600);
    // This amount is far beyond the range of an int, and converting such a float is undefined in
    // C++, so the damage has to be limited before it becomes a whole number.
    DealDamage(unit, 1e30f);
    EXPECT_EQ(unit.hp, 0);
}

// The advantage has a counterpart: 木 overcomes 土, so 土 striking 木 drops to 0.85. 雷 stands outside
// the cycle and is neutral, as is an element against itself.
TEST(DamageStep, EachElementOvercomesTheNext) {
    EXPECT_EQ(ElementFactor("火", "金"), 1.25f);
    EXPECT_EQ(ElementFactor("金", "木"), 1.25f);
    EXPECT_EQ(ElementFactor("土", "木"), 0.85f);
    EXPECT_EQ(ElementFactor("金", "金"), 1.0f);
    EXPECT_EQ(ElementFactor("雷", "木"), 1.0f);
    EXPECT_EQ(ElementFactor("", "雷"), 1.0f);
}

// The guard is chosen from the back row, so taunt outranks the row, but it stops counting once the
// guard is down. The hurt unit has 1 hit point and is still passed over while the front row
// stands; there the lower defense of 3 decides, or in spell mode the unit with spell power.
TEST(Targeting, PrefersTauntThenTheFrontRowThenTheFrailest) {
    BattleUnits units = {Unit({.id = "hard", .defense = 9, .spellPower = 5}), Unit({.id = "soft", .defense = 3}),
                         Unit({.id = "hurt", .hp = 1, .row = "后排"}),
                         Unit({.id = "guard", .taunt = true, .row = "后排"})};
    EXPECT_EQ(SelectTarget({}, units)->id, "guard");
    units[3].hp = 0;
    EXPECT_EQ(SelectTarget({}, units)->id, "soft");
    EXPECT_EQ(SelectTarget({.targetMode = "spell"}, units)->id, "hard");
    units[0].hp = units[1].hp = 0;
    EXPECT_EQ(SelectTarget({}, units)->id, "hurt");
}

// Each enemy shows one rule on a tick of 100: a scale of 0.5 leaves 50, a cap of 1% of 1000 leaves
// 10, and the unit that poison cannot kill stays at 1, with a line of 0 in the log.
TEST(Statuses, PoisonTicksAreScaledCappedAndKeptFromKilling) {
    Arena arena({},
                {Unit({.id = "resists",
                       .poisonSourceName = "a",
                       .poisonRounds = 1,
                       .poisonDamage = 100,
                       .poisonDamageTakenScale = 0.5f,
                       .poisonSourcePlayerSide = true}),
                 Unit({.id = "capped", .poisonRounds = 2, .poisonDamage = 100, .poisonTickCapPercent = 1}),
                 Unit({.id = "spared", .hp = 1, .poisonRounds = 2, .poisonDamage = 100, .poisonCannotKill = true})});
    TickBurnAndPoison(arena.battle, arena.battle.enemies);
    EXPECT_THAT(arena.Log(), ElementsAre("1 a>resists 蛊毒持续伤害 50 hp950", "1 蛊毒>capped 蛊毒持续伤害 10 hp990",
                                         "1 蛊毒>spared 蛊毒持续伤害 0 hp1"));
    // The tick is credited to the side that laid the poison, not to the side that suffers it.
    // Where no source is named, the log puts 蛊毒 in the actor's place.
    EXPECT_TRUE(arena.battle.result.actions[0].actorPlayerSide);
    // The first enemy had one round of poison left, so this tick reports the end of the status and
    // clears the stored damage.
    EXPECT_EQ(arena.battle.result.actions[0].statusRemoves, "poison");
    EXPECT_EQ(arena.Enemy().poisonDamage, 0);
}

// Both the technique and the element of the caster add to the log. 金 brings the broken armor, 木
// the healing and 土 a shield, while the rows with 无 show what the technique does by itself, such
// as the stun.
TEST(Techniques, EachKindHasItsOwnTargetsAndRate) {
    const struct {
        const char *id, *element, *targetMode;
        Lines log;
    } cases[] = {
        {"skill_basic_sword", "金", "", {"1 p>front 诀 · 锐金破防 139 hp861"}},
        {"skill_basic_sword", "无", "enemy_back", {"1 p>back 诀 139 hp861"}},
        {"skill_soul", "无", "", {"1 p>front 诀 · 震慑1回合 118 hp882"}},
        {"skill_waterstep", "水", "", {"1 p>front 诀 · 速度-5 118 hp882"}},
        {"skill_tide", "木", "", {"1 p>front 诀 · 青木治疗净化 96 hp904", "1 p>back 诀 · 青木治疗净化 96 hp904"}},
        {"skill_body",
         "土",
         "",
         {"1 p>front 诀 92 hp908", "1 p>p 诀 · 厚土护盾 100 hp950", "1 p>p 诀 · 守御 100 hp950"}},
        {"skill_moon", "无", "", {"1 p>p 诀 · 回生净化 50 hp1000", "1 p>p 诀 · 溢出成盾 63 hp1000"}},
    };
    // A new arena for each row keeps shields, slowed speed and wounds from reaching the next one.
    // In the last row the caster lacks 50 of its 1000 hit points, so a healing of 113 fills those
    // and the other 63 become a shield.
    for (const auto& c : cases) {
        Arena arena({Unit({.id = "p",
                           .element = c.element,
                           .skill = "诀",
                           .targetMode = c.targetMode,
                           .techniqueId = c.id,
                           .hp = 950,
                           .spellPower = 103,
                           .techniqueEffectValue = 10})},
                    {Unit({.id = "front"}), Unit({.id = "back", .row = "后排"})});
        // The technique has to report that it took the turn, besides leaving the right lines in
        // the log.
        EXPECT_TRUE(ResolvePlayerTechnique(arena.battle, arena.Ally()));
        EXPECT_EQ(arena.Log(), c.log) << c.id;
    }
}
