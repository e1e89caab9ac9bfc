#pragma once

#include "engine/scene/component.h"

/// Marks a screen, such as a battle, behind which the guide waits unseen.
class HoldsGuideBack final : public Component {
public:
    /// Whether such a screen is shown and `target`, if there is one, lies outside it.
    static bool Blocks(const Node* target);

private:
    void OnCreate() override;
};
