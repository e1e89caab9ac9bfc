#pragma once

#include <memory>

#include "engine/scene/component.h"

/// Marks a close or back button, or the button that leaves a panel without one. Escape, while no text is being edited,
/// taps the topmost such button that a tap can reach, so that it closes what the button closes and is refused, or
/// leads the guide on, as the button is.
class BackKeyTarget final : public Component {
private:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<BackKeyTarget>(*this); }
};
