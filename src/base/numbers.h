#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// The build makes 32-bit arithmetic wrap and keeps float as float; these helpers cover the rest.

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();
inline constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

/// Unlike std::clamp this allows `low > high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp(value, 0, 1);
}

/// The nearest 32-bit value.
constexpr int SaturateToInt(int64_t value) { return static_cast<int>(Clamp(value, kIntMin, kIntMax)); }

/// The low 32 bits.
constexpr int WrapToInt(int64_t value) { return static_cast<int>(value); }

/// Toward zero. Every conversion below saturates, and makes 0 of a NaN.
constexpr int64_t TruncateToInt64(double value) {
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return kInt64Max;
    if (value <= -kLimit) return kInt64Min;
    return value == value ? static_cast<int64_t>(value) : 0;
}
constexpr int TruncateToInt(double value) { return SaturateToInt(TruncateToInt64(value)); }

/// Half to even.
inline int64_t RoundToInt64(double value) { return TruncateToInt64(std::nearbyint(value)); }
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

/// Half away from zero.
inline int64_t RoundAwayToInt64(double value) { return TruncateToInt64(std::round(value)); }
inline int RoundAwayToInt(double value) { return TruncateToInt(std::round(value)); }

inline int64_t FloorToInt64(double value) { return TruncateToInt64(std::floor(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int64_t CeilToInt64(double value) { return TruncateToInt64(std::ceil(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// The remainder in 0..divisor-1, also of a negative value. The divisor must be positive.
constexpr int PositiveMod(int64_t value, int divisor) {
    return static_cast<int>((value % divisor + divisor) % divisor);
}

/// From `from` to `to` as `t` goes from 0 to 1; `t` is clamped.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// Where `value` lies between `from` and `to`, in 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Like Lerp, easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3.f - 2.f * t));
}
