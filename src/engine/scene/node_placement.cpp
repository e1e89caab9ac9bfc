/*
 * Turns placing calls into a node's box, its real size and its transforms. The box setters build a
 * whole new box and pass it to SetBox, which queues the parent's layout if the anchors changed,
 * then refreshes sizes down the tree and asks for a repaint. Setters that give a real size also
 * record it in the layout hints, which is what a row or column keeps to. Transforms are not
 * stored: they are worked out on demand by walking up the parents, so a move needs no update below
 * the node.
 */
#include "engine/scene/layout_queue.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

Node& Node::SetBox(const Box& value) {
    if (box == value) return *this;
    // A layout owns its children's anchors, and takes them back.
    if (box.anchorMin != value.anchorMin || box.anchorMax != value.anchorMax) InvalidateParentLayout();
    box = value;
    RefreshSize();
    InvalidatePaint();
    return *this;
}

void Node::RefreshSize() {
    // A node without a parent keeps the size it has; the scene sets the root's directly.
    if (!parent) return;
    // With a parent 1000 wide, anchors at 0.1 and 0.9 and a size delta of -20, the width is 1000 *
    // 0.8 - 20 = 780.
    const Vec2 fresh = parent->size * (box.anchorMax - box.anchorMin) + box.sizeDelta;
    // Sizes below depend on this one alone, so an unchanged size ends the walk here.
    if (fresh == size) return;
    size = fresh;
    // Children come first, so that OnResize finds the nodes below already refitted to the new
    // size.
    for (const auto& child : children) child->RefreshSize();
    // By index: a hook may add a component.
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnResize();
}

Node& Node::SetFixedSize(std::optional<float> width, std::optional<float> height) {
    if (hints.width == width && hints.height == height) return *this;
    hints.width = width;
    hints.height = height;
    InvalidateParentLayout();
    return *this;
}

Node& Node::Place(float minX, float minY, float maxX, float maxY) {
    // Position and size delta are left out and so return to zero; only the pivot survives. Empty
    // hints withdraw any size fixed earlier.
    return SetBox({.anchorMin = {minX, minY}, .anchorMax = {maxX, maxY}, .pivot = box.pivot}).SetFixedSize({}, {});
}

Node& Node::Fill(Insets insets) {
    // Insets count inwards but offsets count right and up, so right and top change sign: a right
    // inset of 10 is a maximum offset of -10.
    return Place(0, 0, 1, 1).SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Node& Node::PlaceAt(Vec2 anchor, Vec2 offset, Vec2 fixedSize) {
    // Both anchors coincide, so the anchor box has no extent and the size delta is the real size.
    return SetBox({anchor, anchor, anchor, offset, fixedSize}).SetFixedSize(fixedSize.x, fixedSize.y);
}

Node& Node::Dock(Axis axis, float edge, float length, Insets margins) {
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{margins.right, margins.top};
    // Both axes are first set to stretch between the margins, then the docked axis is overwritten.
    // With left 20 and right 40 in a parent 1000 wide, position is -10 and size delta -60, so the
    // strip runs from 20 to 960.
    Box docked{.position = (low - high) / 2, .sizeDelta = -(low + high)};
    docked.anchorMin[axis] = docked.anchorMax[axis] = docked.pivot[axis] = edge;
    docked.position[axis] = edge == 0 ? low[axis] : -high[axis];
    docked.sizeDelta[axis] = length;
    SetBox(docked);
    // A length of zero or less leaves no fixed size for a layout to keep to.
    const std::optional<float> fixed = length > 0 ? std::optional(length) : std::nullopt;
    return axis == Axis::X ? SetFixedSize(fixed, {}) : SetFixedSize({}, fixed);
}

Node& Node::DockTop(float height, Insets margins) { return Dock(Axis::Y, 1, height, margins); }
Node& Node::DockBottom(float height, Insets margins) { return Dock(Axis::Y, 0, height, margins); }
Node& Node::DockLeft(float width, Insets margins) { return Dock(Axis::X, 0, width, margins); }
Node& Node::DockRight(float width, Insets margins) { return Dock(Axis::X, 1, width, margins); }

Node& Node::SetAnchors(Vec2 min, Vec2 max) { return SetBox({min, max, box.pivot, box.position, box.sizeDelta}); }

Node& Node::SetPivot(Vec2 value) { return SetBox({box.anchorMin, box.anchorMax, value, box.position, box.sizeDelta}); }

Node& Node::SetPosition(Vec2 value) { return SetBox({box.anchorMin, box.anchorMax, box.pivot, value, box.sizeDelta}); }

Node& Node::SetSizeDelta(Vec2 value) { return SetBox({box.anchorMin, box.anchorMax, box.pivot, box.position, value}); }

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    // Inverts OffsetMin and OffsetMax: offsets 20 and -40 with a pivot of 0.5 give a size delta of
    // -60 and a position of 20 - 30 = -10.
    return SetBox({box.anchorMin, box.anchorMax, box.pivot, min + (max - min) * box.pivot, max - min});
}

