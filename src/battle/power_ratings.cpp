/*
 * Rates formations by building units from saved state or encounter data and summing their power.
 * The element-adjusted figure averages each ally's matchups over all enemies before weighting its
 * power, and the verdict compares such a figure with the plain one. The counter advice works from
 * a plain list of elements, like the one EnemyElements collects.
 */
#include "battle/power_ratings.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "battle/ally_units.h"
#include "battle/elements.h"
#include "battle/enemy_units.h"
#include "battle/unit_power.h"

namespace AutoBattleEngine {
namespace {

// With two enemies whose factors against this unit are 1.5 and 0.8, toughness is (1/1.5 + 1) / 2,
// about 0.83. An empty enemy side falls back to plain power, which also avoids dividing by 0.
int ElementAdjustedUnitPower(const BattleUnitSnapshot& unit, const BattleUnits& enemies) {
    if (enemies.empty()) return BattlePower(unit);
    double offense = 0;
    double toughness = 0;
    for (const auto& enemy : enemies) {
        offense += ElementFactor(unit.element, enemy.element);
        // Elements can cost a unit toughness, but never give it any.
        toughness += 1.0f / std::max(1.0f, ElementFactor(enemy.element, unit.element));
    }
    const auto count = static_cast<double>(enemies.size());
    return WeightedPower(unit, static_cast<float>(offense / count), static_cast<float>(toughness / count));
}

}  // namespace

int FormationPower(const GameState& state, const GameConfigs& configs) {
    return TotalPower(BuildAllies(state, configs));
}

int EnemyFormationPower(const EncounterConfig& encounter, const GameConfigs& configs) {
    return TotalPower(BuildEnemies(encounter, configs));
}

int EffectiveFormationPower(const GameState& state, const GameConfigs& configs, const EncounterConfig& encounter) {
    return ElementAdjustedPower(BuildAllies(state, configs), BuildEnemies(encounter, configs));
}

int ElementAdjustedPower(const BattleUnits& allies, const BattleUnits& enemies) {
    // The 64-bit sum leaves room for many large units; the result is brought into int range once,
    // at the end.
    int64_t sum = 0;
    for (const auto& unit : allies) sum += ElementAdjustedUnitPower(unit, enemies);
    return SaturateToInt(sum);
}

std::string EffectivePowerVerdict(int rawPower, int effectivePower) {
    if (rawPower <= 0) return "均衡";
    const float ratio = static_cast<float>(effectivePower) / static_cast<float>(rawPower);
    if (ratio > 1.03f) return "克制占优";
    return ratio < 0.97f ? "被克制" : "均衡";
}

std::vector<std::string> EnemyElements(const EncounterConfig& encounter, const GameConfigs& configs) {
    std::vector<std::string> elements;
    for (const auto& enemy : BuildEnemies(encounter, configs)) {
        if (!enemy.element.empty()) elements.push_back(enemy.element);
    }
    return elements;
}

std::string RecommendCounterElement(const std::vector<std::string>& enemyElements) {
    if (enemyElements.empty()) return {};
    const std::string commonest = std::ranges::min(enemyElements, {}, [&](const std::string& element) {
        // The negated count makes the commonest element the minimum, and the name settles ties, so
        // the advice does not depend on the order of the enemies.
        return std::pair(-std::ranges::count(enemyElements, element), element);
    });
    const auto counter = CounterElement(commonest);
    return counter.empty() ? "" : fmt::format("{}（克{}）", counter, commonest);
}

}  // namespace AutoBattleEngine
