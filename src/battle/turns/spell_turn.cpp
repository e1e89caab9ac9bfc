/*
 * Resolves spells for both sides, along with the enemies' area spell and heal. ResolveSpell rolls
 * to hit, deals damage, applies the element's status and logs it all; the area spell repeats it
 * over the standing allies. The two log functions are also used by the player's techniques, so
 * both kinds of entry look alike.
 */
#include "battle/turns/spell_turn.h"

#include <algorithm>

#include "battle/elements.h"
#include "battle/fellow_inner_core_battle_service.h"
#include "battle/targeting.h"
#include "battle/unit_kinds.h"

namespace AutoBattleEngine {
namespace {

constexpr float kAreaSpellScale = 0.7f;

float RawSpellDamage(const Battle& battle, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target,
                     float scale, bool critical) {
    float multiplier = scale * kSpellRate;
    // The synergy bonus reaches only the player side's protagonist; fellows and enemies cast
    // without it.
    if (actor.playerSide && IsProtagonist(actor)) multiplier *= battle.synergy.playerSkillMultiplier;
    if (critical) multiplier *= kSkillCriticalFactor;
    return ResistanceFactor(ResistanceGap(actor, target)) *
           ((multiplier * static_cast<float>(actor.spellPower)) * ElementFactor(actor.element, target.element));
}

}  // namespace

bool ResolveSpell(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target, float scale,
                  bool includeSelfEffects) {
    if (!battle.Chance(SpellHitChance(actor, target), actor, target, "spell-hit")) {
        LogResistedSpell(battle, actor, target);
        return false;
    }
    const bool critical = battle.Critical(actor.spellCritRate, actor, target, "spell-critical");
    const float raw = RawSpellDamage(battle, actor, target, scale, critical);
    const Damage damage = DealDamage(actor, target, raw, target.defense / 4);

    // Read after the damage and just before the status, so that the recovery entry shows only what
    // the status healed.
    const int hpBefore = actor.hp;
    // Must come before the landed entry, which carries the status text and tags.
    const auto status = ApplySpellStatus(actor, target, {.shield = includeSelfEffects, .recovery = includeSelfEffects});
    LogLandedSpell(battle, actor, target, damage, critical, status);
    if (status.recovered) {
        battle.Log(actor, actor,
                   {.amount = actor.hp - hpBefore,
                    .skill = true,
                    .heal = true,
                    .skillName = "青木回生与净化",
                    .statusRemoves = "burn|poison|stun"});
    }
    FellowInnerCoreBattleService::AfterDirectSpell(battle, actor, target);
    return true;
}

void ResolveEnemyAreaSpell(Battle& battle, BattleUnitSnapshot& actor) {
    bool landed = false;
    for (auto* target : Standing(battle.allies)) {
        // A resisted spell leaves `landed` false and so doesn't use up the caster's own effect. If
        // the first ally resists and the second is hit, the second hit brings it and the third
        // goes without.
        if (ResolveSpell(battle, actor, *target, kAreaSpellScale, !landed)) landed = true;
    }
}

bool TryResolveEnemyHeal(Battle& battle, const BattleUnitSnapshot& healer) {
    // Units at full health are passed over, so the caller learns that the healer is free to attack
    // instead.
    auto* target = Weakest(battle.enemies, [](const auto& unit) { return unit.hp < unit.maxHp; });
    if (!target) return false;
    // Spell power 50 heals for 35; spell power 10 would give 7 and is raised to 12. The log shows
    // what `Heal` returned, not this amount.
    const int gain = Heal(*target, std::max(12, healer.spellPower * 70 / 100));
    battle.Log(healer, *target, {.amount = gain, .skill = true, .heal = true, .skillName = healer.skill});
    return true;
}

void LogResistedSpell(Battle& battle, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target) {
    battle.Log(actor, target, {.skill = true, .spell = true, .resisted = true, .skillName = actor.skill});
}

void LogLandedSpell(Battle& battle, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, Damage damage,
                    bool critical, const SpellStatus& status) {
    battle.LogDamage(actor, target, damage,
                     {.skill = true,
                      .spell = true,
                      .critical = critical,
                      .skillName = (critical ? "法术会心·" : "") + actor.skill + status.text,
                      .statusAdds = std::string(status.tags)});
}

}  // namespace AutoBattleEngine
