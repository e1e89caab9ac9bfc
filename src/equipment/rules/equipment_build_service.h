#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

struct EquipmentRollState;
struct GameConfigs;
struct GameState;
struct InventoryEntry;
struct ItemConfig;

/// Pieces of equipment. Each is one inventory line with an instance id of its own ("gear_7") and one roll, which gives
/// it a rarity and two affixes. A type or slot is "weapon", "armor" or "artifact"; as a filter, empty means any.
/// What worn pieces do in battle is in equipment_bonuses.h.
namespace EquipmentBuildService {

inline constexpr int kMaxRarity = 4;

// Making and finding pieces

/// Adds a piece to the inventory, rolled from the seed. Returns its instance id.
std::string Create(GameState& state, const ItemConfig& item, int seed);
/// The piece's stored roll, which is made from the seed and stored when there is none.
EquipmentRollState& EnsureRoll(GameState& state, const ItemConfig& item, int seed, std::string_view instanceId);
/// Stores a roll for every piece that lacks one.
void EnsureRolls(GameState& state, const GameConfigs& configs);
const EquipmentRollState* FindRoll(const GameState& state, std::string_view instanceId);
/// The stored roll, or else the one that `EnsureRolls` would store now.
EquipmentRollState RollOf(const GameState& state, const ItemConfig& item, std::string_view instanceId);

/// Null for an empty or unknown instance id.
const InventoryEntry* Instance(const GameState& state, std::string_view instanceId);
const ItemConfig* Item(const GameState& state, const GameConfigs& configs, std::string_view instanceId);
/// Copies of the inventory lines of all pieces, or of one item's.
std::vector<InventoryEntry> Instances(const GameState& state, const GameConfigs& configs, std::string_view itemId = {});
/// The pieces of a type that nobody wears.
std::vector<InventoryEntry> AvailableInstances(const GameState& state, const GameConfigs& configs,
                                               std::string_view type);
int Owned(const GameState& state, const GameConfigs& configs, std::string_view itemId);

/// Splits the stacked equipment of an old save into pieces, and gives every owner one of their own to wear.
void MigrateToInstances(GameState& state, const GameConfigs& configs);

// Wearing

bool IsEquipped(const GameState& state, std::string_view instanceId);
/// "player", the wearing fellow's id, or empty.
std::string EquippedOwnerId(const GameState& state, std::string_view instanceId);
/// "主角", the wearing fellow's name, or "未穿戴".
std::string EquippedOwner(const GameState& state, const GameConfigs& configs, std::string_view instanceId);
/// The player's `attack` and `defense` include the worn weapon and armour; these two keep them so.
Outcome EquipPlayer(GameState& state, const GameConfigs& configs, std::string_view instanceId);
Outcome UnequipPlayer(GameState& state, const GameConfigs& configs, std::string_view type);
Outcome EquipFellow(GameState& state, const GameConfigs& configs, std::string_view fellowId,
                    std::string_view instanceId);

// Recasting

int RecastStoneCost(const GameState& state, std::string_view instanceId);
int RecastOreCost(const GameState& state, std::string_view instanceId);
/// Rerolls the affixes that are not locked. Every fifth recast raises the rarity.
Outcome Recast(GameState& state, const GameConfigs& configs, std::string_view instanceId);
/// Keeps affix 0 or 1 through recasts; any other index keeps neither.
Outcome SetLockedAffix(GameState& state, const GameConfigs& configs, std::string_view instanceId, int index);

// Dismantling

struct Salvage {
    int pieces = 0;
    int ore = 0;
    int64_t stones = 0;

    bool operator==(const Salvage&) const = default;
};

bool IsRecycleLocked(const GameState& state, std::string_view instanceId);
Outcome SetRecycleLocked(GameState& state, const GameConfigs& configs, std::string_view instanceId, bool locked);
/// What dismantling the piece would pay.
Salvage RecycleYield(const GameState& state, const GameConfigs& configs, std::string_view instanceId);
/// Refuses a locked or worn piece.
Outcome Recycle(GameState& state, const GameConfigs& configs, std::string_view instanceId);

/// The unworn, unlocked pieces of a type up to a quality rank; what they would pay; and dismantling them all.
std::vector<InventoryEntry> BatchRecycleCandidates(const GameState& state, const GameConfigs& configs,
                                                   std::string_view type, int maximumQuality);
Salvage BatchRecycleYield(const GameState& state, const GameConfigs& configs, std::string_view type,
                          int maximumQuality);
Salvage BatchRecycle(GameState& state, const GameConfigs& configs, std::string_view type, int maximumQuality);

// Texts

/// The item's name, or "未知装备".
std::string DisplayName(const GameState& state, const GameConfigs& configs, std::string_view instanceId);
/// `DisplayName` in the colour of the piece's quality.
std::string RichDisplayName(const GameState& state, const GameConfigs& configs, std::string_view instanceId);
std::string RarityName(int rarity);
/// An affix's display text, such as "锋锐：攻击 +8%"; the id itself for an unknown one.
std::string Name(std::string_view affixId);
std::string AffixDescription(std::string_view affixId, int rarity);
/// Rarity, affixes, recast progress and set, a line each.
std::string Description(const GameState& state, const GameConfigs& configs, std::string_view instanceId);
/// "锋锐·固守".
std::string AffixSummary(const GameState& state, const GameConfigs& configs, std::string_view instanceId);

}  // namespace EquipmentBuildService
