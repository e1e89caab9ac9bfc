#pragma once

#include <cstdint>
#include <span>

#include "base/numbers.h"
#include "core/state/economy_value_service.h"

/// The sect's arithmetic: 64 bits on the way, saturating at the end.
namespace SectMath {

constexpr int Saturate(int64_t value, int minimum = 0) { return SaturateToInt(std::max<int64_t>(minimum, value)); }

/// A negative operand counts as 0.
constexpr int SafeAdd(int left, int64_t right) { return EconomyValueService::Add(left, right); }

/// Rounded down; 0 unless both are positive.
constexpr int PercentOf(int value, int percent) { return EconomyValueService::ScalePositive(value, percent); }

/// Rounds the double product up, so an inexact factor shows: 100 × 1.1 gives 111.
inline int ScaleUp(int value, double factor) { return CeilToInt(value * factor); }

constexpr void RaiseTo(int& value, int minimum) { value = std::max(value, minimum); }

/// Moves a gauge such as fatigue or loyalty, keeping it within 0..100.
constexpr void Shift(int& gauge, int change) { gauge = Clamp(gauge + change, 0, 100); }

constexpr int Sum(std::span<const int> weights) {
    int sum = 0;
    for (const int weight : weights) sum = SafeAdd(sum, weight);
    return sum;
}

/// The first index at which the running sum of the weights exceeds `roll`; else the last.
constexpr int WeightedIndex(std::span<const int> weights, int roll) {
    int index = 0;
    for (; index + 1 < static_cast<int>(weights.size()); ++index) {
        roll -= std::max(0, weights[index]);
        if (roll < 0) break;
    }
    return index;
}

}  // namespace SectMath
