#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/battle_records.h"

/// Ways to pick a unit. All look at standing units only, give null when there is none, and on equal keys prefer the
/// unit that comes first.
namespace AutoBattleEngine {

inline constexpr std::string_view kFrontRow = "前排";
inline constexpr std::string_view kBackRow = "后排";

float HpRatio(const BattleUnitSnapshot& unit);

/// Attack plus spell power.
inline int Might(const BattleUnitSnapshot& unit) { return unit.attack + unit.spellPower; }

inline bool InFrontRow(const BattleUnitSnapshot& unit) { return unit.row == kFrontRow; }
inline bool InBackRow(const BattleUnitSnapshot& unit) { return unit.row == kBackRow; }

struct AnyUnit {
    bool operator()(const BattleUnitSnapshot&) const { return true; }
};

inline auto OtherThan(const BattleUnitSnapshot& excluded) {
    return [&excluded](const BattleUnitSnapshot& unit) { return &unit != &excluded; };
}

BattleUnitSnapshot* Best(BattleUnits& units, auto better, auto key, auto eligible) {
    BattleUnitSnapshot* best = nullptr;
    for (auto& unit : units) {
        if (!unit.Stands() || !std::invoke(eligible, unit)) continue;
        if (!best || better(std::invoke(key, unit), std::invoke(key, *best))) best = &unit;
    }
    return best;
}

template <class Filter = AnyUnit>
BattleUnitSnapshot* Lowest(BattleUnits& units, auto key, Filter eligible = {}) {
    return Best(units, std::less{}, key, eligible);
}

template <class Filter = AnyUnit>
BattleUnitSnapshot* Highest(BattleUnits& units, auto key, Filter eligible = {}) {
    return Best(units, std::greater{}, key, eligible);
}

/// The unit with the lowest share of its hit points left.
template <class Filter = AnyUnit>
BattleUnitSnapshot* Weakest(BattleUnits& units, Filter eligible = {}) {
    return Lowest(units, HpRatio, eligible);
}

/// The weakest unit; of equally weak ones, the one with the lowest defence.
template <class Filter = AnyUnit>
BattleUnitSnapshot* Frailest(BattleUnits& units, Filter eligible = {}) {
    return Lowest(
        units, [](const auto& unit) { return std::pair(HpRatio(unit), unit.defense); }, eligible);
}

/// The ordinary choice, never the actor itself: a taunting unit, else the front row before the back; there the
/// strongest caster for an actor in "spell" mode, else the frailest.
BattleUnitSnapshot* SelectTarget(const BattleUnitSnapshot& actor, BattleUnits& units);

using UnitList = std::vector<BattleUnitSnapshot*>;

/// The units that stand at this moment.
UnitList Standing(BattleUnits& units);

/// A list of this one unit; empty for null.
UnitList Only(BattleUnitSnapshot* unit);

int LivingCount(const BattleUnits& units);

}  // namespace AutoBattleEngine
