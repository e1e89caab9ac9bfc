#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

struct BattleUnitSnapshot;
struct FellowConfig;
struct FellowState;
struct GameConfigs;
struct GameState;

struct FellowGrowthStats {
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;

    bool operator==(const FellowGrowthStats&) const = default;
};

/// How fellows grow and what they are worth in a fight. Soul stars are in soul_stars.h.
namespace CompanionService {

/// Ranks 1 to 5.
inline constexpr std::string_view kQualityNames[] = {"玄阶", "地阶", "天阶", "仙阶", "神阶"};
inline constexpr int kMaxStars = 8;
inline constexpr int kSoulTransmutationLevel = 50;

/// The rows of the fellows that the player owns, in the order they joined.
std::vector<const FellowConfig*> Acquired(const GameState& state, const GameConfigs& configs);
/// The fellow's record, acquired or not.
const FellowState* Saved(const GameState& state, std::string_view id);
FellowState* Saved(GameState& state, std::string_view id);

/// 玄阶 (and any unknown text) 1, 地阶 2, 天阶 3, 仙阶 4, 神阶 5.
int QualityRank(std::string_view quality);
/// Beasts level by being fed, everyone else with essence.
bool IsBeast(const FellowConfig& config);

int BreakthroughLevelCap(const FellowState& fellow);
int RealmLevelCap(const GameState& state);
/// The lower of the two caps above.
int LevelCap(const GameState& state, const FellowState& fellow);
int NextBreakthroughCap(const FellowState& fellow);
/// The highest level that the player's realm lets this fellow reach. A breakthrough opens five levels at a time and
/// only when the realm's cap holds all five, so the realm's cap between two of those steps is never reached.
int ReachableLevelCap(const GameState& state, const FellowState& fellow);
bool CanBreakthroughByRealm(const GameState& state, const FellowState& fellow);
int SoulTransmutationCap(int stars);
int SoulTransmutationCap(const FellowState& fellow);

/// What the next step costs: essence, experience, jade, shards and shards.
int LevelCost(const FellowState& fellow);
int ExperienceNeed(const FellowState& fellow);
int BreakthroughNeed(const FellowState& fellow);
int StarNeed(const FellowConfig& config, const FellowState& fellow);
int SoulTransmutationNeed(const FellowConfig& config, const FellowState& fellow);

Outcome CanLevelUp(const GameState& state, const FellowState& fellow);
Outcome LevelUp(GameState& state, FellowState& fellow);
/// Returns the levels gained. At the cap, experience keeps accumulating.
int AddExperience(const GameState& state, FellowState& fellow, int amount);
Outcome CanBreakthrough(const GameState& state, const FellowState& fellow);
Outcome Breakthrough(GameState& state, FellowState& fellow);
Outcome CanStarUp(const FellowConfig& config, const FellowState& fellow);
Outcome StarUp(const GameConfigs& configs, const FellowConfig& config, FellowState& fellow);
Outcome CanSoulTransmute(const FellowConfig& config, const FellowState& fellow);
Outcome SoulTransmute(const FellowConfig& config, FellowState& fellow);
Outcome CanUpgradeSkill(const GameState& state, const GameConfigs& configs, const FellowState& fellow);
Outcome UpgradeSkill(GameState& state, const GameConfigs& configs, FellowState& fellow);

/// What the fellow's growth has cost so far.
int TotalSpentEssence(const GameConfigs& configs, const FellowState& fellow);
int TotalSpentBreakthroughJade(const FellowState& fellow);
int TotalSpentShards(const GameConfigs& configs, const FellowState& fellow);
int TotalSpentBeastPills(const GameConfigs& configs, const FellowState& fellow);

/// Takes an acquired fellow back to level 1, takes its equipment off and returns 80 % of what it cost. Soul stars,
/// slot growth, dao seal and inner cores stay. The flag only tells whether anything was refunded.
Outcome ResetRefund(GameState& state, const GameConfigs& configs, FellowState& fellow);

/// Empty unless an old save holds soul resonance levels, which still count but can no longer be raised.
std::string HistoricalSoulResonanceText(const FellowState& fellow);

float StarAttributeMultiplier(int stars);
FellowGrowthStats GrowthStats(const FellowConfig& config, const FellowState& fellow);
/// Adds the destiny nodes that the fellow's stars have opened to its unit.
void ApplyDestiny(const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow,
                  BattleUnitSnapshot& unit);

/// The rating of the grown attributes alone.
int FellowPower(const FellowConfig& config, const FellowState& fellow);
/// The battle power of a deployed fellow; an estimate with equipment, skill and destiny for one on the bench.
int FellowPower(const FellowConfig& config, const FellowState& fellow, const GameState& state,
                const GameConfigs& configs);
/// The power of "player" or of a fellow; 0 for an unknown id.
int Power(const GameState& state, const GameConfigs& configs, std::string_view id);
/// `Power` with what a fellow's inner cores add.
int DetailPower(const GameState& state, const GameConfigs& configs, std::string_view id);
int FormationPower(const GameState& state, const GameConfigs& configs);

/// Three lines on the formation: its synergies, its bonds, and its resonance and artifact load.
std::string Synergy(const GameState& state, const GameConfigs& configs);

}  // namespace CompanionService
