/*
 * Follows one pointer through a gesture and passes keys to the focused component. A press records
 * the node to tap and the drag handlers above the point; moving far enough turns it into a drag,
 * which releases the press; lifting ends the gesture and then taps. Handlers are found by
 * hit-testing and held as `Ref`s, because a hook may destroy the next one to be told. State is
 * therefore mostly emptied before hooks are called, so that a hook may re-enter.
 */
#include "engine/scene/input.h"

#include <algorithm>

#include "engine/scene/back_key.h"
#include "engine/scene/devices.h"
#include "engine/scene/guarded.h"
#include "engine/scene/pointer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_view.h"

namespace {

constexpr float kDragThreshold = 20;

template <class Handler>
void AddHandlers(const Node& node, std::vector<Ref<Component>>& handlers) {
    for (const auto& component : node.Components()) {
        if (component->IsLive() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
    }
}

std::vector<Ref<Component>> PressHandlersOn(const Node* node) {
    std::vector<Ref<Component>> handlers;
    if (node) AddHandlers<PressHandler>(*node, handlers);
    return handlers;
}

/// The nearest first.
template <class Handler>
std::vector<Ref<Component>> HandlersAbove(const Node* node) {
    std::vector<Ref<Component>> handlers;
    for (; node; node = node->Parent()) AddHandlers<Handler>(*node, handlers);
    return handlers;
}

/// Calls a hook of one of the handler interfaces, if the component still exists.
template <class Handler, class... Args>
void Tell(Component* component, void (Handler::*hook)(Args...), Args... args) {
    // The cast turns a null component into a null handler, so callers may pass an empty `Ref`.
    if (auto* handler = dynamic_cast<Handler*>(component)) {
        Guarded(&component->GetNode(), [&] { (handler->*hook)(args...); });
    }
}

/// All that were live at first are told, even if the first of them hides the node.
template <class... Args>
void TellAll(const Node* node, void (PressHandler::*hook)(Args...), Args... args) {
    for (Component* component : PressHandlersOn(node)) Tell(component, hook, args...);
}

}  // namespace

// Climbs from the node that was hit to the nearest one with a live `PressHandler`, so a press on a
// plain child counts for its parent. Null if there is none.
Node* Input::TapTarget(Vec2 point) const {
    Node* node = scene.View().HitTest(point);
    while (node && PressHandlersOn(node).empty()) node = node->Parent();
    return node;
}

void Input::PointerDown(Vec2 point) {
    // Closes a press that never got its `PointerUp`, so that its handlers hear `OnRelease` before
    // any new `OnPress`.
    EndGesture();
    recentPress = pressPoint = point;
    leftPressed = false;
    pressed = TapTarget(point);
    grabbed = HandlersAbove<DragHandler>(scene.View().HitTest(point));
    if (focus && &focus->GetNode() != pressed) SetFocus(nullptr);
    // Walks a copy, since a hook that ends the gesture clears `grabbed`.
    for (Component* handler : std::vector(grabbed)) Tell(handler, &DragHandler::OnGrab);
    TellAll(pressed, &PressHandler::OnPress, point);
}

void Input::PointerMove(Vec2 point) {
    // Measured in a straight line from the press: a move by (12, 16) is exactly 20 and starts the
    // drag.
    if (!grabbed.empty() && (point - pressPoint).Length() >= kDragThreshold) StartDrag(point);
    if (dragged && dragged->IsLive()) Tell(dragged, &DragHandler::OnDrag, point);
    // `OnLeave` is told once per press. Coming back does not undo it, but lifting there still
    // taps.
    if (pressed && !leftPressed && TapTarget(point) != pressed) {
        leftPressed = true;
        TellAll(pressed, &PressHandler::OnLeave);
    }
}

void Input::StartDrag(Vec2 point) {
    // Emptied whatever the outcome, so a press gets one chance to become a drag.
    std::vector<Ref<Component>> candidates = std::exchange(grabbed, {});
    std::erase_if(candidates, [](Component* component) { return !component || !component->IsLive(); });
    if (candidates.empty()) return;
    const Vec2 moved = point - pressPoint;
    const Axis axis = std::abs(moved.x) > std::abs(moved.y) ? Axis::X : Axis::Y;
    const auto willing = std::ranges::find_if(
        candidates, [axis](Component* component) { return dynamic_cast<DragHandler&>(*component).DragsAlong(axis); });
    // With no handler willing along this axis, the nearest one gets the drag anyway.
    dragged = willing == candidates.end() ? candidates.front() : *willing;
    // With `pressed` empty, the `PointerUp` that ends this drag cannot tap.
    TellAll(std::exchange(pressed, {}), &PressHandler::OnRelease);
    Tell(dragged, &DragHandler::OnDragStart, pressPoint);
}

void Input::PointerUp(Vec2 point) {
    // The last stretch may itself cross the threshold, which makes this a drag and not a tap.
    PointerMove(point);
    // Decided before `EndGesture` empties `pressed`. `OnTap` thus follows `OnRelease`, and is
    // dropped if a release hook destroys the node.
    const Ref<Node> tapped = pressed && TapTarget(point) == pressed ? pressed : nullptr;
    EndGesture();
    TellAll(tapped, &PressHandler::OnTap, point);
}

void Input::EndGesture() {
    grabbed.clear();
    TellAll(std::exchange(pressed, {}), &PressHandler::OnRelease);
    Tell(std::exchange(dragged, {}), &DragHandler::OnDragEnd);
}

void Input::Wheel(Vec2 point, Vec2 notches) {
    for (Component* component : HandlersAbove<WheelHandler>(scene.View().HitTest(point))) {
        // Stays true if `OnWheel` throws, so the notch goes no further up.
        bool used = true;
        Guarded(&component->GetNode(), [&] { used = dynamic_cast<WheelHandler&>(*component).OnWheel(point, notches); });
        if (used) return;
    }
}

void Input::Type(std::string_view text) { Tell(focus, &KeyHandler::OnType, text); }

void Input::Compose(std::string_view text) { Tell(focus, &KeyHandler::OnCompose, text); }

void Input::Key(EditKey key) {
    if (focus) return Tell(focus, &KeyHandler::OnKey, key);
    if (key == EditKey::Escape) PressBack();
}

bool Input::Tap(const Node& node) {
    if (!node.IsShown()) return false;
    const Vec2 point = node.WorldRect().Center();
    if (TapTarget(point) != &node) return false;
    PointerDown(point);
    PointerUp(point);
    return true;
}

void Input::PressBack() {
    // Back to front: a popup's close button before the window's under it. One that something covers, such as the
    // guide's mask or a popup without a way out, is passed over as a finger would have to pass it over.
    const std::vector<Placement>& placed = scene.View().Placements();
    for (auto above = placed.rbegin(); above != placed.rend(); ++above) {
        const Node& node = *above->node;
        if (node.Get<BackKeyTarget>() && Tap(node)) return;
    }
}

void Input::SetFocus(Component* component) {
    if (focus == component) return;
    // The focus has already moved when the old component hears of it, and the typing area is then
    // set from whatever focus its hook leaves.
    Tell(std::exchange(focus, component), &KeyHandler::OnFocusLost);
    scene.GetDevices().SetTypingArea(focus ? std::optional(focus->GetNode().WorldRect()) : std::nullopt);
}

void Input::Reset() {
    EndGesture();
    SetFocus(nullptr);
}
