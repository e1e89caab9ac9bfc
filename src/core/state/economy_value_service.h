#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

/// Resource arithmetic that never wraps around.
namespace EconomyValueService {

/// The sum in the width of `current`, stopping at that width's maximum. A negative operand counts as 0.
template <std::signed_integral Amount>
constexpr Amount Add(Amount current, int64_t amount) {
    const Amount base = std::max<Amount>(0, current);
    if (amount <= 0) return base;
    const Amount room = std::numeric_limits<Amount>::max() - base;
    return base + static_cast<Amount>(std::min<int64_t>(room, amount));
}

/// `percent` of `amount`, rounded down and capped at the 32-bit maximum; 0 unless both are positive.
constexpr int ScalePositive(int amount, int percent) {
    if (amount <= 0 || percent <= 0) return 0;
    return static_cast<int>(std::min<int64_t>(int64_t{amount} * percent / 100, std::numeric_limits<int>::max()));
}

}  // namespace EconomyValueService
