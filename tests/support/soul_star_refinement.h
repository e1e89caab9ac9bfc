#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/fellow_state.h"

/// An eight-star fellow with 500 soul shards, its refinement window open and nothing pressed yet.
inline constexpr std::string_view kToTheRefinement = R"(
        enter
        set fellows [{"id":"fellow_luqingya","acquired":true,"stars":8,"shards":500}]
        tap 导航_灵契
        tap RosterScroll/Content/Card0
        tap GrowthTab1
        tap StarUp
    )";

/// A pair of soul stars, as it compares.
using SoulStarPair = std::vector<std::pair<std::string, int>>;

inline SoulStarPair Entries(const std::vector<FellowSoulStarEffect>& effects) {
    SoulStarPair entries;
    for (const auto& [effect, value] : effects) entries.emplace_back(effect, value);
    return entries;
}
