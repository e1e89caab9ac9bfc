#pragma once

#include "engine/scene/node.h"

/// The dot on a button that has something waiting behind it.
class RedDotBadge final : public Component {
public:
    /// The button's dot, added hidden if it has none. A child "RedDotAnchor" moves it off the top right corner.
    static RedDotBadge& Attach(Node& button);
    /// Has every dot of the scene follow the player's switch.
    static void RefreshAllVisuals();

    /// The player's switch for all dots.
    static bool IsGloballyEnabled();
    static constexpr std::string_view GlobalEnabledKey = "Veyrhold.RedDotEnabled";

    void SetVisible(bool visible);

private:
    void ApplyVisibility();

    bool requestedVisible = false;
};
