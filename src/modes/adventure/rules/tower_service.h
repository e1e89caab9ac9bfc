#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"
#include "core/tables/encounter_config.h"

struct GameConfigs;
struct GameState;
struct TowerFloorConfig;

/// The tower: a ladder of free battles that each pay once, and a daily reward for the height reached.
namespace TowerService {

/// 0 for an empty table.
int MaxFloor(const GameConfigs& configs);
/// The first clears of mainline stages that open the tower.
int EntryUnlockWins(const GameConfigs& configs);

/// The lowest floor that is not cleared yet; null at the top.
const TowerFloorConfig* NextFloor(const GameState& state, const GameConfigs& configs);
/// Cleared floors may be fought again. A null floor is refused.
Outcome CanChallenge(const GameState& state, const GameConfigs& configs, const TowerFloorConfig* floor);
EncounterConfig Encounter(const TowerFloorConfig& floor);
/// Pays a first clear. A replay or a floor out of order changes nothing and fails with its message.
Outcome SettleVictory(GameState& state, const GameConfigs& configs, const TowerFloorConfig& floor);

/// One tier for every five floors begun, at most 30.
int DailyRewardTier(int highestFloor);
int DailyRewardStones(int highestFloor);
int DailyRewardEssence(int highestFloor);
/// The date key under which today's reward is claimed.
std::string DailyRewardKey(const GameState& state);
bool CanClaimDailyReward(const GameState& state, std::string_view dateKey);
std::string DailyRewardPreview(const GameState& state);
Outcome ClaimDailyReward(GameState& state, std::string_view dateKey);

}  // namespace TowerService
