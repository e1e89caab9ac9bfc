/*
 * Finds an element's counter by its place in a ring and turns the relation of two elements into a
 * striking factor.
 */
#include "battle/elements.h"

#include <array>
#include <cstddef>

namespace AutoBattleEngine {
namespace {

/// Each overcomes the next.
constexpr std::array<std::string_view, 5> kCycle = {"木", "土", "水", "火", "金"};

// An unknown `b` has an empty counter, which would otherwise match an empty `a`.
bool Overcomes(std::string_view a, std::string_view b) { return !a.empty() && CounterElement(b) == a; }

}  // namespace

float ElementFactor(std::string_view a, std::string_view b) {
    if (Overcomes(a, b)) return 1.25f;
    return Overcomes(b, a) ? 0.85f : 1.0f;
}

std::string_view CounterElement(std::string_view element) {
    for (std::size_t i = 0; i < kCycle.size(); ++i) {
        if (kCycle[(i + 1) % kCycle.size()] == element) return kCycle[i];
    }
    return {};
}

}  // namespace AutoBattleEngine
