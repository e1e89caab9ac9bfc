/*
 * Reads an encounter's mechanic tokens and the power gap between the sides, then turns them into
 * settings on the enemy units and actions at round start. The Apply functions write the poison
 * scale, guard flag, tick cap and pressure tier; AddOpeningAction and OnEnemyRoundStart read them
 * back, so the Apply functions must run first. ApplyEnemyTraits assigns the poison scale outright
 * while ApplyPowerGapGuard keeps the lower of two, so the traits must come before the guard.
 */
#include "battle/mainline_battle_mechanic_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "battle/battle.h"
#include "battle/combat_power_rating_service.h"
#include "battle/power_ratings.h"
#include "battle/statuses.h"
#include "battle/tags.h"
#include "battle/targeting.h"
#include "battle/unit_kinds.h"
#include "battle/unit_power.h"

namespace MainlineBattleMechanicService {
namespace {

using namespace AutoBattleEngine;

constexpr std::string_view kPowerGuardToken = "power_guard_";
constexpr std::string_view kResistToken = "poison_resist_";
constexpr std::string_view kCleanseToken = "poison_cleanse_";
constexpr std::string_view kBarrierToken = "poison_barrier_";

// The first piece that yields a number decides. A missing token and a negative number both give 0,
// which the callers read as the rule being off.
int Value(const EncounterConfig& encounter, std::string_view prefix) {
    for (const auto& piece : Split(encounter.battleMechanics, ";")) {
        if (const auto number = TokenNumber(TrimView(piece), prefix)) return std::max(0, *number);
    }
    return 0;
}

bool IsSpecial(const EncounterConfig& encounter) { return encounter.isBoss != 0 || HasHardDifficulty(encounter); }

/// The formation's power beside the power recommended against these enemies.
class PowerGap {
public:
    explicit PowerGap(const Battle& battle)
        : contested(!battle.allies.empty() && !battle.enemies.empty()),
          formation(ElementAdjustedPower(battle.allies, battle.enemies)),
          recommended(CombatPowerRatingService::RecommendedFromRawPower(TotalPower(battle.enemies))) {}

