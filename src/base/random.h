#pragma once

#include <array>
#include <cstdint>
#include <string>

/// One step of the 13, 17, 5 xorshift whose state the saves keep. Zero stays zero.
constexpr uint32_t Xorshift32(uint32_t state) {
    state ^= state << 13;
    state ^= state >> 17;
    return state ^ state << 5;
}

/// Knuth's subtractive generator. Maps and paths are rebuilt from saved seeds, so its sequence can never change.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    /// In 0..2147483646.
    int Next();
    /// In 0..max-1; 0 when `max` is 0. Throws std::out_of_range when it is negative.
    int Next(int max);
    /// In min..max-1. Throws std::out_of_range when `min > max`.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();

private:
    std::array<int, 56> table{};
    int inext = 0;
    int inextp = 21;
};

/// A seed from the host's entropy.
int FreshSeed();

/// A random GUID as 32 hexadecimal digits.
std::string NewGuid();

/// Randomness for presentation, which nothing saved depends on.
namespace Random {

/// In [0, 1).
float Value();
float Range(float min, float max);
/// In min..max-1.
int Range(int min, int max);

}  // namespace Random

/// Gradient noise in 0..1, smooth in both coordinates.
float SmoothNoise(float x, float y);
