#pragma once

#include <string>

struct GameState;

/// The wording of the cave's overview and of its facilities.
namespace CaveTexts {

/// Whole minutes as "6分", anything else as "450秒".
std::string FormatInterval(int seconds);
std::string Summary(const GameState& state);
std::string FacilityCurrentInfo(const GameState& state, int facility);
/// The same figures after one more upgrade.
std::string FacilityPreviewInfo(const GameState& state, int facility);
std::string FacilityCostInfo(const GameState& state, int facility);

}  // namespace CaveTexts
