/*
 * Does decimal arithmetic on a vector of digits, with a scale that says how many of them stand
 * after the point. The operators bring scales into line, work digit by digit and end in Fit, which
 * carries and then rounds to the permitted size. Digits may exceed 9 until then, so an operation
 * must not return before calling Fit.
 */
#include "modes/realms/rules/decimal.h"

#include <string>

#include "base/lists.h"
#include "base/text.h"

namespace {

constexpr int kMaxScale = 28;
constexpr std::string_view kMaxCoefficient = "79228162514264337593543950335";

std::string Written(const std::vector<int>& digits) {
    std::string text;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) text += static_cast<char>('0' + *digit);
    return text;
}

}  // namespace

Decimal::Decimal(int64_t coefficient, int places) : scale(places) {
    // A negative coefficient skips the loop and leaves no digits, which is how zero is stored.
    for (; coefficient > 0; coefficient /= 10) digits.push_back(static_cast<int>(coefficient % 10));
    // Turns a negative scale into real zeros: Decimal(5, -2) becomes 500 at scale 0.
    Widen(0);
}

Decimal Decimal::FromFloat(float value) {
    if (!(value > 0)) return {};
    const auto parts = Split(ReplaceAll(fmt::format("{:.6e}", value), ".", ""), "e");
    // 1234.5 is written as 1.234500e+03, so the coefficient is 1234500 and the scale 6 - 3 = 3.
    Decimal result(ParseInt(parts.front()).value_or(0), 6 - ParseInt(parts.back()).value_or(0));
    result.Fit();
    return result;
}

Decimal operator+(Decimal a, Decimal b) {
    a.Widen(b.scale);
    b.Widen(a.scale);
    a.digits.resize(std::max(a.digits.size(), b.digits.size()));
    for (int i = 0; i < Count(b.digits); ++i) a.digits[i] += b.digits[i];
    a.Fit();
    return a;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal product(0, a.scale + b.scale);
    product.digits.resize(a.digits.size() + b.digits.size());
    for (int i = 0; i < Count(a.digits); ++i) {
        for (int j = 0; j < Count(b.digits); ++j) product.digits[i + j] += a.digits[i] * b.digits[j];
    }
    product.Fit();
    return product;
}

Decimal operator/(Decimal dividend, int64_t divisor) {
    dividend.Widen(kMaxScale + 1);
    int64_t remainder = 0;
    for (auto digit = dividend.digits.rbegin(); digit != dividend.digits.rend(); ++digit) {
        // The remainder stays below the divisor, so the 10^17 limit keeps this product within 64
        // bits.
        remainder = remainder * 10 + *digit;
        *digit = static_cast<int>(remainder / divisor);
        remainder %= divisor;
    }
    // One more digit keeps an inexact quotient from being taken for a tie.
    dividend.Widen(dividend.scale + 1);
    dividend.digits.front() = remainder != 0;
    dividend.Fit();
    return dividend;
}

int64_t Decimal::Rounded() const {
    Decimal whole = *this;
    whole.RoundOff(scale);
    // The leading 0 gives the parser something to read when no digits are left.
    return ParseInt64("0" + Written(whole.digits)).value_or(kInt64Max);
}

void Decimal::Carry() {
    int carry = 0;
    for (int& digit : digits) {
        carry += digit;
        digit = carry % 10;
        carry /= 10;
    }
    for (; carry > 0; carry /= 10) digits.push_back(carry % 10);
    while (!digits.empty() && digits.back() == 0) digits.pop_back();
}

void Decimal::Widen(int places) {
    if (places <= scale) return;
    digits.insert(digits.begin(), places - scale, 0);
    scale = places;
}

void Decimal::RoundOff(int count) {
    if (count <= 0) return;
    // Pads with zeros so that one digit survives the erase and front() stays valid.
    digits.resize(std::max(Count(digits), count + 1));
    const int highest = digits[count - 1];
    const bool beyondHalf = std::any_of(digits.begin(), digits.begin() + count - 1, [](int d) { return d != 0; });
    digits.erase(digits.begin(), digits.begin() + count);
    scale -= count;
    // 2.5 stays 2, 3.5 becomes 4, and 2.51 becomes 3 because a digit beyond the 5 is not zero.
    if (highest > 5 || (highest == 5 && (beyondHalf || digits.front() % 2 == 1))) ++digits.front();
    Carry();
}

void Decimal::Fit() {
    Carry();
    const int width = Count(kMaxCoefficient);
    // A shorter number may fail this text comparison, but its excess is then zero or negative and
    // cuts nothing.
    const bool leadFits = Written(digits).substr(0, width) <= kMaxCoefficient;
    const int excess = Count(digits) - (leadFits ? width : width - 1);
    // Capped at scale, so only decimal places are dropped and never whole digits.
    RoundOff(std::min(scale, std::max(excess, scale - kMaxScale)));
}
