#pragma once

#include <array>

#include "base/ticks.h"
#include "sect/rules/sect_common.h"

/// Founding, and the clock of the mode: turns, action points and their reserve.
namespace SectService {

namespace Tenet {
inline constexpr char kQuietude[] = "清静无为";
inline constexpr char kOpenDoors[] = "有教无类";
inline constexpr char kSword[] = "剑行天下";
inline constexpr char kBenevolence[] = "济世安民";
}  // namespace Tenet

inline constexpr std::array<std::string_view, 4> Tenets = {Tenet::kQuietude, Tenet::kOpenDoors, Tenet::kSword,
                                                           Tenet::kBenevolence};

std::string TenetDescription(std::string_view tenet);

/// Whether the player may found a sect. The message gives the reason either way.
Outcome CanUnlock(const GameState& state, const SectConfigs& configs);

/// Founds the sect with its first turn open. An unknown tenet becomes the first.
Outcome Found(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view name,
              std::string_view tenet, Ticks utc);
Outcome Rename(SectState& sect, std::string_view name);

/// Draws a preset name other than the current one.
std::string RandomSectName(SectState& sect, const SectConfigs& configs);

int ActionPointsPerTurn(const SectConfigs& configs);
int ReserveCap(const SectConfigs& configs);

/// Credits the points regained while no turn was open; true when the reserve grew.
bool RefreshReserve(SectState& sect, const SectConfigs& configs, Ticks utc);
/// Seconds to the next point; 0 while the reserve is full or a turn is open.
int ReserveSecondsRemaining(const SectState& sect, const SectConfigs& configs, Ticks utc);

/// Opens a turn with a full turn's points from the reserve.
Outcome StartTurn(SectState& sect, const SectConfigs& configs, Ticks utc);

/// Settles the turn, all or nothing. The message is the report, or why the turn did not end.
/// A failure replaces `state.sect`, so hold no pointer into it across this call.
Outcome EndTurn(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, Ticks utc);

}  // namespace SectService
