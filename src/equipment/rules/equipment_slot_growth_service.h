#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"

struct FellowState;
struct GameConfigs;
struct GameState;
struct ItemConfig;

/// Growth belongs to the slot, not to the piece in it. An owner is "player" or a fellow's id; an id that names no
/// fellow means the player. A slot is "weapon", "armor" or "artifact".
namespace EquipmentSlotGrowthService {

inline constexpr int kMaxArtifactLevel = 20;
inline constexpr int kMaxArtifactBreakthrough = 4;
inline constexpr int kAwakeningLevel = 10;
inline constexpr int kMaxTemperLevel = 100;
/// After this many failures in a row, tempering succeeds.
inline constexpr int kTemperPity = 4;

/// The owner's record; null for the player.
const FellowState* Fellow(const GameState& state, std::string_view owner);
std::string OwnerName(const GameConfigs& configs, std::string_view owner);
std::string SlotName(std::string_view slot);

std::string EquippedInstanceId(const GameState& state, std::string_view owner, std::string_view slot);
const ItemConfig* EquippedItem(const GameState& state, const GameConfigs& configs, std::string_view owner,
                               std::string_view slot);

/// The refine level of a weapon or armour slot, or the artifact slot's level.
int Level(const GameState& state, std::string_view owner, std::string_view slot);
int ArtifactBreakthrough(const GameState& state, std::string_view owner);
/// "a", "b", or empty before the slot has awakened.
std::string ArtifactBranch(const GameState& state, std::string_view owner);
int ArtifactTemperLevel(const GameState& state, std::string_view owner);
int ArtifactTemperFails(const GameState& state, std::string_view owner);
int ArtifactTemperAttempts(const GameState& state, std::string_view owner);
/// The artifact slot is at a fifth level and has yet to break through it.
bool AwaitsBreakthrough(const GameState& state, std::string_view owner);
/// The artifact slot has grown far enough to choose a branch.
bool CanAwaken(const GameState& state, std::string_view owner);
/// The artifact slot is fully grown, and only tempering is left.
bool IsTempering(const GameState& state, std::string_view owner);

/// The refine cap: 100 for the player, 40 to 120 by a fellow's quality.
int EquipmentLevelCap(const GameConfigs& configs, std::string_view owner);
int ClampLevel(const GameConfigs& configs, std::string_view owner, int level);
/// Clamps every fellow's refine levels to its cap.
void NormalizeFellowLevels(GameState& state, const GameConfigs& configs);
float EquipmentBonusPercent(int level, int cap);
float ArtifactTemperBonusPercent(int temper);

/// Costs follow the tier of the worn piece (1 for null) and the slot's current level.
int RefineOreCost(const ItemConfig* item, int level);
int RefineStoneCost(const ItemConfig* item, int level);
int ArtifactRaiseOreCost(const ItemConfig* item, int level);
int ArtifactRaiseStoneCost(const ItemConfig* item, int level);
int BreakthroughRareCost(int level);
int BreakthroughOreCost(const ItemConfig* item, int level);
int BreakthroughStoneCost(const ItemConfig* item, int level);
/// Spirit stones to change an awakening already chosen.
int BranchChangeStoneCost(const ItemConfig* item);
int ArtifactTemperSandCost(int temper);
int ArtifactTemperSuccessChance(int temper);
/// 0 to 99, fixed by owner and attempt; a roll below the chance succeeds.
int TemperRoll(std::string_view owner, int attempt);

Outcome TryRefineEquipment(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view slot);
Outcome TryRaiseArtifact(GameState& state, const GameConfigs& configs, std::string_view owner);
Outcome TryBreakthroughArtifact(GameState& state, const GameConfigs& configs, std::string_view owner);
Outcome ChooseArtifactBranch(GameState& state, const GameConfigs& configs, std::string_view owner,
                             std::string_view branch);
/// Succeeds whenever the attempt was made and paid for, even if the tempering itself failed.
Outcome TryTemperArtifact(GameState& state, const GameConfigs& configs, std::string_view owner);

}  // namespace EquipmentSlotGrowthService
