#pragma once

#include <cstdint>
#include <string>

/// The short form of a large number: 9999, 1.5万, 1.23亿.
std::string FormatNumber(int64_t value);

/// At most `decimals` decimals and no trailing zeros. Rounds half away from zero on the decimal digits that the type
/// holds (7 or 15), so 1.005 reads 1.01, as a person would round it.
std::string FormatDecimal(float value, int decimals);
std::string FormatDecimal(double value, int decimals);

/// As FormatDecimal, with exactly `decimals` decimals.
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);
