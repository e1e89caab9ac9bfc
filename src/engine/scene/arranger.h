#pragma once

#include "engine/scene/component.h"

/// A component that sizes its own node or places that node's children. Widths are settled first, then heights.
class Arranger : public Component {
public:
    enum class Scope { Self, Children };

    Scope GetScope() const { return scope; }
    virtual void Arrange(Axis axis) = 0;

protected:
    explicit Arranger(Scope arranged) : scope(arranged) {}

    void Invalidate();
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnResize() override { Invalidate(); }

private:
    void Attached() final;

    Scope scope;
};
