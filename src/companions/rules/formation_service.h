#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/outcome.h"

struct FellowConfig;
struct GameConfigs;
struct GameState;

/// The five-slot formation. A refusal with an empty message is one that the player need not hear about.
namespace FormationService {

inline constexpr int FormationSize = 5;
/// The tabs of the roster and the selector.
inline constexpr std::array<std::string_view, 6> kCategories = {"全部", "灵兽", "器灵", "道侣", "傀儡", "异人"};

/// Nothing can be changed while a secret-realm expedition is under way.
bool IsLocked(const GameState& state);
/// `id` is "player" or a fellow's.
bool IsDeployed(const GameState& state, std::string_view id);
/// Slots 1 and 2 are the front row, 3 and 4 the back; slot 0 stands where the player put it.
bool IsFrontRow(const GameState& state, int slot);

bool InCategory(const FellowConfig& config, std::string_view category);
/// The owned fellows of a category, best quality first and then strongest first.
std::vector<const FellowConfig*> RosterCards(const GameState& state, const GameConfigs& configs,
                                             std::string_view category);
/// Those of `RosterCards` who are not deployed.
std::vector<const FellowConfig*> AvailableCards(const GameState& state, const GameConfigs& configs,
                                                std::string_view category);

Outcome Deploy(GameState& state, const GameConfigs& configs, int slot, std::string_view id);
Outcome RemoveAt(GameState& state, const GameConfigs& configs, int slot);
/// Moves the unit in slot 0 to the other row. `playerLabel` is how the message names the player.
Outcome ToggleFirstSlotRow(GameState& state, const GameConfigs& configs, std::string_view playerLabel);

}  // namespace FormationService
