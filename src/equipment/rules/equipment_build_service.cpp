// Making, finding and migrating pieces. Rolls, wearing and dismantling each have a file of their own.

#include "equipment/rules/equipment_build_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/item_quality_service.h"

namespace EquipmentBuildService {
namespace {

/// The next number's id that `taken` says is free.
std::string NextInstanceId(GameState& state, const auto& taken) {
    // The counter moves on at each try, including the failed ones, so numbers are not tried again.
    // With the counter at 7 and "gear_7" taken, the result is "gear_8" and the counter stands at
    // 9. The lower bound keeps a zero or negative counter from reaching the id.
    while (true) {
        std::string id = fmt::format("gear_{}", std::max(1, state.nextEquipmentInstanceId++));
        if (!taken(id)) return id;
    }
}

// For single pieces: each try searches the live inventory, so the new piece must be added before
// the next id is asked for.
std::string NextInstanceId(GameState& state) {
    return NextInstanceId(state, [&](const std::string& id) { return Instance(state, id) != nullptr; });
}

/// Before pieces had ids of their own, one roll served a whole stack.
const EquipmentRollState* LegacyRoll(const GameState& state, const InventoryEntry& piece) {
    return FindIf(state.equipmentRolls, [&](const auto& roll) {
        // A roll without an instance id matches by item, so several pieces can find the same one.
        return roll.instanceId == piece.instanceId || (roll.instanceId.empty() && roll.itemId == piece.id);
    });
}

// Builds new lists and swaps them in at the end, because the loop still reads the old lines and
// `LegacyRoll` returns pointers into the old rolls. Rolls that match no piece are not carried
// over.
void SplitStacks(GameState& state, const GameConfigs& configs) {
    std::vector<InventoryEntry> inventory;
    std::vector<EquipmentRollState> rolls;
    // The ids of the old lines and of the pieces made so far, so that a large stack is split in one pass.
    std::unordered_set<std::string> taken;
    for (const auto& line : state.inventory) taken.insert(line.instanceId);
    // Asking also claims: a free id is inserted by the very test that finds it free, so the next
    // piece cannot receive it.
    const auto isTaken = [&](const std::string& id) { return !taken.insert(id).second; };
    for (const auto& line : state.inventory) {
        // A line whose id is not in the equipment table is kept whole, with its amount.
        if (!configs.Item(line.id)) {
            inventory.push_back(line);
            continue;
        }
        for (int i = 0; i < line.amount; ++i) {
            // The first piece inherits the line's id, so references to it still hold. A line
            // "gear_4" of three becomes "gear_4" and two pieces with new ids. A line with amount 0
            // yields no piece.
            const bool keepsId = i == 0 && !line.instanceId.empty();
            const auto& piece =
                inventory.emplace_back(line.id, 1, keepsId ? line.instanceId : NextInstanceId(state, isTaken));
            if (const EquipmentRollState* old = LegacyRoll(state, piece)) {
                // Each piece gets its own copy, so a roll once shared by a stack can change
                // separately from here on.
                auto& roll = rolls.emplace_back(*old);
                roll.instanceId = piece.instanceId;
                roll.itemId = piece.id;
            }
        }
    }
    state.inventory = std::move(inventory);
    state.equipmentRolls = std::move(rolls);
}

/// A piece that nobody in `assigned` wears, for a slot that an old save filled by item id alone.
std::string LegacyPiece(GameState& state, const GameConfigs& configs, const std::vector<std::string>& assigned,
                        const std::string& current, const std::string& itemId, std::string_view type) {
    // The present piece stays if it exists, fits the slot and was not given to an earlier owner.
    // Otherwise an unassigned piece of the recorded item is sought, and only when there is none is
    // a new one made.
    const ItemConfig* worn = Item(state, configs, current);
    if (worn && worn->type == type && !Has(assigned, current)) return current;
    if (itemId.empty()) return {};

    const InventoryEntry* spare = FindIf(state.inventory, [&](const auto& line) {
        return line.id == itemId && !line.instanceId.empty() && !Has(assigned, line.instanceId);
    });
    if (spare) return spare->instanceId;
    const ItemConfig* item = configs.Item(itemId);
    // An unknown item or one of another type leaves the slot empty instead of creating a piece.
    return item && item->type == type ? Create(state, *item, state.worldProgress) : "";
}

// Owners are served in order, the player before the fellows, so when two claim one piece the
// earlier keeps it and the later gets another. Empty results are recorded too, which does no harm
// because `LegacyPiece` never looks for an empty id.
void AssignLegacyPieces(GameState& state, const GameConfigs& configs) {
    std::vector<std::string> assigned;
    const auto assign = [&](std::string& instanceId, const std::string& itemId, std::string_view type) {
        instanceId = LegacyPiece(state, configs, assigned, instanceId, itemId, type);
        assigned.push_back(instanceId);
    };
    assign(state.equippedWeaponInstanceId, state.equippedWeapon, "weapon");
    assign(state.equippedArmorInstanceId, state.equippedArmor, "armor");
    for (auto& fellow : state.fellows) {
        assign(fellow.weaponInstanceId, fellow.equippedWeaponId, "weapon");
        assign(fellow.armorInstanceId, fellow.equippedArmorId, "armor");
    }
}

}  // namespace

// Adding the line can move the inventory's storage, so pointers obtained from `Instance` must not
// be used after this call.
std::string Create(GameState& state, const ItemConfig& item, int seed) {
    std::string instanceId = NextInstanceId(state);
    state.inventory.emplace_back(item.id, 1, instanceId);
    EnsureRoll(state, item, seed, instanceId);
    return instanceId;
}

const InventoryEntry* Instance(const GameState& state, std::string_view instanceId) {
    // Lines without an instance id may be in the inventory, and an empty search would match the
    // first of them.
    return instanceId.empty() ? nullptr : FindBy(state.inventory, &InventoryEntry::instanceId, instanceId);
}

const ItemConfig* Item(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const InventoryEntry* line = Instance(state, instanceId);
    // Null also when the line exists but its item is not in the tables.
    return line ? configs.Item(line->id) : nullptr;
}

std::vector<InventoryEntry> Instances(const GameState& state, const GameConfigs& configs, std::string_view itemId) {
    std::vector<InventoryEntry> pieces;
    for (const auto& line : state.inventory) {
        const bool wanted = line.amount > 0 && !line.instanceId.empty() && (itemId.empty() || line.id == itemId);
        if (wanted && configs.Item(line.id)) pieces.push_back(line);
    }
    return pieces;
}

int Owned(const GameState& state, const GameConfigs& configs, std::string_view itemId) {
    // Counts lines rather than amounts, which is right once each piece has a line of its own. An
    // empty item id counts all pieces.
    return Count(Instances(state, configs, itemId));
}

// The order matters: splitting gives the pieces the ids that the owners are then assigned, and the
// last step rolls those for which no old roll was found.
void MigrateToInstances(GameState& state, const GameConfigs& configs) {
    SplitStacks(state, configs);
    AssignLegacyPieces(state, configs);
    EnsureRolls(state, configs);
}

std::string DisplayName(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = Item(state, configs, instanceId);
    return item ? item->name : "未知装备";
}

std::string RichDisplayName(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = Item(state, configs, instanceId);
    // An unknown piece is shown under its fallback name with rank 0, so callers need not check
    // first.
    return ItemQualityService::RichName(DisplayName(state, configs, instanceId),
                                        item ? ItemQualityService::Rank(state, *item, instanceId) : 0);
}

}  // namespace EquipmentBuildService
