#pragma once

#include <cstddef>
#include <string>

#include "base/numbers.h"
#include "sect/rules/sect_home_records.h"

/// The small steps of which the records' `Normalize` functions are made.
namespace SectRepair {

inline constexpr size_t kStoredSupplyPathLength = 32;

void AtLeast(int minimum, auto&... values) { ((values = values < minimum ? minimum : values), ...); }

void Within(int low, int high, auto&... values) { ((values = Clamp(values, low, high)), ...); }

void KeepFirst(auto& list, size_t count) {
    if (list.size() > count) list.resize(count);
}

/// Keeps the first `count` entries that `keep` takes, in order, and looks no further.
void KeepFirstWhere(auto& list, size_t count, auto keep) {
    size_t kept = 0;
    for (size_t index = 0; index < list.size() && kept < count; ++index) {
        if (!keep(list[index])) continue;
        if (kept != index) list[kept] = std::move(list[index]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

inline void RepairRow(std::string& row) {
    if (row != kSectBackRow) row = kSectFrontRow;
}

}  // namespace SectRepair
