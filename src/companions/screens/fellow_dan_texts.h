#pragma once

#include <string>

struct FellowDanSlotState;
struct FellowState;
struct GameConfigs;
struct GameState;
struct InnerCoreConfig;

/// What the inner-core window says about a slot.
namespace FellowDanTexts {

std::string SlotUnlockRequirement(int index);
/// The name of the pill that the core is learnt and broken through with.
std::string PillName(const GameConfigs& configs, const InnerCoreConfig& core);
/// A line for each of the three slots.
std::string Effects(const GameConfigs& configs, const FellowState& fellow);
/// The slot's level, essence and branch, and the next step.
std::string Growth(const GameState& state, const GameConfigs& configs, const FellowState& fellow, int index);
std::string NextStep(const GameState& state, const GameConfigs& configs, const FellowState& fellow,
                     const FellowDanSlotState& slot);
std::string BreakthroughAction(const FellowDanSlotState& slot);
std::string BreakthroughCost(const GameState& state, const GameConfigs& configs, const InnerCoreConfig& core,
                             const FellowDanSlotState& slot);

}  // namespace FellowDanTexts
