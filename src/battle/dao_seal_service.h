#pragma once

#include <string>
#include <string_view>

#include "battle/battle_records.h"

struct FellowConfig;
struct FellowState;
struct GameConfigs;

/// A fellow's dao seal: its type, its rank from weekly points, and its numbers. See seal_effects.h for what it does.
namespace DaoSealService {

inline constexpr std::string_view kComboSeal = "连锋印";
inline constexpr std::string_view kStunSeal = "镇魂印";
inline constexpr std::string_view kConfusionSeal = "乱心印";
inline constexpr std::string_view kArmorSeal = "玄甲印";
inline constexpr std::string_view kCleanseSeal = "清灵印";

inline constexpr int kMaxRank = 20;
inline constexpr int kPointsPerRank = 10;
inline constexpr int kMaxPoints = kMaxRank * kPointsPerRank;
inline constexpr int kWeeklyPointCap = 30;

/// The type in the fellow's seal row, else the one that goes with its role.
std::string Type(const GameConfigs& configs, const FellowConfig& fellow);

/// `Type` by id.
std::string ResolveType(const GameConfigs& configs, std::string_view fellowId);

bool IsKnownType(std::string_view type);

int Rank(int points);
int ProgressInRank(int points);
int NormalizeRank(int rank);

/// The stored rank, or the rank of the points while none is stored.
int GetStoredRank(const FellowState& fellow);

/// Adds one point unless the week's or the lifetime cap is reached, and refreshes the stored type.
bool AddPoint(FellowState& fellow, const GameConfigs& configs, std::string_view weekKey);

// The numbers of a rank; all but the combo count are 0 at rank 0.
int ComboCount(int rank);
int ControlRate(int rank);
int ShieldTransferPercent(int rank);
int ShieldBeneficiaryCapPercent(int rank);
int ShieldBreakReductionPercent(int rank);
int CleanseCooldown(int rank);
int CleanseControlProtectionRounds(int rank);

/// The damage scale of the index-th hit of a physical chain, counted from 1.
float ComboScale(int index);

/// The chance in percent that a control seal takes this target: halved against elites, capped against bosses.
int ControlChance(std::string_view type, int rank, const BattleUnitSnapshot& target);

/// What a seal of this type does at this rank, for the player.
std::string MechanicSummary(std::string_view type, int rank);

/// `MechanicSummary` of a fellow's seal.
std::string Summary(const GameConfigs& configs, std::string_view fellowId, int rank);

/// Puts a seal on a unit and resets its battle counters. An unknown type leaves it without one.
void ApplySnapshot(BattleUnitSnapshot& unit, std::string_view type, int rank);

/// Leaves a side at most two control seals, at most one of them confusing; returns how many stay active.
int NormalizeEnemySources(BattleUnits& enemies);

/// Whether the unit carries an active seal of this type.
bool Holds(const BattleUnitSnapshot& unit, std::string_view type);

/// Whether the target resists control seals as a boss does.
bool CountsAsBoss(const BattleUnitSnapshot& target);

}  // namespace DaoSealService
