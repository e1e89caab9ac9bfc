#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/keyboard.h"
#include "engine/scene/node.h"

class DragHandler;
class Scene;

/// Turns one pointer and the keyboard into calls on components. Points are in world space.
class Input {
public:
    explicit Input(Scene& owner) : scene(owner) {}

    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    void Wheel(Vec2 point, Vec2 notches);
    /// Taps the middle of `node` through hit-testing, as a finger would. False, doing nothing, when it is not shown or
    /// something else takes the tap there.
    bool Tap(const Node& node);

    void Type(std::string_view text);
    void Compose(std::string_view text);
    /// To the component that has the focus. Escape with no focus taps the topmost `BackKeyTarget` that a tap reaches.
    void Key(EditKey key);
    /// Gives the keyboard to a component that is a `KeyHandler`, or to none.
    void SetFocus(Component* component);
    Component* Focus() const { return focus; }

    /// The node whose `PressHandler`s a tap at `point` would reach.
    Node* TapTarget(Vec2 point) const;
    std::optional<Vec2> RecentPress() const { return recentPress; }
    void EndFrame() { recentPress.reset(); }
    /// Ends a press or drag without a tap, and takes the keyboard away.
    void Reset();

private:
    void StartDrag(Vec2 point);
    void PressBack();
    void EndGesture();

    Scene& scene;
    Ref<Node> pressed;
    /// Found when the pointer went down, so that a drag survives the rebuilding of the row it began on.
    std::vector<Ref<Component>> grabbed;
    Ref<Component> dragged;
    Ref<Component> focus;
    std::optional<Vec2> recentPress;
    Vec2 pressPoint;
    bool leftPressed = false;
};
