/*
 * Holds the formulas for a fellow's skill, destinies and formation bonds. One effect table links
 * an effect id to the unit fields it changes, its wording and its weight in power ratings, so
 * battle values, texts and power draw on the same rows. Skill values grow linearly through Curve,
 * which first brings the level into range. Destinies open by stars, whereas bonds depend on who
 * stands in the formation and have their gains limited per unit.
 */
#include "companions/rules/fellow_progression_service.h"

#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/unit_effect.h"
#include "core/state/fellow_state.h"
#include "core/tables/game_configs.h"

namespace FellowProgressionService {
namespace {

using Unit = BattleUnitSnapshot;
using Skill = FellowSkillConfig;
using enum UnitEffect::Form;

// The base part comes first in the initializers, hence the inner braces in the table below.
struct RatedEffect : UnitEffect {
    int powerPerPoint;
};

// Also the weight of an effect id that the table does not know.
constexpr int kPlainPowerPerPoint = 3;

// The rows that name two fields are AddsPoints, a form that ClampFormationEffects skips; it limits
// just `field`, so a two-field row of another form would need a change there.
constexpr RatedEffect kEffects[] = {
    {{"hp_pct", "气血", Scales, &Unit::maxHp}, 4},
    {{"attack_pct", "攻击", Scales, &Unit::attack}, 6},
    {{"defense_pct", "防御", Scales, &Unit::defense}, 5},
    {{"spell_pct", "法术威力", Scales, &Unit::spellPower}, 6},
    {{"speed_pct", "速度", Scales, &Unit::speed}, 4},
    {{"hit", "命中", AddsPoints, &Unit::hitRate, &Unit::spellHitRate}, kPlainPowerPerPoint},
    {{"dodge", "闪避", AddsPoints, &Unit::dodgeRate}, kPlainPowerPerPoint},
    {{"crit", "会心", AddsPoints, &Unit::physicalCritRate, &Unit::spellCritRate}, kPlainPowerPerPoint},
    {{"spell_crit", "法术会心", AddsPoints, &Unit::spellCritRate}, kPlainPowerPerPoint},
    {{"counter", "反击", AddsPoints, &Unit::counterRate}, kPlainPowerPerPoint},
    {{"combo", "连击", AddsPoints, &Unit::comboRate}, kPlainPowerPerPoint},
    {{"penetration", "法术穿透", AddsPoints, &Unit::spellPenetration}, kPlainPowerPerPoint},
    {{"spell_res", "法术抗性", AddsPoints, &Unit::spellResistance}, kPlainPowerPerPoint},
    {{"skill_damage", "绝技伤害", AddsPercent, &Unit::skillDamageBonusPercent}, 6},
    {{"heal_power", "治疗效果", AddsPercent, &Unit::skillHealBonusPercent}, 4},
    {{"shield_power", "护盾效果", AddsPercent, &Unit::skillShieldBonusPercent}, 4},
};

const RatedEffect* Effect(std::string_view id) { return FindBy(kEffects, &RatedEffect::id, id); }

int EffectPower(std::string_view id, int value) {
    const RatedEffect* effect = Effect(id);
    return value * (effect ? effect->powerPerPoint : kPlainPowerPerPoint);
}

int Curve(const Skill* skill, int level, int Skill::*base, int Skill::*growth) {
    // Level 1 gives the bare base: base 120 and growth 8 make 120 + 4 * 8 = 152 at level 5. `->*`
    // binds tighter than `*`, so the growth is read before it is multiplied.
    return skill ? skill->*base + std::max(0, NormalizeSkillLevel(skill, level) - 1) * skill->*growth : 0;
}

std::vector<const FellowDestinyConfig*> OpenedDestinies(const GameConfigs& configs, const FellowConfig& config,
                                                        const FellowState& fellow) {
    auto nodes = configs.FellowDestinyNodes(config.id);
    std::erase_if(nodes, [&](const auto* node) { return node->star > fellow.stars; });
    SortBy(nodes, &FellowDestinyConfig::star);
    return nodes;
}

// Counts active bonds, not fellows: two add health, attack and defense, and a third adds speed and
// the skill bonuses on top.
void ApplyFormationBondResonance(Unit& unit, int activeCount) {
    if (activeCount < 2) return;
    for (const char* id : {"hp_pct", "attack_pct", "defense_pct"}) ApplyEffect(unit, id, kPairResonancePercent);
    if (activeCount < 3) return;
    ApplyEffect(unit, "speed_pct", kTrioSpeedPercent);
    for (const char* id : {"skill_damage", "heal_power", "shield_power"}) ApplyEffect(unit, id, kTrioSkillPercent);
}

// `baseline` must be the unit as it was before any bond. A limit of 30, say, would let an attack
// of 1000 reach 1300 and a skill bonus of 10 reach 40.
void ClampFormationEffects(Unit& unit, const Unit& baseline) {
    for (const auto& effect : kEffects) {
        // Effects that add points, such as hit or dodge, have no limit here.
        if (effect.form == AddsPoints) continue;
        // 64 bits, as a large value times the percentage could overflow an int.
        const int64_t before = baseline.*effect.field;
        const int64_t limit = effect.form == Scales ? std::max<int64_t>(0, before) * (100 + kBondGainLimitPercent) / 100
                                                    : before + kBondGainLimitPercent;
        unit.*effect.field = std::min(unit.*effect.field, SaturateToInt(limit));
    }
    // The limit may just have lowered the maximum, and current health must not exceed it.
    unit.hp = std::min(unit.hp, unit.maxHp);
}

}  // namespace

// Without a skill row the range is 1 to 10.
int NormalizeSkillLevel(const Skill* skill, int level) { return Clamp(level, 1, skill ? skill->maxLevel : 10); }

int SkillLevel(const FellowState& fellow, const Skill* skill) { return NormalizeSkillLevel(skill, fellow.skillLevel); }

int SkillLevelCap(const FellowState& fellow, const Skill* skill) {
    // One level to begin with, one for each star after the first and one for every ten fellow
    // levels: 3 stars at level 25 give 2 + 2 + 1 = 5, if the skill goes that far.
    return NormalizeSkillLevel(skill, std::max(0, fellow.stars - 1) + std::max(0, fellow.level) / 10 + 1);
}

int SkillCost(const Skill* skill, int level) {
    // The table counts in twentieths of an essence.
    const int base = skill ? (skill->baseCost + 19) / 20 : 10;
    const int growth = skill ? (skill->costGrowth + 19) / 20 : 5;
    return std::max(1, base + growth * std::max(0, NormalizeSkillLevel(skill, level) - 1));
}

int SkillCost(const FellowState& fellow, const Skill* skill) { return SkillCost(skill, fellow.skillLevel); }

int SkillPower(const Skill* skill, int level) { return Curve(skill, level, &Skill::powerBase, &Skill::powerGrowth); }

int DamageRate(const Skill* skill, int level) {
    // A missing skill still rates 100 here, unlike the other curves, which give 0.
    return skill ? Curve(skill, level, &Skill::damageRate, &Skill::damageGrowth) : 100;
}

int HealPercent(const Skill* skill, int level) { return Curve(skill, level, &Skill::healPercent, &Skill::healGrowth); }

int ShieldPercent(const Skill* skill, int level) {
    return Curve(skill, level, &Skill::shieldPercent, &Skill::shieldGrowth);
}

int EffectValue(const Skill* skill, int level) {
    return Curve(skill, level, &Skill::effectValue, &Skill::effectGrowth);
}

int SecondaryPower(const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow) {
    const Skill* skill = configs.FellowSkill(config.id);
    const int level = SkillLevel(fellow, skill);
    // Damage 150, heal 10, effect 20, power 30 and shield 5 make 150 + 50 + 40 + 4 * 35 = 380. An
    // open destiny with 10 points of `hp_pct` adds 40 more.
    int power = DamageRate(skill, level) + 5 * HealPercent(skill, level) + 2 * EffectValue(skill, level) +
                4 * (SkillPower(skill, level) + ShieldPercent(skill, level));
    for (const auto* node : OpenedDestinies(configs, config, fellow)) power += EffectPower(node->effect, node->value);
    return power;
}

void ApplyEffect(Unit& unit, std::string_view effect, int value) {
    // An id that the table lacks changes nothing.
    if (const RatedEffect* known = Effect(effect)) known->Apply(unit, value);
}

std::string EffectText(std::string_view effect, int value) {
    if (const RatedEffect* known = Effect(effect)) return known->Text(value);
    // An unknown id is shown in brackets after the value.
    return effect.empty() ? fmt::format("属性提高{}", value) : fmt::format("属性提高{}（{}）", value, effect);
}

void ApplyProgression(const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow, Unit& unit) {
    for (const auto* node : OpenedDestinies(configs, config, fellow)) ApplyEffect(unit, node->effect, node->value);
}

std::vector<std::string> FormationBondMembers(const FellowFormationBondConfig& bond) {
    return SplitNonEmpty(bond.members, "|");
}

bool FormationBondActive(std::span<const std::string> formationIds, const FellowFormationBondConfig& bond) {
    // Every power rating asks this of every bond, so the members are read in place.
    int members = 0;
    for (std::string_view rest = bond.members; !rest.empty();) {
        const std::string_view member = rest.substr(0, rest.find('|'));
        // The separator goes along with the member; the minimum covers the last one, which has
        // none. This has to come before the check for empty parts, or "a||b" would loop forever.
        rest.remove_prefix(std::min(rest.size(), member.size() + 1));
        if (member.empty()) continue;
        if (!Has(formationIds, member)) return false;
        ++members;
    }
    // A bond that names fewer than two members stays inactive, even if its one member is present.
    return members >= 2;
}

std::vector<const FellowFormationBondConfig*> ActiveFormationBonds(std::span<const std::string> formationIds,
                                                                   const GameConfigs& configs) {
    return Select(configs.FellowFormationBonds,
                  [&](const auto& bond) { return FormationBondActive(formationIds, bond); });
}

void ApplyFormationBonds(std::span<const std::string> formationIds, const GameConfigs& configs,
                         std::vector<Unit>& allies) {
    const auto active = ActiveFormationBonds(formationIds, configs);
    if (active.empty()) return;
    // Each ally receives the bonds, whether or not it belongs to one.
    for (auto& unit : allies) {
        const Unit baseline = unit;
        for (const auto* bond : active) ApplyEffect(unit, bond->effect, bond->value);
        // Must come before the clamp, so that bonds and resonance share one limit.
        ApplyFormationBondResonance(unit, Count(active));
        ClampFormationEffects(unit, baseline);
    }
}

}  // namespace FellowProgressionService
