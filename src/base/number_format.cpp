/*
 * Numbers become text by rounding decimal digits rather than the binary value. Fixed does the
 * rounding on a digit string, the FormatFixed overloads choose how many digits their type is
 * trusted for, and FormatDecimal then strips trailing zeros. FormatNumber scales large values
 * first; negative ones fall through to plain digits.
 */
#include "base/number_format.h"

#include <cmath>

#include "base/text.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    // Reached when every digit was 9, or there were none: "99" becomes "100" and "" becomes "1".
    digits.insert(0, 1, '1');
}

// For 1.005 with 15 digits and 2 decimals the mantissa is 100500000000000 and kept is 3: "100" is
// followed by a 5, so it becomes "101" and then "1.01".
std::string Fixed(double value, int significant, int decimals) {
    if (!std::isfinite(value)) value = 0;
    const auto scientific = Split(fmt::format("{:.{}e}", std::fabs(value), significant - 1), "e");
    const auto mantissa = ReplaceAll(scientific[0], ".", "");
    const int kept = *ParseInt(scientific[1]) + 1 + decimals;

    std::string digits = kept > 0 ? mantissa : "";
    if (kept > 0) digits.resize(kept, '0');
    // With kept at 0 the first digit still decides: 0.006 to 2 decimals gives "1", padded below to
    // "001" and read as 0.01.
    if (kept >= 0 && kept < significant && mantissa[kept] >= '5') AddOne(digits);

    // Tested after rounding, so -0.001 to 2 decimals reads 0.00 without a minus sign.
    const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    if (std::ssize(digits) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return negative ? '-' + digits : digits;
}

std::string WithoutTrailingZeros(std::string text) {
    // Without a decimal point the zeros count: 100 must not become 1.
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

std::string FormatNumber(int64_t value) {
    if (value >= 100'000'000) return FormatDecimal(static_cast<float>(value) / 100'000'000.f, 2) + "亿";
    if (value >= 10'000) return FormatDecimal(static_cast<float>(value) / 10'000.f, 2) + "万";
    return std::to_string(value);
}

std::string FormatDecimal(float value, int decimals) { return WithoutTrailingZeros(FormatFixed(value, decimals)); }
std::string FormatDecimal(double value, int decimals) { return WithoutTrailingZeros(FormatFixed(value, decimals)); }
std::string FormatFixed(float value, int decimals) { return Fixed(value, kFloatDigits, decimals); }
std::string FormatFixed(double value, int decimals) { return Fixed(value, kDoubleDigits, decimals); }
