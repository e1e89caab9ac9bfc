/*
 * Rates units with a single number and scales whole formations to a wanted total. BattlePower and
 * WeightedPower share the same weights, so their results can be compared. Scaling works by
 * repetition: measure the sum, scale each unit by the ratio, and measure again.
 */
#include "battle/unit_power.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "battle/damage.h"

namespace AutoBattleEngine {
namespace {

constexpr int kMostScalingPasses = 8;
constexpr float kScalingTolerance = 0.015f;

/// The rates that count toward power. Spell accuracy is scaled with them, but not rated.
constexpr int BattleUnitSnapshot::*kRatedRates[] = {
    &BattleUnitSnapshot::hitRate,          &BattleUnitSnapshot::dodgeRate,        &BattleUnitSnapshot::comboRate,
    &BattleUnitSnapshot::counterRate,      &BattleUnitSnapshot::physicalCritRate, &BattleUnitSnapshot::spellCritRate,
    &BattleUnitSnapshot::spellPenetration, &BattleUnitSnapshot::spellResistance,
};

int Positive(int value) { return std::max(0, value); }

int Scaled(int value, float scale) { return RoundToInt(scale * static_cast<float>(value)); }

// Attack 100, spell power 50, 900 hit points and defence 40 rate 500 + 100 + 300 + 160 = 1060.
int StatPower(int attack, int spellPower, int maxHp, int defense) {
    return 5 * attack + 2 * Positive(spellPower) + maxHp / 3 + 4 * defense;
}

/// Everything that elements leave alone.
int OtherPower(const BattleUnitSnapshot& unit) {
    int rates = 0;
    for (const auto rate : kRatedRates) rates += Positive(unit.*rate);
    // The rates are added up before they are halved, so odd values lose at most one half in total.
    return rates / 2 + 2 * unit.speed + Positive(unit.shield) / 3 + 3 * Positive(unit.artifactValue) +
           Positive(unit.skillExpectedValue) + Positive(unit.mechanicExpectedValue);
}

void ScaleUnit(BattleUnitSnapshot& unit, float scale) {
    SetFullHp(unit, std::max(1, Scaled(unit.maxHp, scale)));
    for (int* stat : {&unit.attack, &unit.spellPower, &unit.speed, &unit.skillExpectedValue}) {
        *stat = std::max(1, Scaled(*stat, scale));
    }
    unit.defense = Positive(Scaled(unit.defense, scale));
    // Comes after the hit points, so that the cap is worked out from the scaled unit.
    unit.shield = std::clamp(Scaled(unit.shield, scale), 0, ShieldCap(unit));
    for (const auto rate : kRatedRates) unit.*rate = ScaleProb(unit.*rate, scale);
    unit.spellHitRate = ScaleProb(unit.spellHitRate, scale);
}

}  // namespace

int BattlePower(const BattleUnitSnapshot& unit) {
    return std::max(1, StatPower(unit.attack, unit.spellPower, unit.maxHp, unit.defense) + OtherPower(unit));
}

int WeightedPower(const BattleUnitSnapshot& unit, float offense, float toughness) {
    return std::max(1, StatPower(Scaled(unit.attack, offense), Scaled(unit.spellPower, offense),
                                 Scaled(unit.maxHp, toughness), Scaled(Positive(unit.defense), toughness)) +
                           OtherPower(unit));
}

int64_t SummedPower(const BattleUnits& units) {
    int64_t sum = 0;
    for (const auto& unit : units) sum += BattlePower(unit);
    return sum;
}

int TotalPower(const BattleUnits& units) { return SaturateToInt(SummedPower(units)); }

void ScaleFormationToPower(BattleUnits& units, int targetPower) {
    if (targetPower < 1) return;
    // One pass rarely lands exactly: rounding, floors, capped rates and the unscaled artifact and
    // mechanic values hold the sum back. From 1000 toward 2000 with 100 unscaled, the first pass
    // reaches about 1900 and the next scales by 1.05.
    for (int pass = 0; pass < kMostScalingPasses; ++pass) {
        const int64_t sum = SummedPower(units);
        // Each unit rates at least 1, so this happens only for an empty formation, and it prevents
        // a division by zero.
        if (sum <= 0) return;
        // A large gap is closed over several passes: a tenfold rise starts with a factor of 4.
        const float scale = std::clamp(static_cast<float>(targetPower) / static_cast<float>(sum), 0.25f, 4.0f);
        if (std::abs(1.0f - scale) < kScalingTolerance) return;
        for (auto& unit : units) ScaleUnit(unit, scale);
    }
}

int ScaleProb(int value, float scale) { return std::clamp(Scaled(value, scale), 0, 100); }

}  // namespace AutoBattleEngine
