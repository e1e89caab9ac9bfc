#pragma once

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

inline void RepairRow(std::string& row) {
    if (row != kSectBackRow) row = kSectFrontRow;
}

}  // namespace SectRepair
