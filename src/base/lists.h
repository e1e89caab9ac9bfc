#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "base/numbers.h"

// Small queries over lists of records. A key or a test may be a member pointer or a function.

/// The length as the int that the rules count in.
constexpr int Count(const auto& list) { return static_cast<int>(std::size(list)); }

constexpr bool InRange(const auto& list, int index) { return index >= 0 && index < Count(list); }

/// The element at `index`, or null.
constexpr auto* At(auto& list, int index) { return InRange(list, index) ? &list[index] : nullptr; }

/// The element nearest to `index`. The list must not be empty.
constexpr auto& AtClamped(auto& list, int index) { return list[Clamp(index, 0, Count(list) - 1)]; }

/// The first element that passes, or null.
template <class List, class Test>
constexpr auto FindIf(List& list, Test test) -> decltype(&*std::begin(list)) {
    for (auto& element : list) {
        if (std::invoke(test, element)) return &element;
    }
    return nullptr;
}

/// The first element whose key equals `value`, or null: `FindBy(state.fellows, &FellowState::id, id)`.
constexpr auto* FindBy(auto& list, auto key, const auto& value) {
    return FindIf(list, [&](const auto& element) { return std::invoke(key, element) == value; });
}

/// The position of the first element equal to `value`, or -1.
constexpr int IndexOf(const auto& list, const auto& value) {
    int index = 0;
    for (const auto& element : list) {
        if (element == value) return index;
        ++index;
    }
    return -1;
}

constexpr bool Has(const auto& list, const auto& value) { return IndexOf(list, value) >= 0; }

constexpr bool AnyOf(const auto& list, auto test) { return FindIf(list, test) != nullptr; }

constexpr int CountIf(const auto& list, auto test) {
    int count = 0;
    for (const auto& element : list) count += std::invoke(test, element) ? 1 : 0;
    return count;
}

/// Pointers to the elements that pass, in order.
auto Select(auto& list, auto test) {
    std::vector<decltype(&*std::begin(list))> selected;
    for (auto& element : list) {
        if (std::invoke(test, element)) selected.push_back(&element);
    }
    return selected;
}

/// Appends `value` unless the list has it; says whether it did.
template <class T>
bool AddUnique(std::vector<T>& list, const auto& value) {
    if (Has(list, value)) return false;
    list.emplace_back(value);
    return true;
}

/// Stable, by rising key. Return a std::tuple to sort by several.
void SortBy(auto& list, auto key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

/// Stable, by falling key.
void SortByDescending(auto& list, auto key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, b) < std::invoke(key, a); });
}
