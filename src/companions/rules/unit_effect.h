#pragma once

#include <string>
#include <string_view>

#include "battle/battle_records.h"

/// One kind of bonus that a destiny node, a bond or a soul star gives a battle unit.
struct UnitEffect {
    enum Form {
        Scales,       ///< Raises the field by a percent of itself.
        AddsPoints,   ///< Adds to the field.
        AddsPercent,  ///< Adds to a field that is itself a percent bonus.
    };

    std::string_view id;
    std::string_view label;
    Form form = AddsPoints;
    int BattleUnitSnapshot::*field = nullptr;
    int BattleUnitSnapshot::*secondField = nullptr;

    /// A unit whose maximum health changes is left at full health.
    void Apply(BattleUnitSnapshot& unit, int value) const;
    /// "攻击提高8%".
    std::string Text(int value) const;
};
