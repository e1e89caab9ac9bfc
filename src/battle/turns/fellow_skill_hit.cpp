/*
 * Carries one skill hit from the roll to the log: a missed roll ends it at once, otherwise damage,
 * debuffs and seal follow in that order, and one entry filled along the way records them. Debuffs
 * that lower a stat are held to once per caster and target by marks in the target's
 * appliedEffects, while burn, poison and stun can be applied by each hit.
 */
#include "battle/turns/fellow_skill_hit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/elements.h"
#include "battle/fellow_inner_core_battle_service.h"
#include "battle/seal_effects.h"
#include "battle/statuses.h"
#include "battle/tags.h"
#include "core/tables/fellow_configs.h"

namespace AutoBattleEngine {
namespace {

constexpr int kSpellHitFloor = 40;
constexpr int kExecuteBelowPercent = 35;

/// The first of these tags that a skill has is named in its log text.
constexpr std::pair<std::string_view, std::string_view> kActionTexts[] = {
    {"burn", "·灼烧"},     {"poison", "·蛊毒"}, {"stun", "·震慑"},    {"def_down", "·破防"},
    {"res_down", "·破法"}, {"slow", "·迟滞"},   {"execute", "·追命"},
};

std::string_view EffectActionText(const LeveledFellowSkill& skill) {
    for (const auto& [tag, text] : kActionTexts) {
        if (skill.Has(tag)) return text;
    }
    return {};
}

std::string EffectStatusTags(const LeveledFellowSkill& skill) {
    std::string tags;
    for (const char* tag : {"burn", "poison", "stun", "slow"}) {
        if (skill.Has(tag)) AddTag(tags, tag);
    }
    return tags;
}

float RawDamage(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, const LeveledFellowSkill& skill,
                bool physical, bool critical) {
    float multiplier = static_cast<float>(skill.damageRate) / 100.0f;
    // Multiplying both sides avoids the loss of a division: 350 of 1000 hit points still
    // qualifies, 351 does not.
    if (skill.Has("execute") && target.hp * 100 <= target.maxHp * kExecuteBelowPercent) multiplier *= 1.4f;
    if (physical && target.huntMarked) multiplier *= 1.25f;
    multiplier *= static_cast<float>(actor.skillDamageBonusPercent) / 100.0f + 1.0f;
    if (critical) multiplier *= kSkillCriticalFactor;

    const int power = physical ? skill.power + actor.attack : actor.spellPower;
    // A physical hit with rate 150, a skill bonus of 20 and a power of 20 plus 80 attack gives 1.5
    // * 1.2 * 100 = 180 before the element factor. Its resistance gap is taken as 0, so only
    // spells are weighed against resistance.
    return ResistanceFactor(physical ? 0 : ResistanceGap(actor, target)) *
           ((multiplier * static_cast<float>(power)) * ElementFactor(actor.element, target.element));
}

void ApplyEnemyEffects(BattleUnitSnapshot& actor, BattleUnitSnapshot& target, const LeveledFellowSkill& skill) {
    const int strength = skill.Strength();
    // The mark holds the caster's id, so another caster can weaken the same target again. The tag
    // is tested first; a skill without it must not spend the mark.
    const auto firstTime = [&](const char* tag) { return skill.Has(tag) && MarkOnce(target, actor.id + ":" + tag); };

    // Small results are raised to 2: strength 5 with 30 spell power gives 1 by division.
    if (skill.Has("burn")) Ignite(actor, target, std::max(2, strength * actor.spellPower / 100));
    if (skill.Has("poison")) Poison(actor, target, std::max(2, strength * target.maxHp / 100));
    if (firstTime("slow")) target.speed = std::max(1, target.speed - strength);
    if (firstTime("def_down")) target.defense = std::max(0, target.defense - strength);
    if (firstTime("res_down")) target.spellResistance = std::max(0, target.spellResistance - strength);
    if (firstTime("attack_down")) {
        // The loss is capped at 40 percent: an effect value of 60 still keeps 60, so an attack of
        // 50 becomes 30.
        const int kept = 100 - std::min(40, skill.effectValue);
        target.attack = std::max(1, kept * target.attack / 100);
        target.spellPower = std::max(1, kept * target.spellPower / 100);
    }
    if (skill.Has("hunt_mark")) target.huntMarked = true;
    if (skill.Has("stun")) Stun(target);
    if (firstTime("steal_speed")) {
        // The target keeps a speed of at least 1, and the actor gains just what was taken: from a
        // speed of 8, a strength of 12 steals 7.
        const int stolen = std::clamp(target.speed - 1, 0, strength);
        target.speed -= stolen;
        actor.speed += stolen;
    }
}

void ApplyKillHaste(BattleUnitSnapshot& actor) {
    // No mark limits this, so it stacks with each kill: an attack of 100 becomes 112 and then 125.
    actor.speed += 12;
    actor.attack = actor.attack * 112 / 100;
}

void DescribeHit(BattleAction& entry, const LeveledFellowSkill& skill, std::string_view sealText) {
    if (entry.critical) entry.skillName.insert(0, entry.physical ? "会心·" : "法术会心·");
    entry.skillName.append(EffectActionText(skill)).append(sealText);
    entry.statusAdds = EffectStatusTags(skill);
    // AddTag ignores an empty text, so a hit without a seal effect leaves no stray separator.
    AddTag(entry.statusAdds, sealText);
}

}  // namespace

std::optional<int> AddFellowSkillHit(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target,
                                     const LeveledFellowSkill& skill, bool daoSealEligible) {
    const bool physical = skill.Has("physical_skill");
    BattleAction entry{
        .skill = true, .physical = physical, .spell = !physical, .ultimate = true, .skillName = skill.row.name};

    const int chance = physical ? PhysicalHitChance(actor, target) : SpellHitChance(actor, target, kSpellHitFloor);
    if (!battle.Chance(chance, actor, target, "fellow-skill")) {
        entry.resisted = true;
        entry.dodge = physical;
        battle.Log(actor, target, std::move(entry));
        // Empty differs from a hit that dealt 0: the caller's seal chance is used up by the latter
        // only.
        return std::nullopt;
    }

    const int criticalRate = physical ? actor.physicalCritRate : actor.spellCritRate;
    entry.critical = battle.Critical(criticalRate, actor, target, "fellow-skill-critical");
    const float raw = RawDamage(actor, target, skill, physical, entry.critical);
    // Halved before the damage is dealt, so this very hit gains from it; a shield of 15 becomes 7.
    if (skill.Has("break_shield")) target.shield = std::max(0, target.shield / 2);
    // Defence counts half against physical hits and a quarter against spells: 40 becomes 20 or 10.
    // It is read before ApplyEnemyEffects, so a "def_down" of this skill helps later hits, not
    // this one.
    const Damage damage = DealDamage(actor, target, raw, target.defense / (physical ? 2 : 4));

    ApplyEnemyEffects(actor, target, skill);
    const std::string_view sealText = daoSealEligible ? ResolveDaoSealOffense(battle, actor, target) : "";
    if (!target.Stands() && skill.Has("kill_haste")) ApplyKillHaste(actor);

    DescribeHit(entry, skill, sealText);
    battle.LogDamage(actor, target, damage, std::move(entry));
    if (!physical && actor.playerSide) FellowInnerCoreBattleService::AfterDirectSpell(battle, actor, target);
    return damage.dealt;
}

}  // namespace AutoBattleEngine
