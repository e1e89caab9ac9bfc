/*
 * Converts between tick counts, calendar fields and fixed-width text. Formatting goes through
 * ToCivil, and parsing goes through FromCivil and then back through FormatTime to check the
 * result, so a change to one direction affects what the other accepts. No time zone is applied:
 * the fields are those of the instant as given.
 */
#include "base/ticks.h"

#include <chrono>

#include "base/numbers.h"
#include "base/text.h"

namespace {

// ParseExact reads fields at fixed offsets, so a pattern passed to it must keep year, month and
// day at 0, 5 and 8, and any time at 11, 14 and 17.
constexpr std::string_view kDatePattern = "yyyy-MM-dd";
constexpr std::string_view kUtcPattern = "yyyy-MM-ddTHH:mm:ssZ";

/// Reads the fields by position and accepts the text only if it prints back the same, which rules out 30 February.
std::optional<Ticks> ParseExact(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    const auto field = [&](size_t at, size_t length) {
        // Fields past the end of a date-only text read as 0, which makes it midnight.
        return at < text.size() ? Clamp(ParseInt(text.substr(at, length)).value_or(0), 0, 9999) : 0;
    };
    const Ticks instant = FromCivil({field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)});
    // "2026-02-30" becomes 2 March and prints as "2026-03-02", so it is refused. Wrong
    // punctuation, and signs or spaces that ParseInt lets through, fail here too.
    if (FormatTime(instant, pattern) != text) return std::nullopt;
    return instant;
}

}  // namespace

CivilTime ToCivil(Ticks instant) {
    using namespace std::chrono;
    // An instant out of range reads as the first or last one the calendar covers.
    instant = Clamp(instant, 0, kMaxTicks);
    const year_month_day date{sys_days{days{(StartOfDay(instant) - kUnixEpoch) / kTicksPerDay}}};
    // 45296 seconds into the day split into 12:34:56.
    const int second = static_cast<int>(instant % kTicksPerDay / kTicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

Ticks FromCivil(const CivilTime& time) {
    using namespace std::chrono;
    // The month is clamped because chrono defines no date for an invalid one; a day past the
    // month's end runs on into the next.
    const sys_days date = year{time.year} / Clamp(time.month, 1, 12) / time.day;
    return kUnixEpoch + Days(date.time_since_epoch().count()) + Hours(time.hour) + Minutes(time.minute) +
           Seconds(time.second);
}

std::string FormatTime(Ticks instant, std::string_view pattern) {
    const auto time = ToCivil(instant);
    const std::pair<std::string_view, int> fields[] = {{"yyyy", time.year},
                                                       {"MM", time.month},
                                                       {"dd", time.day},
                                                       {"HH", time.hour},
                                                       {"mm", time.minute},
                                                       {"ss", time.second},
                                                       {"fff", PositiveMod(instant / kTicksPerMillisecond, 1000)}};
    std::string text(pattern);
    for (const auto& [mark, value] : fields) {
        // Only the first occurrence of a mark is filled, padded with zeros to the mark's length:
        // month 2 gives "02".
        if (const auto at = text.find(mark); at != text.npos) {
            text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
        }
    }
    return text;
}

std::string DateKey(Ticks instant) { return FormatTime(instant, kDatePattern); }
std::string WeekKey(Ticks instant) { return DateKey(StartOfWeek(instant)); }

std::optional<Ticks> ParseDateKey(std::string_view key) { return ParseExact(key, kDatePattern); }
std::optional<Ticks> ParseUtc(std::string_view text) { return ParseExact(text, kUtcPattern); }
