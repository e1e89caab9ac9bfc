#pragma once

#include <string_view>
#include <vector>

#include "base/outcome.h"

struct GameConfigs;
struct GameState;
struct InventoryEntry;

/// What the player does with equipment, each as one step with its announcement and its share of the daily growth task.
/// An owner is "player" or a fellow's id.
namespace EquipmentActions {

/// The unworn pieces for a slot: highest tier first, then by name and instance id.
std::vector<InventoryEntry> Candidates(const GameState& state, const GameConfigs& configs, std::string_view slot);

/// Overload does not refuse a piece; the message warns of it.
Outcome Wear(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view instanceId);
/// Empties a slot, which keeps its growth.
Outcome TakeOff(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view slot);
/// Takes a piece off whoever wears it.
Outcome ReturnToRing(GameState& state, const GameConfigs& configs, std::string_view instanceId);

/// Refines a weapon or armour slot; raises an artifact slot or, once that is fully grown, tempers it.
Outcome RaiseSlot(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view slot);
Outcome BreakThroughArtifactSlot(GameState& state, const GameConfigs& configs, std::string_view owner);
Outcome Recast(GameState& state, const GameConfigs& configs, std::string_view instanceId);

}  // namespace EquipmentActions
