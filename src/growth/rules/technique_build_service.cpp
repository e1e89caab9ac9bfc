/*
 * Adds the passives of the auxiliary techniques to a battle unit snapshot, changing it in place.
 * `ApplyPassives` looks up each technique and its progress record, and `Apply` picks the stat by
 * element. Calling it twice on one snapshot would stack the bonuses.
 */
#include "growth/rules/technique_build_service.h"

#include <algorithm>
#include <cstdint>

#include "base/lists.h"
#include "battle/damage.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/technique_progression_service.h"

namespace TechniqueBuildService {
namespace {

constexpr int kTraitLevel = 80;

/// Raises a stat by a percentage given in hundredths.
int ScaleStat(int value, int hundredths, int minimum) {
    // A stat of 200 with 1250 hundredths becomes 200 * 11250 / 10000 = 225. The minimum is applied
    // before scaling, and 64-bit arithmetic lets the cap act before the result is narrowed to int.
    const int64_t scaled = int64_t{std::max(minimum, value)} * (std::max(0, hundredths) + 10'000) / 10'000;
    return static_cast<int>(std::min<int64_t>(scaled, AutoBattleEngine::kMaxBattleAmount));
}

void Apply(BattleUnitSnapshot& unit, const SkillConfig& skill, const TechniqueProgressState* record) {
    // Stats that scale use the finer hundredths, while rates, penetration and resistance add whole
    // points.
    const int hundredths = TechniqueProgressionService::PassiveEffectValueHundredths(&skill, record);
    const int points = TechniqueProgressionService::PassiveEffectValue(&skill, record);
    if (skill.element == "金") {
        unit.attack = ScaleStat(unit.attack, hundredths, 1);
    } else if (skill.element == "木") {
        AutoBattleEngine::SetFullHp(unit, ScaleStat(unit.maxHp, hundredths, 1));
    } else if (skill.element == "水") {
        unit.dodgeRate += points;
    } else if (skill.element == "火") {
        unit.physicalCritRate += points;
        unit.spellCritRate += points;
    } else if (skill.element == "土") {
        unit.defense = ScaleStat(unit.defense, hundredths, 0);
    } else if (skill.element == "雷") {
        unit.spellPenetration += points;
    } else if (skill.element == "风") {
        unit.speed = ScaleStat(unit.speed, hundredths, 1);
    } else {
        // Any element not named above ends up here.
        unit.spellResistance += points;
    }
    // The trait comes on top of the elemental passive; a technique without a record never gets it.
    if (record && record->level >= kTraitLevel) {
        unit.spellResistance += 3;
        unit.skillDamageBonusPercent += 5;
    }
}

}  // namespace

void ApplyPassives(const GameState& state, const GameConfigs& configs, BattleUnitSnapshot& unit) {
    for (const int slot : {1, 2}) {
        const auto* id = At(state.equippedTechniques, slot);
        // An empty slot or an id without a row is skipped.
        const auto* skill = id ? configs.Skill(*id) : nullptr;
        if (skill) Apply(unit, *skill, TechniqueProgressionService::Find(state, skill->id));
    }
}

}  // namespace TechniqueBuildService
