#pragma once

#include <string_view>
#include <vector>

#include "base/outcome.h"

struct GameConfigs;
struct GameState;
struct SkillConfig;

/// The player's three technique slots: slot 0 is cast in battle, slots 1 and 2 give passives.
namespace TechniqueLoadoutService {

/// Null for an empty slot or an id without a row.
const SkillConfig* Equipped(const GameState& state, const GameConfigs& configs, int slot);

/// The learned techniques, by the mastery that they need and then by name.
std::vector<const SkillConfig*> Learned(const GameState& state, const GameConfigs& configs);
/// The slot's own technique, then the learned ones that are in no slot.
std::vector<const SkillConfig*> Choices(const GameState& state, const GameConfigs& configs, int slot);

/// Refuses a technique that is not learned or is in a slot already.
Outcome Equip(GameState& state, const SkillConfig& skill, int slot);
/// Refuses slot 0.
Outcome Unequip(GameState& state, int slot);

}  // namespace TechniqueLoadoutService
