#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace kit {

/// The picture of a reward key such as "stone".
const Sprite* RewardIcon(std::string_view key);

/// A resource's picture and the rank of the frame around it.
struct ResourceLook {
    const Sprite* sprite = nullptr;
    int rank = 1;
};

/// The look of a resource by the player's word for it, such as "灵石" or "宗门资金"; no sprite for any other word.
ResourceLook ResourceNamed(std::string_view name);

/// A row of slots, one for each pair of a reward expression.
struct Rewards {
    Ref<Node> row;
    float slotSize = 0;

    /// Shows an expression such as "stone:100|herb:3".
    void Show(std::string_view expression) const;
};
Rewards RewardRow(Node& node, float slotSize = 104, Align align = Align::Left);

}  // namespace kit
