/*
 * Resolves the player's technique turn. Recovery goes its own way: it heals and cleanses one ally
 * and turns the excess into a shield. Other kinds pick their targets, fix one damage rate for all
 * of them, hit each in turn with its own hit and critical rolls, and end with the caster's
 * shields. Heals and technique shields are sized by the same capped percentage calculation.
 */
#include "battle/turns/technique_turn.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "battle/elements.h"
#include "battle/seal_effects.h"
#include "battle/targeting.h"
#include "battle/turns/spell_turn.h"
#include "growth/rules/technique_progression_service.h"

namespace AutoBattleEngine {
namespace {

/// `percent` of `basis`, raised by `bonusPercent`, exactly; at least 1.
int SafeScaledBattleAmount(int basis, int64_t percent, int bonusPercent) {
    // The bonus only adds, so a share already at the limit need not be multiplied further.
    constexpr int64_t kLimit = int64_t{kMaxBattleAmount} * 10'000;
    // Both percentages are divided out at the end, in one step, so nothing is lost to rounding in
    // between: 12 percent of 1000 with a 25 percent bonus is 12000 * 125 / 10000 = 150.
    const int64_t share = std::max(1, basis) * std::max<int64_t>(0, percent);
    const int64_t bonus = int64_t{100} + std::max(0, bonusPercent);
    // Dividing the limit instead of multiplying the share finds out whether the product is too
    // large without computing it.
    if (share > kLimit / bonus) return kMaxBattleAmount;
    return static_cast<int>(std::max<int64_t>(1, share * bonus / 10'000));
}

// The technique's effect value is read as a percentage of the target's maximum hit points, at
// least 1.
int TechniqueShield(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, int bonusPercent) {
    return SafeScaledBattleAmount(target.maxHp, std::max(1, actor.techniqueEffectValue), bonusPercent);
}

void AddShield(Battle& battle, const BattleUnitSnapshot& actor, BattleUnitSnapshot& target, int amount,
               const char* suffix) {
    const int gained = GrantShieldWithDao(battle, target, amount, ShieldMode::Add);
    // A shield that adds nothing leaves no entry in the log.
    if (gained <= 0) return;
    battle.Log(actor, target,
               {.amount = gained, .skill = true, .spell = true, .shield = true, .skillName = actor.skill + suffix});
}

bool ResolveRecovery(Battle& battle, const BattleUnitSnapshot& actor) {
    // There is no test for wounds here, unlike in the enemies' heal: a target at full health is
    // still cleansed and can get the excess as a shield.
    auto* target = Weakest(battle.allies);
    if (!target) return false;
    // A damage rate of 150 and an effect value of 20 give 115 + 20 = 135 percent. Spell power 200
    // with a 10 percent healing bonus then heals 297. The sum is taken in 64 bits so that two
    // large values can't overflow.
    const int64_t percent = int64_t{std::max(80, actor.skillDamageRate - 35)} + std::max(0, actor.techniqueEffectValue);
    const int heal = SafeScaledBattleAmount(actor.spellPower, percent, actor.skillHealBonusPercent);
    const int gain = Heal(*target, heal);
    EndAilments(*target);
    battle.Log(actor, *target,
               {.amount = gain,
                .skill = true,
                .spell = true,
                .heal = true,
                .skillName = actor.skill + " · 回生净化",
                .statusRemoves = kAllAilments});
    // Only the part of the heal that didn't fit becomes a shield, up to the technique's unboosted
    // shield. If 100 of 297 was healed, 197 is left over; with 800 maximum hit points and an
    // effect value of 20, 160 of it counts.
    AddShield(battle, actor, *target, std::min(heal - gain, TechniqueShield(actor, *target, 0)), " · 溢出成盾");
    return true;
}

UnitList SelectTechniqueTargets(Battle& battle, const BattleUnitSnapshot& actor, PlayerTechniqueKind kind) {
    auto& enemies = battle.enemies;
    if (kind == PlayerTechniqueKind::Area) return Standing(enemies);
    if (actor.targetMode != "enemy_back") return Only(SelectTarget(actor, enemies));
    // A taunting enemy comes before the back row, and with neither present the weakest enemy of
    // all is taken.
    if (auto* taunter = Weakest(enemies, &BattleUnitSnapshot::taunt)) return {taunter};
    if (auto* back = Weakest(enemies, InBackRow)) return {back};
    return Only(Weakest(enemies));
}

// A rate of 150 becomes 105 for Area, 130 for Control and 105 for Guard. The floors help weak
// techniques: a rate of 80 becomes 70, 90 and 90.
int BaseRate(PlayerTechniqueKind kind, int skillDamageRate) {
    switch (kind) {
        case PlayerTechniqueKind::Area: return std::max(70, skillDamageRate * 70 / 100);
        case PlayerTechniqueKind::Control: return std::max(90, skillDamageRate - 20);
        case PlayerTechniqueKind::Guard: return std::max(90, skillDamageRate - 45);
        default: return skillDamageRate;
    }
}

// An Area rate of 105 with a synergy multiplier of 1.2 and a 10 percent bonus gives 138.6, rounded
// to 139.
int TechniqueRate(const Battle& battle, const BattleUnitSnapshot& actor, PlayerTechniqueKind kind) {
    return RoundToInt(std::max(0.1f, battle.synergy.playerSkillMultiplier) *
                      static_cast<float>(BaseRate(kind, actor.skillDamageRate)) *
                      static_cast<float>(actor.skillDamageBonusPercent + 100) / 100.0f);
}

SpellStatus ApplyTechniqueStatus(BattleUnitSnapshot& actor, BattleUnitSnapshot& target, PlayerTechniqueKind kind) {
    // These two techniques stun whatever their kind or element, and the stun replaces both the
    // slow and the element's status.
    if (actor.techniqueId == "skill_soul" || actor.techniqueId == "skill_woodprison") {
        Stun(target);
        return {.text = " · 震慑1回合", .tags = "stun"};
    }
    // Control techniques of the thunder element skip the slow and get their element's status
    // below.
    if (kind == PlayerTechniqueKind::Control && actor.element != "雷") {
        const int slow = std::max(4, actor.techniqueEffectValue / 2);
        target.speed = std::max(1, target.speed - slow);
        return {.text = " · 速度-" + std::to_string(slow)};
    }
    // Earth's shield comes once, after all the hits.
    return ApplySpellStatus(actor, target, {.recovery = true});
}

void AddTechniqueHit(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target, PlayerTechniqueKind kind,
                     int rate) {
    if (!battle.Chance(SpellHitChance(actor, target), actor, target, "player-technique-hit")) {
        LogResistedSpell(battle, actor, target);
        return;
    }
    const bool critical = battle.Critical(actor.spellCritRate, actor, target, "player-technique-critical");
    const float power = (static_cast<float>(rate) / 100.0f) * static_cast<float>(actor.spellPower);
    const float raw = ResistanceFactor(ResistanceGap(actor, target)) *
                      ((critical ? kSkillCriticalFactor : 1.0f) * power * ElementFactor(actor.element, target.element));
    const Damage damage = DealDamage(actor, target, raw, target.defense / 4);
    LogLandedSpell(battle, actor, target, damage, critical, ApplyTechniqueStatus(actor, target, kind));
}

}  // namespace

bool ResolvePlayerTechnique(Battle& battle, BattleUnitSnapshot& actor) {
    const auto kind = TechniqueProgressionService::Kind(actor.techniqueId);
    if (kind == PlayerTechniqueKind::Recovery) return ResolveRecovery(battle, actor);

    const UnitList targets = SelectTechniqueTargets(battle, actor, kind);
    // On false the caller casts an ordinary spell instead.
    if (targets.empty()) return false;
    const int rate = TechniqueRate(battle, actor, kind);
    for (auto* target : targets) AddTechniqueHit(battle, actor, *target, kind, rate);

    // Both shields are given even if every hit was resisted, and an earth Guard technique gets the
    // two of them.
    if (actor.element == "土") AddShield(battle, actor, actor, EarthShield(actor), " · 厚土护盾");
    if (kind == PlayerTechniqueKind::Guard) {
        AddShield(battle, actor, actor, TechniqueShield(actor, actor, actor.skillShieldBonusPercent), " · 守御");
    }
    return true;
}

}  // namespace AutoBattleEngine
