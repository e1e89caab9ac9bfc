#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/state/economy_value_service.h"

/// The sect's arithmetic: 64 bits on the way, saturating at the end.
namespace SectMath {

inline constexpr int kIntMax = std::numeric_limits<int>::max();

constexpr int Saturate(int64_t value, int minimum = 0) {
    return static_cast<int>(std::clamp<int64_t>(value, minimum, kIntMax));
}

/// A negative operand counts as 0.
constexpr int SafeAdd(int left, int64_t right) { return EconomyValueService::Add(left, right); }

/// Rounded down; 0 unless both are positive.
constexpr int PercentOf(int value, int percent) { return EconomyValueService::ScalePositive(value, percent); }

/// Rounds the double product up, so an inexact factor shows: 100 × 1.1 gives 111.
int ScaleUp(int value, double factor);

}  // namespace SectMath
