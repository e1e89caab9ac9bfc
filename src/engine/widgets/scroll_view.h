#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/pointer.h"

enum class Scroll { Vertical, Horizontal, Both };

/// Moves a content node inside that node's parent, the viewport, which becomes a mask. The viewport is this
/// component's node or one below it. The content keeps its own anchors and size: for a list, `DockTop(0)` it and give
/// it a `ColumnLayout` and a `SizeFitter`. It glides on after a drag and stops at the edges.
class ScrollView final : public Behaviour, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Node& contentNode, Scroll directions = Scroll::Vertical);

    Node& Content() const;
    Node& Viewport() const;
    bool Scrolls(Axis axis) const;
    /// Whether its content reaches past the viewport along an axis that it scrolls, so that it can move at all.
    bool Overflows();
    /// Design units for one notch of the wheel.
    void SetWheelStep(float value) { wheelStep = value; }

    // Each of these settles the layout first, and those that move the content stop its gliding.

    /// How far it is scrolled: (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    void SetNormalizedPosition(Axis axis, float value);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    void ScrollToBottom() { SetNormalizedPosition(Axis::Y, 0); }
    /// Scrolls no further than it takes to show `target`, a node in the content.
    void Reveal(const Node& target);
    void CenterOn(const Node& target);
    void StopMovement() { velocity = {}; }

    bool TakesPointer() const override { return true; }
    void OnGrab() override { StopMovement(); }
    bool DragsAlong(Axis axis) const override;
    void OnDragStart(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { dragging = false; }
    bool OnWheel(Vec2 point, Vec2 notches) override;

private:
    std::unique_ptr<Component> Copy() const override;
    void Relink(const CloneMap& copies) override;
    void OnLateUpdate() override;
    void OnDisable() override;
    Rect ContentRect() const;
    Vec2 Overhang() const;
    /// Moves the content as far as the edges allow, and returns how far that was.
    Vec2 MoveBy(Vec2 distance);

    Ref<Node> content;
    Scroll scroll;
    float wheelStep = 110;
    Vec2 velocity;
    Vec2 dragPoint;
    Vec2 draggedThisFrame;
    bool dragging = false;
};
