#pragma once

// Claims are bits of a saved mask. A bit's number is taken modulo 32.

constexpr int ClaimBit(int bit) { return static_cast<int>(1u << (bit & 31)); }
constexpr bool IsClaimed(int mask, int bit) { return (mask & ClaimBit(bit)) != 0; }
constexpr void MarkClaimed(int& mask, int bit) { mask |= ClaimBit(bit); }
