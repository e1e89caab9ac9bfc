#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// An instant (100 ns since 0001-01-01) or a span. An instant is UTC unless its name says China.
using Ticks = int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
inline constexpr Ticks kUnixEpoch = 719'162 * kTicksPerDay;
/// The last tick of the year 9999.
inline constexpr Ticks kMaxTicks = 3'652'059 * kTicksPerDay - 1;

constexpr Ticks Milliseconds(int64_t count) { return count * kTicksPerMillisecond; }
constexpr Ticks Seconds(int64_t count) { return count * kTicksPerSecond; }
constexpr Ticks Minutes(int64_t count) { return count * kTicksPerMinute; }
constexpr Ticks Hours(int64_t count) { return count * kTicksPerHour; }
constexpr Ticks Days(int64_t count) { return count * kTicksPerDay; }
// A span is never measured through a floating-point number, which would round it: these catch that at compile time.
template <std::floating_point T>
Ticks Milliseconds(T) = delete;
template <std::floating_point T>
Ticks Seconds(T) = delete;
template <std::floating_point T>
Ticks Minutes(T) = delete;
template <std::floating_point T>
Ticks Hours(T) = delete;
template <std::floating_point T>
Ticks Days(T) = delete;

constexpr double TotalSeconds(Ticks span) { return static_cast<double>(span) / kTicksPerSecond; }
constexpr double TotalMinutes(Ticks span) { return static_cast<double>(span) / kTicksPerMinute; }
constexpr double TotalHours(Ticks span) { return static_cast<double>(span) / kTicksPerHour; }
constexpr double TotalDays(Ticks span) { return static_cast<double>(span) / kTicksPerDay; }

constexpr bool IsValidInstant(Ticks instant) { return instant >= 0 && instant <= kMaxTicks; }
constexpr Ticks ToChinaTime(Ticks utc) { return utc + Hours(8); }
constexpr Ticks FromChinaTime(Ticks chinaTime) { return chinaTime - Hours(8); }

// The rest read an instant as it stands, UTC or China time alike.

constexpr Ticks StartOfDay(Ticks instant) { return instant - instant % kTicksPerDay; }
/// 0 on Monday, 6 on Sunday.
constexpr int DaysSinceMonday(Ticks instant) { return static_cast<int>(instant / kTicksPerDay % 7); }
constexpr Ticks StartOfWeek(Ticks instant) { return StartOfDay(instant) - Days(DaysSinceMonday(instant)); }

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
CivilTime ToCivil(Ticks instant);
Ticks FromCivil(const CivilTime& time);

/// Fills yyyy, MM, dd, HH, mm, ss and fff into `pattern`.
std::string FormatTime(Ticks instant, std::string_view pattern);
/// "yyyy-MM-dd"
std::string DateKey(Ticks instant);
/// The DateKey of the week's Monday.
std::string WeekKey(Ticks instant);

/// Midnight of an exact "yyyy-MM-dd".
std::optional<Ticks> ParseDateKey(std::string_view key);
/// An exact "yyyy-MM-ddTHH:mm:ssZ".
std::optional<Ticks> ParseUtc(std::string_view text);
