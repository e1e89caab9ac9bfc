#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "base/ticks.h"

struct DailyActivityConfig;
struct DailyConfig;
struct GameConfigs;
struct GameState;
struct ProgressionConfig;

/// Weekly goals, achievements and the daily activity chests.
namespace ProgressionService {

inline constexpr std::string_view kWeekly = "weekly";
inline constexpr std::string_view kAchievement = "achievement";

/// Starts a new week when Monday has come. A clock turned back never resets one.
void RefreshWeek(GameState& state, Ticks chinaNow);

/// The rows of a group, ordered by bit.
std::vector<const ProgressionConfig*> Entries(const GameConfigs& configs, std::string_view group);
/// The same rows: ready ones first, then unfinished, then claimed.
std::vector<const ProgressionConfig*> DisplayEntries(const GameState& state, const GameConfigs& configs,
                                                     std::string_view group);

/// The value of the row's metric; 0 for an unknown metric.
int Progress(const GameState& state, const ProgressionConfig& entry);
bool Claimed(const GameState& state, const ProgressionConfig& entry);
bool Ready(const GameState& state, const ProgressionConfig& entry);
Outcome Claim(GameState& state, const ProgressionConfig& entry);
/// An empty group means every row.
bool HasClaimable(const GameState& state, const GameConfigs& configs, std::string_view group = {});

/// Today's activity points, 0 to 100: 30 for each task reached and 10 for signing in.
int DailyActivity(const GameState& state, const DailyConfig& daily);
bool DailyActivityClaimed(const GameState& state, const DailyActivityConfig& chest);
bool CanClaimDailyActivity(const GameState& state, const DailyConfig& daily, const DailyActivityConfig& chest);
Outcome ClaimDailyActivity(GameState& state, const DailyConfig& daily, const DailyActivityConfig& chest);
bool HasDailyActivityClaimable(const GameState& state, const GameConfigs& configs);

std::string WeeklySummary(const GameState& state);
std::string AchievementSummary(const GameState& state, const GameConfigs& configs);

}  // namespace ProgressionService