    // Cross-multiplying in 64 bits keeps the comparison exact and clear of int overflow. A
    // formation of 700 against 1000 is below 80/100 (70000 against 80000) but not below 2/3 (2100
    // against 2000). An empty side or a recommendation of 0 counts as no gap.
    bool IsBelow(int numerator, int denominator) const {
        return contested && recommended > 0 && formation * denominator < recommended * numerator;
    }

private:
    bool contested;
    int64_t formation;
    int64_t recommended;
};

int HighestTier(const BattleUnits& enemies) {
    int tier = 0;
    for (const auto& enemy : enemies) tier = std::max(tier, enemy.powerPressureTier);
    return tier;
}

std::string OpeningLines(const Battle& battle) {
    std::string lines;
    const auto add = [&lines](std::string_view line) { lines.append(lines.empty() ? "" : "；").append(line); };
    const int resist = Value(battle.encounter, kResistToken);
    const int cleanse = Value(battle.encounter, kCleanseToken);
    const int barrier = Value(battle.encounter, kBarrierToken);
    const int tier = HighestTier(battle.enemies);

    if (resist > 0) add(fmt::format("蛊毒伤害降低{}%", resist));
    if (cleanse > 0) add(fmt::format("每{}回合战前净化蛊毒", cleanse));
    if (barrier > 0) add(fmt::format("身中蛊毒时刷新{}%气血护盾", barrier));
    // The figures in the fixed texts from here on repeat the scale in ApplyEnemyTraits, the
    // guard's settings, the rounds and share in AnswerPoison and the PowerTier periods, so they
    // must change together.
    if (resist == 0 && IsSpecial(battle.encounter)) add("特殊敌人抗蛊：蛊毒伤害降低80%");
    if (std::ranges::any_of(battle.enemies, &BattleUnitSnapshot::powerGuardActive)) {
        add("指定镇阶阵眼必定生效：蛊毒每跳不超过1%最大气血且不能击杀，每2回合净化并刷新10%气血护盾");
    }
    if (tier == 1) add("强敌技能强化：每4回合概率释放破阵重击或蚀命咒");
    if (tier >= 2) add("强敌技能强化：开战必定释放镇域天威，之后每3回合概率释放境界震荡或蚀命咒");
    return lines;
}

/// Takes a share of the victim's maximum hit points, but no more than the caster is strong enough for.
void Curse(Battle& battle, const BattleUnitSnapshot& caster, BattleUnitSnapshot& victim, int percent, int limit,
           const char* text) {
    // If 12% of the victim comes to 600 but the limit is 450, raw is 450. The inner floor keeps
    // the limit at 1 or more for a caster with no attack or spell power.
    const int raw = std::min(ShareOfMaxHp(victim, percent), std::max(1, limit));
    battle.LogDamage(caster, victim, DealDamage(caster, victim, static_cast<float>(raw)),
                     {.skill = true, .spell = true, .status = true, .skillName = text});
}

void Smite(Battle& battle, const BattleUnitSnapshot& caster, BattleUnitSnapshot& victim, int raw, int reduction,
           const char* text) {
    battle.LogDamage(caster, victim, DealDamage(caster, victim, static_cast<float>(std::max(1, raw)), reduction),
                     {.skill = true, .spell = true, .skillName = text});
}

void OpeningStrike(Battle& battle, const BattleUnitSnapshot& caster) {
    for (auto* victim : Standing(battle.allies)) {
        Curse(battle, caster, *victim, 8, Might(caster), "强敌技·镇域天威（最大气血8%）");
    }
}

void SingleStrike(Battle& battle, const BattleUnitSnapshot& caster) {
    // The dereference here and in HeavyStrike relies on ResolveMonsterPowerSkill having checked
    // that both sides stand.
    auto& victim = *Highest(battle.allies, &BattleUnitSnapshot::maxHp);
    Curse(battle, caster, victim, 12, caster.attack + caster.spellPower * 2, "强敌技·蚀命咒（最大气血12%）");
}

void HeavyStrike(Battle& battle, const BattleUnitSnapshot& caster) {
    auto& victim = *Weakest(battle.allies);
    // Each term is cut to an integer by itself: 100 spell power and 80 attack give 150 + 60 = 210,
    // against 65 + 24 = 89 for each victim of Sweep.
    const int raw = caster.spellPower * 150 / 100 + caster.attack * 3 / 4;
    Smite(battle, caster, victim, raw, victim.spellResistance / 3, "强敌技·破阵重击");
}

void Sweep(Battle& battle, const BattleUnitSnapshot& caster) {
    const int raw = caster.spellPower * 65 / 100 + caster.attack * 3 / 10;
    for (auto* victim : Standing(battle.allies)) {
        Smite(battle, caster, *victim, raw, victim->spellResistance / 4, "强敌技·境界震荡");
    }
}

/// Every `period` rounds a roll below `singleBelow` is the single strike, else one below `mainBelow` the main skill.
struct PowerTier {
    int period;
    int singleBelow;
    int mainBelow;
    void (*mainSkill)(Battle&, const BattleUnitSnapshot&);
};

// When the period comes round, a roll of 19 is the single strike, 20 to 64 the heavy strike, and
// 65 or more does nothing.
constexpr PowerTier kFirstTier{.period = 4, .singleBelow = 20, .mainBelow = 65, .mainSkill = HeavyStrike};
constexpr PowerTier kSecondTier{.period = 3, .singleBelow = 25, .mainBelow = 75, .mainSkill = Sweep};

void ResolveMonsterPowerSkill(Battle& battle) {
    if (!battle.BothSidesStand()) return;
    const int tier = Highest(battle.enemies, &BattleUnitSnapshot::powerPressureTier)->powerPressureTier;
    if (tier <= 0) return;
    const auto& caster = *Highest(battle.enemies, Might);
    // Returning here keeps a rolled skill from joining the opening strike in the same round.
    if (tier >= 2 && battle.Round() == 1) return OpeningStrike(battle, caster);

    const PowerTier& rules = tier == 1 ? kFirstTier : kSecondTier;
    if (!battle.IsRoundOf(rules.period)) return;
    const int roll = DeterministicRoll(battle.result.battleSeed, battle.encounter.id, battle.Round(), caster.id,
                                       caster.name, "monster-power-skill", tier);
    if (roll < rules.singleBelow) {
        SingleStrike(battle, caster);
    } else if (roll < rules.mainBelow) {
        rules.mainSkill(battle, caster);
    }
}

void AnswerPoison(Battle& battle, BattleUnitSnapshot& enemy) {
    const bool guarded = enemy.powerGuardActive;
    const std::string source = guarded ? "镇阶阵眼" : "拒蛊阵势";
    // The guard's period of 2 replaces the stage's token rather than combining with it.
    if (battle.IsRoundOf(guarded ? 2 : Value(battle.encounter, kCleanseToken))) {
        ClearPoison(enemy);
        battle.Log(enemy, enemy, {.status = true, .skillName = source + "·战前净化", .statusRemoves = "poison"});
        // A round that cleanses grants no barrier, since the poison that calls for one is gone.
        return;
    }
    // The guard acts as a floor: without a token it gives 10%, with a token of 15 it gives 15%.
    const int percent = std::max(guarded ? 10 : 0, Value(battle.encounter, kBarrierToken));
    const int gained = percent > 0 ? GrantShield(enemy, ShareOfMaxHp(enemy, percent), ShieldMode::Refresh) : 0;
    if (gained <= 0) return;
    battle.Log(enemy, enemy, {.amount = gained, .shield = true, .status = true, .skillName = source + "·腐毒化盾"});
}

}  // namespace

void ApplyEnemyTraits(const EncounterConfig& encounter, BattleUnits& enemies) {
    // The cap of 90 keeps this rule from lowering the scale below a tenth. A token of 30 gives
    // 0.7, which a hardened enemy lowers to 0.2; a token of 90 gives 0.1, which is already under
    // 0.2 and stays.
    const int resist = std::min(90, Value(encounter, kResistToken));
    const float ordinary = static_cast<float>(100 - resist) / 100.0f;
    for (auto& enemy : enemies) {
        const bool hardened = IsSpecial(encounter) || enemy.enemyRole == kBossRole;
        const float scale = hardened ? std::min(ordinary, 0.2f) : ordinary;
        if (scale < 1.0f) enemy.poisonDamageTakenScale = scale;
    }
}

void ApplyMonsterPowerSkills(Battle& battle) {
    if (!StartsWithIgnoreCase(battle.encounter.id, "enc_")) return;
    const PowerGap power(battle);
    if (!power.IsBelow(80, 100)) return;
    const int tier = power.IsBelow(2, 3) ? 2 : 1;
    for (auto& enemy : battle.enemies) {
        enemy.powerPressureTier = tier;
        // Tier 1 shortens an interval of 4 to 3 and stops at 2. A second call would shorten it
        // again.
        enemy.skillInterval = tier == 2 ? 2 : std::max(2, enemy.skillInterval - 1);
    }
}

void ApplyPowerGapGuard(Battle& battle) {
    const int threshold = Value(battle.encounter, kPowerGuardToken);
    // A token of 40 is treated as 60 and one of 150 as 100, while 0 switches the guard off before
    // the clamp could raise it.
    if (threshold == 0 || !PowerGap(battle).IsBelow(std::clamp(threshold, 60, 100), 100)) return;
    for (auto& enemy : battle.enemies) {
        enemy.powerGuardActive = true;
        enemy.poisonDamageTakenScale = std::min(enemy.poisonDamageTakenScale, 0.1f);
        // PoisonTick applies this cap and the no-kill rule below to each tick.
        enemy.poisonTickCapPercent = 1;
        enemy.poisonCannotKill = true;
    }
}

void AddOpeningAction(Battle& battle) {
    if (battle.enemies.empty()) return;
    const std::string lines = OpeningLines(battle);
    if (lines.empty()) return;
    battle.Announce(battle.encounter.name.empty() ? "敌阵" : battle.encounter.name, "拒蛊阵势：" + lines);
}

void OnEnemyRoundStart(Battle& battle) {
    ResolveMonsterPowerSkill(battle);
    for (auto& enemy : battle.enemies) {
        if (enemy.Stands() && enemy.poisonRounds > 0) AnswerPoison(battle, enemy);
    }
}

}  // namespace MainlineBattleMechanicService
