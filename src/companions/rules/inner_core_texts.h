#pragma once

#include <string>

struct FellowDanSlotState;
struct FellowState;
struct GameConfigs;
struct InnerCoreConfig;

/// How inner cores are described.
namespace FellowDanService {

/// The resonance of the fellow's three cores.
std::string Resonance(const GameConfigs& configs, const FellowState& fellow);

/// What the core does in this slot, in a line; "未装入内丹" without a core.
std::string CompactCombatDescription(const GameConfigs& configs, const FellowState& fellow, const InnerCoreConfig* core,
                                     const FellowDanSlotState& slot);

/// Value, effect and branches, a line each. Without a slot, the core is described at level 0.
std::string DetailedCombatDescription(const GameConfigs& configs, const FellowState& fellow,
                                      const InnerCoreConfig* core, const FellowDanSlotState* slot);

}  // namespace FellowDanService
