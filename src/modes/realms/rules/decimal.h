#pragma once

#include <cstdint>
#include <vector>

/// A non-negative decimal number with a 96-bit coefficient and up to 28 places. A result that does not fit is rounded
/// half to even, so a budget comes out the same to the unit on every device. A negative input counts as 0.
class Decimal {
public:
    /// `coefficient` with the point moved `places` to the left: Decimal(62, 2) is 0.62.
    Decimal(int64_t coefficient = 0, int places = 0);

    /// The seven significant digits that a float holds.
    static Decimal FromFloat(float value);

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// The divisor must be positive and below 10^17.
    friend Decimal operator/(Decimal dividend, int64_t divisor);

    /// Half to even, stopping at the 64-bit maximum.
    int64_t Rounded() const;

private:
    void Carry();
    void Widen(int places);
    void RoundOff(int count);
    void Fit();

    std::vector<int> digits;  ///< Least significant first, without leading zeros.
    int scale = 0;
};
