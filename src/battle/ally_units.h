#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "battle/battle_records.h"

struct BattleProfileConfig;
struct FellowSkillConfig;
struct GameConfigs;
struct GameState;

namespace AutoBattleEngine {

/// The units of the saved formation, in battle position order.
BattleUnits BuildAllies(const GameState& state, const GameConfigs& configs);

/// The units of any five slots, with their bonds and synergies, in battle position order (slots 1, 3, 4, 0, 2).
/// A unit in `customSlots` stands in for the id of its slot; an empty or unknown id leaves no unit.
BattleUnits BuildFormationSnapshots(const GameState& state, const GameConfigs& configs,
                                    const std::vector<std::string>& formationIds,
                                    std::span<const std::optional<BattleUnitSnapshot>> customSlots,
                                    std::string_view firstSlotBattleRow);

/// One unit of the saved formation, with everything the formation gives it; nothing if `id` is not fielded.
std::optional<BattleUnitSnapshot> BuildAllySnapshot(const GameState& state, const GameConfigs& configs,
                                                    std::string_view id);

/// The player's character with its growth, equipment and techniques, but no estimate of its skill.
BattleUnitSnapshot CreatePlayerSnapshot(const GameState& state, const GameConfigs& configs);

/// The player's character as it is rated alone: with the skill estimate, without bonds or synergies.
BattleUnitSnapshot BuildPlayerSnapshot(const GameState& state, const GameConfigs& configs);

/// A profile's spell power in percent of attack; 100 without a profile.
int SpellPowerRate(const BattleProfileConfig* profile);

/// Gives the unit a profile's rates and derives its spell power from its attack; nothing without a profile.
void ApplyBattleProfile(BattleUnitSnapshot& unit, const BattleProfileConfig* profile);

/// Applies the profile of a fellow unit's type, on either side, and adds its skill's power (`skill` may be null).
void ApplyFellowProfile(const GameConfigs& configs, const FellowSkillConfig* skill, BattleUnitSnapshot& unit);

}  // namespace AutoBattleEngine
