#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "base/text.h"
#include "core/state/slot_growth_state.h"

/// The steps that the records' Normalize functions are made of.
namespace repairs {

template <class Number>
void ClampTo(Number& value, std::type_identity_t<Number> low, std::type_identity_t<Number> high) {
    value = std::max(low, std::min(high, value));
}

template <class... Numbers>
void FloorAt(int low, Numbers&... values) {
    ((values = std::max<Numbers>(low, values)), ...);
}

/// Empties a branch that is neither of the two that exist.
inline void KeepBranch(std::string& branch, std::string_view first, std::string_view second) {
    if (branch != first && branch != second) branch.clear();
}

/// Of the entries that share a key, keeps the earliest. A save that a player has padded with many thousands of entries
/// is sorted out in one pass, not by comparing each entry with all those before it.
template <class Entry, class Key = std::identity>
void RemoveRepeats(std::vector<Entry>& entries, Key key = {}) {
    std::unordered_set<std::remove_cvref_t<std::invoke_result_t<Key&, const Entry&>>> seen;
    seen.reserve(entries.size());
    auto kept = entries.begin();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (!seen.insert(std::invoke(key, *entry)).second) continue;
        if (kept != entry) *kept = std::move(*entry);
        ++kept;
    }
    entries.erase(kept, entries.end());
}

inline void RemoveBlanksAndRepeats(std::vector<std::string>& ids) {
    std::erase_if(ids, [](const std::string& id) { return IsBlank(id); });
    RemoveRepeats(ids);
}

/// Clamps the equipment-slot levels that the character and the fellows both have.
inline void RepairEquipmentSlots(SlotGrowthState& slots, int maxRefineLevel) {
    ClampTo(slots.weaponSlotRefineLevel, 0, maxRefineLevel);
    ClampTo(slots.armorSlotRefineLevel, 0, maxRefineLevel);
    ClampTo(slots.artifactSlotLevel, 0, 20);
    ClampTo(slots.artifactSlotBreakthrough, 0, 4);
    ClampTo(slots.artifactSlotTemperLevel, 0, 100);
    ClampTo(slots.artifactSlotTemperFails, 0, 4);
    FloorAt(0, slots.artifactSlotTemperAttempts);
    KeepBranch(slots.artifactSlotBranch, "a", "b");
}

}  // namespace repairs
