#pragma once

#include <string_view>

namespace AutoBattleEngine {

/// The factor of element `a` striking element `b`: 1.25 if it overcomes it, 0.85 if it is overcome, else 1.
float ElementFactor(std::string_view a, std::string_view b);

/// The element that overcomes this one; empty for anything outside the five.
std::string_view CounterElement(std::string_view element);

}  // namespace AutoBattleEngine
