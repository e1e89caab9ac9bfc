#pragma once

#include <vector>

#include "engine/ui.h"

struct GameState;

/// The ore, spirit stones and artifact sand that a piece of work takes, each beside what the player holds.
struct CostList {
    Ref<Text> ore;
    Ref<Text> stones;
    Ref<Text> sand;

    struct Price {
        int ore = 0;
        int stones = 0;
        int sand = 0;
    };
    /// Only what is needed has a line.
    void Show(const GameState& state, Price price) const;
};

CostList BuildCostList(Node& node);
