/*
 * Runs the special rules of tower encounters from one table: RunMechanics walks kMechanics and
 * calls the actions whose moment, interval and key fit the battle. Fallen enemies take another
 * way: ResolveEnemyDeaths first lets TryRise bring the unit back, and runs the Death actions only
 * if that fails. Once-only rules leave marks in appliedEffects, which Revive does not clear.
 * ApplyFormationStats and BeforeRound go by the floor number in the encounter id and do not ask
 * Active.
 */
#include "battle/tower_battle_mechanic_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle.h"
#include "battle/statuses.h"
#include "battle/tags.h"
#include "battle/targeting.h"
#include "core/tables/encounter_config.h"

namespace TowerBattleMechanicService {
namespace {

using namespace AutoBattleEngine;

constexpr std::string_view kTowerPrefix = "tower_";

constexpr std::string_view kArray = "问道塔阵枢";
constexpr std::string_view kWard = "问道塔禁制";
// Put on an enemy whose fall is settled, so that later calls of ResolveEnemyDeaths pass it by.
constexpr std::string_view kDeathResolved = "tower:death_resolved";
constexpr const char* kPurifiedTags = "burn|poison|stun|slow";

bool HasKey(const Battle& battle, std::string_view key) {
    const std::string& keys = battle.encounter.towerMechanics;
    // The plain search spares the split when the text does not occur at all; the split then makes
    // sure of a whole piece, since a key may also occur inside a longer one.
    return keys.find(key) != std::string::npos &&
           std::ranges::any_of(Split(keys, ";"), [key](const auto& piece) { return TrimView(piece) == key; });
}

bool IsAscendantFloor(const EncounterConfig& encounter) {
    const std::string_view id = encounter.id;
    // The floor is the number after the last underscore: "tower_121" is above the limit,
    // "tower_120" is not, and an ending that is no number counts as 0. The prefix test guarantees
    // that there is an underscore.
    return id.starts_with(kTowerPrefix) && ParseInt(id.substr(id.rfind('_') + 1)).value_or(0) > kLastOrdinaryFloor;
}

BattleAction& AddPhase(Battle& battle, std::string text) {
    return battle.Announce(battle.encounter.name, std::move(text));
}

/// Returns the hit points lost.
int Hurt(Battle& battle, std::string_view source, BattleUnitSnapshot& target, int amount, BattleAction entry) {
    return battle.LogDamage(source, target, DealDamage(target, static_cast<float>(amount)), std::move(entry)).amount;
}

void Strike(Battle& battle, BattleUnitSnapshot& target, int percent, const char* text) {
    Hurt(battle, kArray, target, ShareOfMaxHp(target, percent), {.skill = true, .spell = true, .skillName = text});
}

void Backlash(Battle& battle, BattleUnitSnapshot& target, int amount, int capPercent, const char* text) {
    // An amount that integer division took down to 0 is raised to 1; the upper bound is a share of
    // the target's own maximum.
    Hurt(battle, kWard, target, std::clamp(amount, 1, ShareOfMaxHp(target, capPercent)),
         {.status = true, .skillName = text});
}

void Purify(BattleUnitSnapshot& unit) {
    ClearBurn(unit);
    ClearPoison(unit);
    unit.stunnedTurns = 0;
}

// The percentage applies to the present value, so repeated calls compound: at 110, a value of 100
// becomes 110 and then 121. Fractions are dropped, so at 104 a value of 24 stays 24 while 25
// becomes 26.
void Empower(BattleUnitSnapshot& unit, int percent, int speed) {
    unit.attack = unit.attack * percent / 100;
    unit.spellPower = unit.spellPower * percent / 100;
    unit.speed += speed;
}

void ShieldEnemies(Battle& battle, int percent) {
    for (auto* enemy : Standing(battle.enemies)) GrantShield(*enemy, ShareOfMaxHp(*enemy, percent));
}

int SumOfRound(const Battle& battle, bool (*counts)(const BattleAction&)) {
    int sum = 0;
    for (const auto& entry : battle.RoundEntries()) {
        if (entry.actorPlayerSide && counts(entry)) sum += std::max(0, entry.amount);
    }
    return sum;
}

// At the opening.

void SharedBarrier(Battle& battle) {
    ShieldEnemies(battle, 12);
    AddPhase(battle, "护阵轮转展开，全体敌人获得气血护盾");
}

// Only the announcement; the change of hit points and defence is made by ApplyFormationStats,
// which looks for the same key.
void ThickBlood(Battle& battle) { AddPhase(battle, "血海真身展开：敌方气血充盈，防御有所降低"); }

void PoisonImmunity(Battle& battle) {
    for (auto& enemy : battle.enemies) {
        ClearPoison(enemy);
        enemy.poisonDamageTakenScale = 0.0f;
    }
    AddPhase(battle, "百毒不侵展开：敌方完全免疫蛊毒持续伤害").statusRemoves = "poison";
}

// At the start of a round.

void EndlessGrowth(Battle& battle) {
    for (auto* enemy : Standing(battle.enemies)) {
        Empower(*enemy, 104, 1);
        for (int* stat : {&enemy->attack, &enemy->spellPower, &enemy->speed}) *stat = std::max(1, *stat);
        // Fractions are dropped here too: a defence of 50 becomes 51, while 49 stays 49.
        enemy->defense = std::max(0, enemy->defense * 102 / 100);
        const int growth = ShareOfMaxHp(*enemy, 2);
        // The maximum rises before the healing, so that a unit at full health has room for the
        // growth.
        enemy->maxHp += growth;
        Heal(*enemy, growth);
    }
    AddPhase(battle, fmt::format("无尽道势第{}重：敌方攻法提高4%，防御与气血上限提高2%，速度提高1", battle.Round()));
}

void BloodTithe(Battle& battle) {
    for (auto* ally : Standing(battle.allies)) Strike(battle, *ally, 6, "血煞天罚");
}

void ShieldCycle(Battle& battle) {
    auto* enemy = Weakest(battle.enemies);
    if (!enemy) return;
    const int gained = GrantShield(*enemy, ShareOfMaxHp(*enemy, 12), ShieldMode::Refresh);
    battle.Log(kArray, *enemy,
               {.actorIndex = battle.IndexOf(*enemy),
                .amount = gained,
                .skill = true,
                .shield = true,
                .skillName = "生生护阵"});
}

void PurifyEnemies(Battle& battle) {
    for (auto* enemy : Standing(battle.enemies)) Purify(*enemy);
    AddPhase(battle, "清净道域洗去敌方全部持续伤害与震慑").statusRemoves = kPurifiedTags;
}

void Suppression(Battle& battle) {
    auto* ally = Highest(battle.allies, Might);
    if (!ally) return;
    Stun(*ally);
    battle.Log(kWard, *ally, {.status = true, .skillName = "封神禁制 · 本回合无法行动", .statusAdds = "stun"});
}

void ElementCycle(Battle& battle) {
    constexpr std::array kCycle = {"木", "火", "土", "金", "水"};
    const auto element = [&](int offset) {
        // The divisor must match this mechanic's interval in the table. Round 3 gives step 0,
        // round 6 step 1, and round 18 step 5, which wraps to 0. The offset is the enemy's index,
        // so in round 6 the first enemy gets 火 and the second 土. Before round 3 the sum could be
        // negative and the cast would turn it into a huge number.
        return kCycle[static_cast<std::size_t>(battle.Round() / 3 - 1 + offset) % kCycle.size()];
    };
    for (auto* enemy : Standing(battle.enemies)) enemy->element = element(battle.IndexOf(*enemy));
    AddPhase(battle, fmt::format("五行轮转至「{}」为阵眼，敌方属性次序改变", element(0)));
}

void EnrageClock(Battle& battle) {
    for (auto* enemy : Standing(battle.enemies)) Empower(*enemy, 110, 0);
    AddPhase(battle, "天时催阵，全体敌人攻击与法术威力提高10%");
}

void LifeDrain(Battle& battle) {
    int drained = 0;
    for (auto* ally : Standing(battle.allies)) {
        drained += Hurt(battle, "噬命道域", *ally, ShareOfMaxHp(*ally, 4), {.status = true, .skillName = "灵机侵蚀"});
    }
    // A burn or an artifact may have felled the last enemy earlier in this round.
    auto* enemy = FindIf(battle.enemies, &BattleUnitSnapshot::Stands);
    // Half of the allies' summed losses goes to the first standing enemy: 40, 40 and 41 make 121,
    // so 60 is offered as healing. With no enemy left the allies have still paid.
    const int gain = enemy ? Heal(*enemy, drained / 2) : 0;
    if (gain > 0) battle.Log(*enemy, *enemy, {.amount = gain, .skill = true, .heal = true, .skillName = "噬命归元"});
}

void FrontBreak(Battle& battle) {
    // In a pair true outranks false, so a front-row unit wins whatever its defence; others are
    // reached only when no front-row unit stands.
    auto* ally = Highest(battle.allies, [](const auto& unit) { return std::pair(InFrontRow(unit), unit.defense); });
    if (!ally) return;
    ally->defense = std::max(0, ally->defense * 92 / 100);
    ally->spellResistance = std::max(0, ally->spellResistance - 3);
    battle.Log(kArray, *ally, {.skill = true, .status = true, .skillName = "碎岳破阵 · 防御降低8%，法术抗性降低3"});
}

void RearHunt(Battle& battle) {
    // The negated test puts units outside the front row first, then Might decides; a front-row
    // unit is hit only when nobody else stands.
    auto* ally = Highest(battle.allies, [](const auto& unit) { return std::pair(!InFrontRow(unit), Might(unit)); });
    if (ally) Strike(battle, *ally, 9, "巡天索敌");
}

// At the end of a round.

void HealingReversal(Battle& battle) {
    const int healed = SumOfRound(battle, [](const BattleAction& entry) { return entry.heal; });
    auto* ally = Weakest(battle.allies);
    // 200 healed gives a backlash of 50, or 12 percent of the ally's maximum if that is less.
    if (ally && healed > 0) Backlash(battle, *ally, healed / 4, 12, "逆转生机");
}

void MirrorDamage(Battle& battle) {
    const int dealt = SumOfRound(
        battle, [](const BattleAction& entry) { return !entry.targetPlayerSide && !entry.heal && !entry.shield; });
    auto* ally = Highest(battle.allies, Might);
    // 500 dealt gives 40 back; 12 dealt gives 0 by division, which Backlash raises to 1.
    if (ally && dealt > 0) Backlash(battle, *ally, dealt * 8 / 100, 10, "照骨反伤");
}

void SharedLife(Battle& battle) {
    const UnitList living = Standing(battle.enemies);
    if (living.size() < 2) return;
    double ratios = 0;
    // Shares are averaged, not hit points: units at 80 of 100 and 80 of 200 have 0.8 and 0.4, so
    // both go to 0.6, which is 60 and 120. The side's total may change, here from 160 to 180.
    for (const auto* enemy : living) ratios += static_cast<double>(enemy->hp) / std::max(1, enemy->maxHp);
    const auto average = static_cast<float>(ratios / static_cast<double>(living.size()));

    for (auto* enemy : living) {
        // The floor of 1 means that balancing never fells a unit.
        const int hp = std::max(1, std::min(enemy->maxHp, RoundToInt(average * static_cast<float>(enemy->maxHp))));
        const int change = hp - std::exchange(enemy->hp, hp);
        if (change == 0) continue;
        const bool gained = change > 0;
        battle.Log("同生灵契", *enemy,
                   {.actorIndex = battle.IndexOf(*enemy),
                    .amount = std::abs(change),
                    .skill = true,
                    .heal = gained,
                    .status = !gained,
                    .skillName = gained ? "均衡回生" : "均衡分命"});
    }
}

// When an enemy falls.

void Revive(Battle& battle, BattleUnitSnapshot& unit, int percent, const char* text) {
    unit.hp = ShareOfMaxHp(unit, percent);
    unit.shield = 0;
    Purify(unit);
    battle.Log(unit, unit, {.phase = true, .revive = true, .skillName = text, .statusRemoves = kPurifiedTags});
}

bool TrySacrifice(Battle& battle, BattleUnitSnapshot& leader) {
    auto* victim = Lowest(battle.enemies, &BattleUnitSnapshot::hp);
    // MarkOnce is tried last because it changes the leader: with no companion standing or no such
    // key, nothing is spent. The victim cannot be the leader, who has fallen and so is not among
    // the standing.
    if (!victim || !HasKey(battle, "leader_sacrifice") || !MarkOnce(leader, "tower:sacrifice_used")) return false;
    // The companion comes after the leader in the list, so its own fall is settled later in the
    // same pass of ResolveEnemyDeaths, where it may be replaced or set off the Death actions.
    const int life = std::exchange(victim->hp, 0);
    battle.LogDamage(leader, *victim, {.dealt = life}, {.status = true, .skillName = "替命秘仪"});
    Revive(battle, leader, 30, "献祭同伴完成替命，恢复30%气血");
    return true;
}

bool TryReviveOnce(Battle& battle, BattleUnitSnapshot& leader) {
    if (!HasKey(battle, "revive_once") || !MarkOnce(leader, "tower:revive_used")) return false;
    Revive(battle, leader, 45, "不灭真身重聚，以45%气血复起");
    return true;
}

bool TrySummon(Battle& battle, BattleUnitSnapshot& unit) {
    if (!HasKey(battle, "summon_on_death") || !MarkOnce(unit, "tower:summon_used")) return false;
    // The same unit fights on with its old index and marks, so at its next fall the spent mark
    // rules out another summon.
    Empower(unit, 115, 5);
    Revive(battle, unit, 40, "遗蜕化为援军战傀，接替原位继续作战");
    return true;
}

/// Whoever stands first is the leader; the next two can be replaced.
bool TryRise(Battle& battle, BattleUnitSnapshot& fallen) {
    const int index = battle.IndexOf(fallen);
    // When the sacrifice succeeds, the other revival stays unspent for a later fall.
    if (index == 0) return TrySacrifice(battle, fallen) || TryReviveOnce(battle, fallen);
    return index <= 2 && TrySummon(battle, fallen);
}

void DeathRage(Battle& battle) {
    for (auto* enemy : Standing(battle.enemies)) Empower(*enemy, 108, 4);
    AddPhase(battle, "同伴退场激起死战之志，余敌攻法提高8%并增加速度");
}

void DeathBarrier(Battle& battle) {
    ShieldEnemies(battle, 8);
    AddPhase(battle, "归魂之力化为护阵，余敌获得气血护盾");
}

/// `Falling` has no action in the table: `TryRise` weighs those keys against each other.
enum class Moment { Opening, RoundStart, RoundEnd, Falling, Death };

struct Mechanic {
    std::string_view key;
    Moment moment;
    int interval;  ///< In rounds.
    // Null in the Falling rows and called without a check, so RunMechanics must not be given that
    // moment.
    void (*act)(Battle&);
    std::string_view description;
};

/// Mechanics of one moment act in this order.
constexpr Mechanic kMechanics[] = {
    {"shared_barrier", Moment::Opening, 1, SharedBarrier, "护阵轮转：开战时全体获得12%气血护盾"},
    {"thick_blood_low_guard", Moment::Opening, 1, ThickBlood, "血海真身：敌方气血提高35%，防御降低35%"},
    {"poison_immunity", Moment::Opening, 1, PoisonImmunity, "百毒不侵：敌方完全免疫蛊毒持续伤害"},
    {"endless_growth", Moment::RoundStart, 1, EndlessGrowth, "无尽道势：敌方每回合提高攻法、防御、速度与气血上限"},
    {"blood_tithe", Moment::RoundStart, 2, BloodTithe, "血煞天罚：每2回合对我方全体造成最大气血6%的伤害"},
    {"shield_cycle", Moment::RoundStart, 4, ShieldCycle, "生生护阵：每4回合为最低气血敌人补充护盾"},
    {"purify", Moment::RoundStart, 4, PurifyEnemies, "清净道域：每4回合净化敌方灼烧、蛊毒与震慑"},
    {"suppression", Moment::RoundStart, 4, Suppression, "封神禁制：每4回合震慑我方攻法最高单位"},
    {"element_cycle", Moment::RoundStart, 3, ElementCycle, "五行轮转：每3回合改变敌方五行，要求多属性应对"},
    {"enrage_clock", Moment::RoundStart, 5, EnrageClock, "天时催阵：每5回合全体敌人攻法提高10%"},
    {"life_drain", Moment::RoundStart, 3, LifeDrain, "噬命道域：每3回合侵蚀我方全体并治疗敌方首位"},
    {"front_break", Moment::RoundStart, 3, FrontBreak, "碎岳破阵：每3回合削弱我方前排防御最高者"},
    {"rear_hunt", Moment::RoundStart, 4, RearHunt, "巡天索敌：每4回合追击我方后排攻法最高者"},
    {"healing_reversal", Moment::RoundEnd, 1, HealingReversal, "逆转生机：我方治疗越多，回合末受到的反噬越高"},
    {"mirror_damage", Moment::RoundEnd, 1, MirrorDamage, "照骨反伤：每回合反噬我方本回合输出的一部分"},
    {"shared_life", Moment::RoundEnd, 3, SharedLife, "同生灵契：每3回合重新均衡敌方存活单位气血"},
    {"leader_sacrifice", Moment::Falling, 1, nullptr, "替命秘仪：首领首次濒死时献祭一名同伴并恢复30%气血"},
    {"revive_once", Moment::Falling, 1, nullptr, "不灭真身：首领首次倒下后以45%气血复起"},
    {"summon_on_death", Moment::Falling, 1, nullptr, "遗蜕召援：前两名非首领倒下后由战傀接替原位"},
    {"death_rage", Moment::Death, 1, DeathRage, "死战激励：每有一名敌人真正退场，余敌攻法与速度提高"},
    {"death_barrier", Moment::Death, 1, DeathBarrier, "归魂护阵：敌人退场时为余敌生成护盾"},
};

void RunMechanics(Battle& battle, Moment moment) {
    if (!Active(battle.encounter)) return;
    for (const Mechanic& mechanic : kMechanics) {
        if (mechanic.moment == moment && battle.IsRoundOf(mechanic.interval) && HasKey(battle, mechanic.key)) {
            mechanic.act(battle);
        }
    }
}

}  // namespace

bool Active(const EncounterConfig& encounter) {
    return encounter.id.starts_with(kTowerPrefix) && !IsBlank(encounter.towerMechanics);
}

std::string Description(std::string_view mechanics) {
    std::string lines;
    for (const auto& piece : Split(mechanics, ";")) {
        // Lines follow the order of the given list, not of the table; unknown keys are passed over
        // and a repeated key gives its line again.
        const auto* mechanic = FindBy(kMechanics, &Mechanic::key, TrimView(piece));
        if (mechanic) AddTag(lines, mechanic->description, '\n');
    }
    return lines;
}

void ApplyFormationStats(Battle& battle) {
    if (!IsAscendantFloor(battle.encounter)) return;
    for (auto* enemy : Standing(battle.enemies)) {
        SetFullHp(*enemy, std::max(1, 2 * enemy->maxHp));
        if (!HasKey(battle, "thick_blood_low_guard")) continue;
        // Taken from the doubled maximum: 1000 becomes 2000 and then 2700, while a defence of 100
        // drops to 65. Nothing marks the change as done, so a second call would multiply again.
        SetFullHp(*enemy, ShareOfMaxHp(*enemy, 135));
        enemy->defense = std::max(0, enemy->defense * 65 / 100);
    }
}

void ApplyOpening(Battle& battle) { RunMechanics(battle, Moment::Opening); }

void BeforeRound(Battle& battle) {
    if (!IsAscendantFloor(battle.encounter)) return;
    const auto weight = [](const BattleUnitSnapshot& unit) { return std::pair(unit.maxHp, unit.hp); };
    auto* heaviest = Highest(battle.allies, weight);
    auto* enemy = Highest(battle.enemies, weight);
    // The comparison is strict, so an ally is struck when both sides are equal in maximum and
    // present hit points. With no ally standing the enemy is taken, which may be null as well.
    if (!heaviest || (enemy && weight(*enemy) > weight(*heaviest))) heaviest = enemy;
    if (!heaviest) return;
    Hurt(battle, "问道天罚", *heaviest, ShareOfMaxHp(*heaviest, 20),
         {.skill = true, .spell = true, .status = true, .skillName = "天罚 · 最高气血者损失20%最大气血"});
}

void OnRoundStart(Battle& battle) { RunMechanics(battle, Moment::RoundStart); }

void OnRoundEnd(Battle& battle) { RunMechanics(battle, Moment::RoundEnd); }

void ResolveEnemyDeaths(Battle& battle) {
    if (!Active(battle.encounter)) return;
    for (auto& enemy : battle.enemies) {
        // TryRise comes last because it changes the battle and must not run for standing or
        // settled enemies. A unit that rises stays unmarked, so its next fall is looked at again.
        if (enemy.Stands() || HasMark(enemy, kDeathResolved) || TryRise(battle, enemy)) continue;
        MarkOnce(enemy, kDeathResolved);
        // Runs once for each settled fall, so two falls strengthen the others twice.
        if (LivingCount(battle.enemies) > 0) RunMechanics(battle, Moment::Death);
    }
}

}  // namespace TowerBattleMechanicService