Node& Node::SetSize(Vec2 value) { return SetWidth(value.x).SetHeight(value.y); }

Node& Node::SetWidth(float value) {
    Resize(Axis::X, value);
    return SetFixedSize(value, hints.height);
}

Node& Node::SetHeight(float value) {
    Resize(Axis::Y, value);
    return SetFixedSize(hints.width, value);
}

void Node::Resize(Axis axis, float length) {
    Vec2 delta = box.sizeDelta;
    // Solves the sum in RefreshSize for the delta: a length of 780 over an anchor box of 800 gives
    // -20.
    delta[axis] = length - (parent ? parent->size[axis] * (box.anchorMax[axis] - box.anchorMin[axis]) : 0);
    SetSizeDelta(delta);
}

void Node::SetSlot(Axis axis, float start, float length) {
    Box slot = box;
    slot.anchorMin[axis] = slot.anchorMax[axis] = Anchor::TopLeft[axis];
    // World y grows upwards while a slot's start counts down from the top. A start of 100 and a
    // length of 40 with a pivot y of 0.25 give -100 - 40 * 0.75 = -130.
    slot.position[axis] = axis == Axis::X ? start + length * box.pivot.x : -start - length * (1 - box.pivot.y);
    slot.sizeDelta[axis] = length;
    SetBox(slot);
}

Affine Node::LocalToParent() const {
    if (!parent) return {};
    const Vec2 anchor = box.anchorMin + (box.anchorMax - box.anchorMin) * box.pivot;
    // The parent's local origin is its own pivot, hence the subtraction. In a parent 1000 wide
    // with its pivot at 0.5, an anchor point at 0.1 and a position of 20 give -380.
    const Vec2 origin = parent->size * (anchor - parent->box.pivot) + box.position;
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, origin};
    const Vec2 turned = Vec2::FromAngle(rotation);
    return {turned * scale.x, Vec2{-turned.y, turned.x} * scale.y, origin};
}

Affine Node::LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalToParent() : Affine{}; }

Rect Node::RectIn(const Node& other) const {
    const Affine toWorld = LocalToWorld();
    const Affine otherToWorld = other.LocalToWorld();
    const Vec2 origin = otherToWorld.Unapply(toWorld.origin);
    // Axes are directions, not points, so they are converted without the other node's origin.
    const Affine otherAxes{otherToWorld.xAxis, otherToWorld.yAxis};
    return Affine{otherAxes.Unapply(toWorld.xAxis), otherAxes.Unapply(toWorld.yAxis), origin}.Bounds(LocalRect());
}

Node& Node::SetFlex(float share) {
    if (std::exchange(hints.flex, share) != share) InvalidateParentLayout();
    return *this;
}

Node& Node::SetMinSize(Vec2 value) {
    if (std::exchange(hints.minSize, value) != value) InvalidateParentLayout();
    return *this;
}

Node& Node::SetIgnoresLayout(bool value) {
    if (std::exchange(hints.ignored, value) != value) InvalidateParentLayout();
    return *this;
}

float Node::ContentSize(Axis axis) const {
    float largest = 0;
    for (const auto& component : components) {
        // Wishes are not added up: the largest counts, and a component without one counts as zero.
        if (component->Enabled()) largest = std::max(largest, component->Measure(axis).value_or(0));
    }
    return largest;
}

void Node::InvalidateLayout() { scene.layouts->Add(*this); }

void Node::InvalidateParentLayout() {
    if (parent && parent->arrangesChildren) parent->InvalidateLayout();
}

void Node::LayoutNow() {
    scene.layouts->Settle();
    if (!shown) LayoutQueue::SettleHidden(*this);
}
