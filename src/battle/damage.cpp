/*
 * Holds the arithmetic of battle: damage, healing, shields, resistance and hit chances. DealDamage
 * scales the raw value, subtracts the flat reduction, lets the shield absorb what it can and takes
 * the rest from hit points. A broken shield on a unit with the armor seal leaves a guard that
 * weakens the next damage it takes.
 */
#include "battle/damage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/numbers.h"
#include "battle/dao_seal_service.h"

namespace AutoBattleEngine {
namespace {

bool HasArmorSeal(const BattleUnitSnapshot& unit) { return DaoSealService::Holds(unit, DaoSealService::kArmorSeal); }

// The exchange clears the guard whatever follows, so it serves one instance of damage. A 10%
// reduction returns 0.9.
float SpendBreakGuard(BattleUnitSnapshot& target) {
    if (!std::exchange(target.daoSealBreakGuard, false) || !HasArmorSeal(target)) return 1.0f;
    return static_cast<float>(100 - DaoSealService::ShieldBreakReductionPercent(target.daoSealRank)) / 100.0f;
}

// A shield of 30 against 50 damage absorbs 30 and breaks, which raises the guard; the other 20 go
// on to hit points.
int AbsorbWithShield(BattleUnitSnapshot& target, int damage) {
    const int absorbed = std::clamp(target.shield, 0, damage);
    target.shield = std::max(0, target.shield - absorbed);
    if (absorbed > 0 && target.shield == 0 && HasArmorSeal(target)) target.daoSealBreakGuard = true;
    return absorbed;
}

int LoseHp(BattleUnitSnapshot& target, int damage) {
    const int loss = std::clamp(target.hp, 0, damage);
    target.hp = std::max(0, target.hp - loss);
    return loss;
}

}  // namespace

Damage DealDamage(BattleUnitSnapshot& target, float raw, float damageScale, int flatReduction) {
    // The guard is spent before the shield is touched, so one raised by this very hit waits for
    // the next.
    const float scaled = SpendBreakGuard(target) * (std::max(0.0f, raw) * std::max(0.0f, damageScale));
    // The minimum comes after the flat reduction, so even a raw value of 0 deals 1.
    const int damage = std::max(1, TruncateToInt(scaled) - std::max(0, flatReduction));
    const int absorbed = AbsorbWithShield(target, damage);
    return {.dealt = LoseHp(target, damage - absorbed), .absorbed = absorbed};
}

Damage DealDamage(const BattleUnitSnapshot& source, BattleUnitSnapshot& target, float raw, int flatReduction) {
    return DealDamage(target, raw, source.damageScale, flatReduction);
}

int Heal(BattleUnitSnapshot& unit, int amount) {
    const int gain = std::min(unit.maxHp - unit.hp, std::max(0, amount));
    unit.hp += gain;
    return gain;
}

int ShieldCap(const BattleUnitSnapshot& unit) {
    // Widened to 64 bits because the product with 60 could overflow an int for large hit points.
    return static_cast<int>(std::clamp<int64_t>(int64_t{unit.maxHp} * 60 / 100, 1, kMaxBattleAmount));
}

int GrantShield(BattleUnitSnapshot& unit, int amount, ShieldMode mode) {
    if (amount <= 0) return 0;
    const int before = std::max(0, unit.shield);
    const int wanted = mode == ShieldMode::Refresh ? std::max(before, amount) : before + amount;
    // The cap applies to the total: with 100 maximum hit points, a shield of 50 plus 20 stops at
    // 60, a gain of 10.
    unit.shield = std::clamp(wanted, 0, ShieldCap(unit));
    return std::max(0, unit.shield - before);
}

int ShareOfMaxHp(const BattleUnitSnapshot& unit, int percent) { return std::max(1, unit.maxHp * percent / 100); }

void SetFullHp(BattleUnitSnapshot& unit, int maxHp) { unit.hp = unit.maxHp = maxHp; }

int ResistanceGap(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target) {
    return std::max(0, target.spellResistance - actor.spellPenetration);
}

// Gaps beyond 75 count as 75, which leaves a factor of 0.25.
float ResistanceFactor(int gap) { return static_cast<float>(100 - std::min(75, gap)) / 100.0f; }

int PhysicalHitChance(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target) {
    return std::clamp(actor.hitRate - target.dodgeRate, 15, 100);
}

int SpellHitChance(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, int floor) {
    // Half the resistance gap counts against the hit: a rate of 90 and a gap of 30 give 75.
    return std::clamp(actor.spellHitRate - ResistanceGap(actor, target) / 2, floor, 100);
}

}  // namespace AutoBattleEngine
