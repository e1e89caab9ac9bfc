#pragma once

#include "engine/scene/geometry.h"

// A component gets pointer input by also deriving from one of these. Input goes to the topmost node that takes the
// pointer, and from there up to the nearest node with a handler. Points are in world space: see `Node::ToLocal`.

class PressHandler {
public:
    virtual void OnPress(Vec2) {}
    /// The press is over: let go, or turned into a drag.
    virtual void OnRelease() {}
    /// The pointer left the node while pressed.
    virtual void OnLeave() {}
    /// Pressed and let go on the same node, with no drag in between.
    virtual void OnTap(Vec2) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Whether it wants a drag that sets out mainly along this axis. If none does, the nearest handler gets it.
    virtual bool DragsAlong(Axis) const { return true; }
    /// The pointer went down on the node or below it, which may or may not become a drag.
    virtual void OnGrab() {}
    virtual void OnDragStart(Vec2) {}
    virtual void OnDrag(Vec2) {}
    virtual void OnDragEnd() {}

protected:
    ~DragHandler() = default;
};

/// The wheel goes to the nearest handler at or above the node under the pointer.
class WheelHandler {
public:
    /// Notches of the wheel, up and right positive, with the pointer at `point`. Returns false to pass them to the next
    /// handler above.
    virtual bool OnWheel(Vec2 point, Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};
