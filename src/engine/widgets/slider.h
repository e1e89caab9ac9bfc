#pragma once

#include "engine/scene/component.h"

/// A bar that shows a value from 0 to 1 by stretching a node from the left of that node's parent.
class Slider final : public Component {
public:
    explicit Slider(Node& fillNode, float initialValue = 0);

    /// Clamped to 0..1. At 0 the fill is hidden.
    void SetValue(float share);
    /// `current` out of `total`; empty when the total is not positive.
    void SetValue(double current, double total);
    float Value() const { return value; }
    Node& FillNode() const;

private:
    std::unique_ptr<Component> Copy() const override;
    void Relink(const CloneMap& copies) override;

    Ref<Node> fill;
    float value = 0;
};
