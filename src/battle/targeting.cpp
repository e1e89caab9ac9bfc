/*
 * Scores and gathers standing units; SelectTarget narrows the field in steps, each falling through
 * to the next when it finds nobody.
 */
#include "battle/targeting.h"

#include <algorithm>

#include "base/lists.h"

namespace AutoBattleEngine {

float HpRatio(const BattleUnitSnapshot& unit) {
    // The divisor is at least 1, so a maximum of 0 cannot cause a division by zero.
    return static_cast<float>(unit.hp) / static_cast<float>(std::max(1, unit.maxHp));
}

BattleUnitSnapshot* SelectTarget(const BattleUnitSnapshot& actor, BattleUnits& units) {
    const auto other = OtherThan(actor);
    if (auto* taunter = Weakest(units, [&](const auto& unit) { return unit.taunt && other(unit); })) return taunter;

    const auto choose = [&](auto eligible) {
        if (actor.targetMode != "spell") return Frailest(units, eligible);
        // The negated resistance lets the less resistant of two equally strong casters win.
        return Highest(
            units, [](const auto& unit) { return std::pair(unit.spellPower, -unit.spellResistance); }, eligible);
    };
    if (auto* front = choose([&](const auto& unit) { return InFrontRow(unit) && other(unit); })) return front;
    // Reached when no other unit stands in front; null if the actor is alone.
    return choose(other);
}

UnitList Standing(BattleUnits& units) { return Select(units, &BattleUnitSnapshot::Stands); }

UnitList Only(BattleUnitSnapshot* unit) { return unit ? UnitList{unit} : UnitList{}; }

int LivingCount(const BattleUnits& units) { return CountIf(units, &BattleUnitSnapshot::Stands); }

}  // namespace AutoBattleEngine
