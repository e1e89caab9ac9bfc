#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace kit {

/// The picture of a reward key such as "stone".
const Sprite* RewardIcon(std::string_view key);

/// A row of slots, one for each pair of a reward expression.
struct Rewards {
    Ref<Node> row;
    float slotSize = 0;

    /// Shows an expression such as "stone:100|herb:3".
    void Show(std::string_view expression) const;
};
Rewards RewardRow(Node& node, float slotSize = 104, Align align = Align::Left);

}  // namespace kit
