/*
 * Seeded draws come from a table of running differences, and the functions in Random share one
 * process-wide generator seeded on first use. The bounded draws build on Next(), so how many steps
 * each takes is part of the sequence. SmoothNoise keeps no state and hashes lattice coordinates
 * instead.
 */
#include "base/random.h"

#include <cstring>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "base/crypto.h"
#include "base/host.h"
#include "base/numbers.h"
#include "base/process_wide.h"

namespace {

constexpr int MBIG = kIntMax;
constexpr int MSEED = 161'803'398;

int Lifted(int value) { return value < 0 ? value + MBIG : value; }

ProcessWide<std::optional<SeededRandom>> presentation;

SeededRandom& Presentation() {
    if (!*presentation) presentation->emplace(FreshSeed());
    return **presentation;
}

/// The slope at lattice point (x, y), taken toward the offset (dx, dy).
float Gradient(int x, int y, float dx, float dy) {
    // The added 1 keeps x = 0 from hashing to zero, which Xorshift32 would leave at zero.
    const uint32_t hash = Xorshift32(Xorshift32(x * 0x27D4EB2Du + 1) * 0x9E3779B1u + y * 0x165667B1u);
    const float angle = static_cast<float>(hash >> 24) / 128.f * std::numbers::pi_v<float>;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

SeededRandom::SeededRandom(int seed) {
    // The absolute value of kIntMin does not fit an int, so it shares kIntMax's seed; a seed and
    // its negative give the same sequence.
    int mj = MSEED - (seed == kIntMin ? kIntMax : std::abs(seed));
    int mk = 1;
    table[55] = mj;
    for (int i = 1; i < 55; ++i) {
        // As 21 and 55 share no factor, this visits each of 1..54 once; entry 0 stays unused.
        const int ii = 21 * i % 55;
        table[ii] = mk;
        mk = Lifted(mj - mk);
        mj = table[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) table[i] = Lifted(table[i] - table[1 + (i + 30) % 55]);
    }
}

int SeededRandom::Next() {
    inext = inext % 55 + 1;
    inextp = inextp % 55 + 1;
    const int difference = table[inext] - table[inextp];
    // The cap keeps Next() below MBIG and so NextDouble below 1; the capped value is also what the
    // table keeps.
    return table[inext] = difference == MBIG ? MBIG - 1 : Lifted(difference);
}

double SeededRandom::NextDouble() { return Next() * (1.0 / MBIG); }

int SeededRandom::Next(int max) { return Next(0, max); }

int SeededRandom::Next(int min, int max) {
    if (min > max) throw std::out_of_range("SeededRandom: the range is inverted");
    const double range = static_cast<double>(max) - min;
    // An empty range returns `min` but still uses up a draw.
    if (range <= kIntMax) return TruncateToInt(NextDouble() * range) + min;
    const int magnitude = Next();
    // A range too wide for an int takes two draws, the second only for the sign. The sample,
    // shifted by 2147483646, lies in 0..4294967292, so the quotient stays below 1.
    const int sample = Next() % 2 == 0 ? -magnitude : magnitude;
    return WrapToInt(TruncateToInt64((sample + 2147483646.0) / 4294967293.0 * range) + min);
}

int FreshSeed() {
    int seed = 0;
    std::memcpy(&seed, Host::Get().RandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

std::string NewGuid() { return ToHex(Host::Get().RandomBytes(16)); }

namespace Random {

// A float holds every multiple of 1/2^24 below 1 exactly, so the result cannot round up to 1.
float Value() { return static_cast<float>(Presentation().Next(1 << 24)) / (1 << 24); }
float Range(float min, float max) { return min + (max - min) * Value(); }
int Range(int min, int max) { return max > min ? Presentation().Next(min, max) : min; }

}  // namespace Random

float SmoothNoise(float x, float y) {
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const float low = SmoothStep(Gradient(left, bottom, dx, dy), Gradient(left + 1, bottom, dx - 1, dy), dx);
    const float high =
        SmoothStep(Gradient(left, bottom + 1, dx, dy - 1), Gradient(left + 1, bottom + 1, dx - 1, dy - 1), dx);
    // Mid-cell each corner gives at most about 0.707, which the division turns into 0.5; at a
    // lattice point the result is 0.5.
    return Clamp01(0.5f + SmoothStep(low, high, dy) / std::numbers::sqrt2_v<float>);
}
