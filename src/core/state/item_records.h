#pragma once

#include <string>
#include <string_view>

/// One line of the storage ring: a stack of items, or a single piece of equipment.
struct InventoryEntry {
    std::string id;          ///< Item or pill id.
    std::string instanceId;  ///< "gear_" and a number for equipment; empty for a stack.
    int amount = 0;

    InventoryEntry() = default;
    InventoryEntry(std::string_view itemId, int count, std::string_view instance = {})
        : id(itemId), instanceId(instance), amount(count) {}

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("instanceId", self.instanceId);
        field("amount", self.amount);
    }
};

/// The rolled properties of one piece of equipment.
struct EquipmentRollState {
    std::string instanceId;
    std::string itemId;
    std::string affix1;
    std::string affix2;
    int rarity = 1;        ///< 1 to 4.
    int lockedAffix = -1;  ///< The affix kept when recasting; -1 for none.
    int rerolls = 0;
    bool recycleLocked = false;  ///< Protected from dismantling.

    static void Fields(auto& self, auto& field) {
        field("instanceId", self.instanceId);
        field("itemId", self.itemId);
        field("affix1", self.affix1);
        field("affix2", self.affix2);
        field("rarity", self.rarity);
        field("lockedAffix", self.lockedAffix);
        field("rerolls", self.rerolls);
        field("recycleLocked", self.recycleLocked);
    }
};

/// How often one kind of pill was taken.
struct PillUsageState {
    std::string pillId;
    int realmIndex = 0;  ///< The realm that `count` belongs to.
    int count = 0;
    int totalCount = 0;  ///< Lifetime uses of a permanent pill.
    std::string day;     ///< The day that `dayCount` belongs to.
    int dayCount = 0;

    PillUsageState() = default;
    PillUsageState(std::string_view id, int realm, int used) : pillId(id), realmIndex(realm), count(used) {}

    static void Fields(auto& self, auto& field) {
        field("pillId", self.pillId);
        field("realmIndex", self.realmIndex);
        field("count", self.count);
        field("totalCount", self.totalCount);
        field("day", self.day);
        field("dayCount", self.dayCount);
    }
};

/// The growth of one learned technique.
struct TechniqueProgressState {
    std::string skillId;
    int level = 1;               ///< 1 to 100.
    int breakthrough = 0;        ///< At most one for every ten levels.
    std::string branch;          ///< "A", "B" or empty.
    std::string advancedBranch;  ///< "A", "B" or empty.

    static void Fields(auto& self, auto& field) {
        field("skillId", self.skillId);
        field("level", self.level);
        field("breakthrough", self.breakthrough);
        field("branch", self.branch);
        field("advancedBranch", self.advancedBranch);
    }
};
