#pragma once

#include <cstdint>
#include <string_view>

// Saved rolls and daily content derive from these, so they can never change. All run over UTF-16 units.

/// h = h * 31 + unit, from `start`, wrapping.
int Hash31(std::string_view text, int start);

/// 32-bit FNV-1a.
uint32_t Fnv1a(std::string_view text);

constexpr int WithoutSignBit(int hash) { return hash & 0x7FFFFFFF; }

/// Fnv1a without its top bit.
inline int PositiveHash(std::string_view text) { return WithoutSignBit(static_cast<int>(Fnv1a(text))); }

/// Hash31 from 17, without its top bit.
inline int StableHash(std::string_view text) { return WithoutSignBit(Hash31(text, 17)); }
