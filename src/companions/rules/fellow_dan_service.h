#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"

struct FellowDanSlotState;
struct FellowState;
struct GameConfigs;
struct GameState;
struct InnerCoreConfig;

/// A fellow's three inner-core slots. Pills queued for a slot turn into essence, up to a daily cap; essence gives the
/// slot its level. Essence, breakthroughs, branch and queue belong to the slot and outlast the core in it.
/// The texts are in inner_core_texts.h.
namespace FellowDanService {

inline constexpr int kSlotCount = 3;
inline constexpr int kMaxLevel = 30;
inline constexpr int kBranchLevel = 20;
inline constexpr int kMaxBreakthrough = 4;

/// Makes the slots exactly three, clamps them and drops broken queue entries.
void Normalize(FellowState& fellow);

/// The stars at which a slot opens: 2, 4 and 6.
int SlotUnlockStars(int index);
bool IsSlotUnlocked(const FellowState& fellow, int index);

int StarLevelCap(int stars);
int FurnaceLevelCap(int furnaceLevel);
/// Also the level that the slot's next breakthrough asks for.
int BreakthroughLevelCap(const FellowDanSlotState& slot);
/// The lowest of the three caps above: the slot absorbs no further.
int SlotLevelCap(const GameState& state, const FellowState& fellow, const FellowDanSlotState& slot);
/// Essence that one fellow's slots together absorb in a day.
int DailyAbsorbCap(int furnaceLevel);
/// Pills of the core's own kind that the slot's next breakthrough takes.
int BreakthroughPillCost(const FellowDanSlotState& slot);

/// Essence from the level below to this one; 0 outside 1..30.
int LevelCost(int level);
int TotalEssenceAtLevel(int level);
int Level(const FellowDanSlotState& slot);
int EssenceIntoLevel(const FellowDanSlotState& slot);
int EssenceForNextLevel(const FellowDanSlotState& slot);

/// Learns a recipe for all fellows.
Outcome UnlockCore(GameState& state, const GameConfigs& configs, std::string_view coreId);
Outcome Equip(const GameState& state, const GameConfigs& configs, FellowState& fellow, int slotIndex,
              std::string_view coreId);
Outcome Unequip(FellowState& fellow, int slotIndex);
/// Chooses branch "a" or "b", free of cost.
Outcome SetBranch(FellowState& fellow, int slotIndex, std::string_view branch);
/// Moves up to `requested` pills from the stock into the slot's queue, and absorbs what today allows.
Outcome QueuePills(GameState& state, const GameConfigs& configs, FellowState& fellow, int slotIndex,
                   std::string_view pillId, int requested);
/// Works off the queue for a game day (today when empty). Returns the essence absorbed.
int ProcessQueue(const GameState& state, const GameConfigs& configs, FellowState& fellow,
                 std::string_view dateKey = {});
/// Returns the slot's waiting pills to the stock.
Outcome CancelQueue(GameState& state, FellowState& fellow, int slotIndex);
Outcome Breakthrough(GameState& state, const GameConfigs& configs, FellowState& fellow, int slotIndex);

/// What the categories of a fellow's three cores have in common.
struct CoreResonance {
    int distinctCategories = 0;   ///< 0 until all three slots hold a core with a category.
    std::string leadingCategory;  ///< The category held twice or three times.
};
CoreResonance ResonanceOf(const GameConfigs& configs, const FellowState& fellow);

int EffectValue(const InnerCoreConfig& core, const FellowDanSlotState& slot);
/// 0 unless `slot` is one of the fellow's own records, not a copy, and holds this core.
int CoreResonancePercent(const GameConfigs& configs, const FellowState& fellow, const InnerCoreConfig& core,
                         const FellowDanSlotState& slot);
/// `EffectValue` with the resonance: the value that battle, power and texts all use.
int EffectiveCombatValue(const GameConfigs& configs, const FellowState& fellow, const InnerCoreConfig& core,
                         const FellowDanSlotState& slot);

/// What the cores add to a fellow's shown power. A deployed fellow's power already includes their plain attributes.
int DetailPowerBonus(const GameConfigs& configs, const FellowState& fellow, int currentPower,
                     bool passiveAlreadyIncluded);

}  // namespace FellowDanService
