#include "engine/widgets/scroll_view.h"

#include "base/numbers.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/node.h"

namespace {

constexpr Axis kAxes[] = {Axis::X, Axis::Y};
/// The share of its speed that gliding content still has after a second.
constexpr float kGlideDecay = 0.135f;
constexpr float kRestingSpeed = 8;
/// How quickly the measured speed follows the pointer's, per second.
constexpr float kSpeedTracking = 20;
/// Rounding must not make content at an edge creep, and be redrawn, for ever.
constexpr float kLeastMove = 0.01f;

}  // namespace

ScrollView::ScrollView(Node& contentNode, Scroll directions) : content(contentNode), scroll(directions) {
    Viewport().SetClipsChildren(true);
}

Node& ScrollView::Content() const { return *content; }

Node& ScrollView::Viewport() const { return *Ref<Node>(content->Parent()); }

bool ScrollView::Scrolls(Axis axis) const {
    return scroll == Scroll::Both || scroll == (axis == Axis::X ? Scroll::Horizontal : Scroll::Vertical);
}

bool ScrollView::Overflows() {
    content->LayoutNow();
    const Vec2 overhang = Overhang();
    return (Scrolls(Axis::X) && overhang.x >= kLeastMove) || (Scrolls(Axis::Y) && overhang.y >= kLeastMove);
}

Rect ScrollView::ContentRect() const { return content->LocalToParent().Bounds(content->LocalRect()); }

Vec2 ScrollView::Overhang() const { return ContentRect().Size() - Viewport().Size(); }

Vec2 ScrollView::MoveBy(Vec2 distance) {
    const Vec2 overhang = Overhang();
    const Vec2 hidden = Viewport().LocalRect().Min() - ContentRect().Min();
    Vec2 moved;
    for (const Axis axis : kAxes) {
        if (!Scrolls(axis)) continue;
        // Content that fits lines up with the viewport at its pivot.
        const float wanted = overhang[axis] > 0 ? Clamp(hidden[axis] - distance[axis], 0, overhang[axis])
                                                : overhang[axis] * content->Pivot()[axis];
        if (std::abs(hidden[axis] - wanted) >= kLeastMove) moved[axis] = hidden[axis] - wanted;
    }
    content->SetPosition(content->Position() + moved);
    return moved;
}

Vec2 ScrollView::NormalizedPosition() {
    content->LayoutNow();
    const Vec2 overhang = Overhang();
    const Vec2 hidden = Viewport().LocalRect().Min() - ContentRect().Min();
    // Content that fits counts as being at its start, so that it stays there when it grows.
    Vec2 position = Anchor::TopLeft;
    for (const Axis axis : kAxes) {
        if (overhang[axis] > 0) position[axis] = Clamp01(hidden[axis] / overhang[axis]);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    content->LayoutNow();
    StopMovement();
    MoveBy(Viewport().LocalRect().Min() - ContentRect().Min() - Overhang() * value);
}

void ScrollView::SetNormalizedPosition(Axis axis, float value) {
    Vec2 position = NormalizedPosition();
    position[axis] = value;
    SetNormalizedPosition(position);
}

void ScrollView::Reveal(const Node& target) {
    content->LayoutNow();
    StopMovement();
    const Rect view = Viewport().LocalRect();
    const Rect wanted = target.RectIn(Viewport());
    // Of a target larger than the view, the top left is shown.
    MoveBy({std::max(std::min(0.0f, view.right - wanted.right), view.left - wanted.left),
            std::min(std::max(0.0f, view.bottom - wanted.bottom), view.top - wanted.top)});
}

void ScrollView::CenterOn(const Node& target) {
    content->LayoutNow();
    StopMovement();
    MoveBy(Viewport().LocalRect().Center() - target.RectIn(Viewport()).Center());
}

bool ScrollView::DragsAlong(Axis axis) const { return Scrolls(axis) && Overhang()[axis] > kLeastMove; }

void ScrollView::OnDragStart(Vec2 point) {
    dragging = true;
    dragPoint = Viewport().ToLocal(point);
}

void ScrollView::OnDrag(Vec2 point) {
    const Vec2 local = Viewport().ToLocal(point);
    draggedThisFrame += MoveBy(local - std::exchange(dragPoint, local));
}

bool ScrollView::OnWheel(Vec2, Vec2 notches) {
    // Most wheels only turn up and down.
    if (scroll == Scroll::Horizontal && notches.x == 0) notches.x = -notches.y;
    StopMovement();
    return MoveBy(-notches * wheelStep) != Vec2{};
}

void ScrollView::OnLateUpdate() {
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    const float seconds = FrameClock::Delta();
    if (!content || !content->Parent() || !content->IsShown() || seconds <= 0) return;
    content->LayoutNow();
    if (dragging) {
        velocity = Lerp(velocity, dragged / seconds, seconds * kSpeedTracking);
        return;
    }
    velocity = velocity.Length() < kRestingSpeed ? Vec2{} : velocity * std::pow(kGlideDecay, seconds);
    // Also at rest: content that shrank is pulled back inside the edges.
    const Vec2 moved = MoveBy(velocity * seconds);
    for (const Axis axis : kAxes) {
        if (moved[axis] == 0) velocity[axis] = 0;
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

std::unique_ptr<Component> ScrollView::Copy() const { return std::make_unique<ScrollView>(*this); }

void ScrollView::Relink(const CloneMap& copies) { copies.Relink(content); }
