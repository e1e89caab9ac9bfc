#pragma once

#include <cstdint>

#include "battle/battle_records.h"

namespace AutoBattleEngine {

/// The one number that rates a unit; at least 1.
int BattlePower(const BattleUnitSnapshot& unit);

/// `BattlePower` with attack and spell power times `offense`, and hit points and defence times `toughness`.
int WeightedPower(const BattleUnitSnapshot& unit, float offense, float toughness);

/// The sum of `BattlePower` over the units, fallen ones included, in 64 bits: five strong units overflow an int.
int64_t SummedPower(const BattleUnits& units);

/// `SummedPower` kept within the int range, for every rating that is shown or compared as an int.
int TotalPower(const BattleUnits& units);

/// Scales stats and rates toward a total power, to within 1.5% if eight passes get there. A scaled unit is at full
/// health. Nothing happens for a target below 1.
void ScaleFormationToPower(BattleUnits& units, int targetPower);

/// A rate times `scale`, rounded and kept within 0..100.
int ScaleProb(int value, float scale);

}  // namespace AutoBattleEngine
