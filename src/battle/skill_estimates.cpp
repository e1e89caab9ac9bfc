/*
 * Turns the worth of one cast into hit points per round, dividing by the skill interval with a
 * floor of 2. A fellow skill's damage, healing, shielding, burn and poison are added up in
 * floating point and rounded once at the end.
 */
#include "battle/skill_estimates.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle/damage.h"
#include "battle/fellow_skill.h"
#include "battle/unit_kinds.h"
#include "core/tables/fellow_configs.h"
#include "growth/rules/technique_progression_service.h"

namespace AutoBattleEngine {
namespace {

// A cast worth 300 at interval 3 gives 100. An interval of 0 or 1 divides by 2, and the result is
// at least 1.
int PerRound(const BattleUnitSnapshot& unit, float perCast) {
    return std::max(1, RoundToInt(perCast / static_cast<float>(std::max(2, unit.skillInterval))));
}

int ExpectedTargetCount(const LeveledFellowSkill& skill, int formationSize) {
    if (skill.Targets("enemy_all") || skill.Targets("ally_all")) return formationSize;
    return skill.Targets("enemy_front") ? std::min(2, formationSize) : 1;
}

double Raised(int bonusPercent) { return 1 + bonusPercent / 100.0; }

}  // namespace

int ExpectedSpellValue(const BattleUnitSnapshot& unit, float rate) {
    return PerRound(unit, static_cast<float>(unit.spellPower) * rate);
}

int ExpectedEnemySkillValue(const BattleUnitSnapshot& unit) {
    return ExpectedSpellValue(unit, unit.enemyRole == kHealerRole ? 0.7f : kSpellRate);
}

int ExpectedTechniqueValue(const BattleUnitSnapshot& player) {
    const bool area = TechniqueProgressionService::Kind(player.techniqueId) == PlayerTechniqueKind::Area;
    const float perTarget = static_cast<float>(player.skillDamageRate) / 100.0f * static_cast<float>(player.spellPower);
    return PerRound(player, (area ? 3.0f : 1.0f) * perTarget);
}

int ExpectedFellowSkillValue(const BattleUnitSnapshot& unit, const FellowSkillConfig& row, int representativeHp,
                             int formationSize) {
    const LeveledFellowSkill skill(row, unit.skillLevel);
    const int everyone = std::max(1, formationSize);
    const int targets = ExpectedTargetCount(skill, everyone);
    const int interval = std::max(2, row.interval);

    double value = 0;
    if (skill.damageRate > 0) {
        // A rate of 150 with 200 spell power, a 20% bonus, 2 targets and interval 3 adds 1.5 * 200
        // * 1.2 * 2 / 3 = 240.
        value += skill.damageRate / 100.0 * unit.spellPower * Raised(unit.skillDamageBonusPercent) * targets / interval;
    }
    if (skill.healPercent > 0) {
        const int healed = skill.HealsAll() ? everyone : 1;
        value += skill.healPercent / 100.0 * representativeHp * Raised(unit.skillHealBonusPercent) * healed / interval;
    }
    if (skill.shieldPercent > 0) {
        // The cap of 60% applies after the bonus: 50% raised by 30% is 65%, counted as 60%.
        const double percent = std::min(60.0, Raised(unit.skillShieldBonusPercent) * skill.shieldPercent);
        value += (skill.ShieldsAll() ? everyone : 1) * (percent * representativeHp / 100) / interval;
    }
    if (skill.effectValue > 0) {
        // The factors 2 and 3 match the fewest rounds that Ignite and Poison set. Burn scales with
        // the caster's spell power, poison with the representative hit points.
        if (skill.Has("burn")) value += skill.effectValue / 100.0 * unit.spellPower * 2 * targets / interval;
        if (skill.Has("poison")) value += skill.effectValue / 100.0 * representativeHp * 3 * targets / interval;
    }
    // Unlike the other estimates, this one can be 0, as for a row with no percentages and no
    // effect value.
    return std::max(0, RoundToInt(value));
}

}  // namespace AutoBattleEngine
