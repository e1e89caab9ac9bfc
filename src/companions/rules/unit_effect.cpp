#include "companions/rules/unit_effect.h"

#include <fmt/format.h>

void UnitEffect::Apply(BattleUnitSnapshot& unit, int value) const {
    unit.*field = form == Scales ? unit.*field * (100 + value) / 100 : unit.*field + value;
    if (secondField) unit.*secondField += value;
    if (field == &BattleUnitSnapshot::maxHp) unit.hp = unit.maxHp;
    // A combo rate is worth nothing to a unit that never strikes twice.
    if (field == &BattleUnitSnapshot::comboRate && unit.comboCount < 2) unit.comboCount = 2;
}

std::string UnitEffect::Text(int value) const {
    return fmt::format("{}提高{}{}", label, value, form == AddsPoints ? "" : "%");
}
