#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

class CloneMap;
class Node;
class Painter;

/// Something that a node is or does: a picture, a button, a screen's behaviour. Made with `Node::Add`, owned by its
/// node. A constructor only stores its arguments; the node is there from `OnCreate` on.
class Component : public Tracked {
public:
    Node& GetNode() const { return *node; }
    /// A component stands for its node wherever one is asked for.
    operator Node&() const { return *node; }

    /// Switches this component alone; its node and the children stay as they are.
    void SetEnabled(bool value);
    bool Enabled() const { return enabled; }
    /// Enabled, on a node that is shown.
    bool IsLive() const { return live; }

    // Short for the same calls on the node.
    const std::string& Name() const;
    void SetActive(bool value);
    bool IsActive() const;
    bool IsShown() const;
    void SetScale(float value);
    void BringToFront();

    /// Whether the node's rectangle catches the pointer on this component's account.
    virtual bool TakesPointer() const { return false; }
    /// The size its content would like along `axis`; the height is for the node's present width.
    virtual std::optional<float> Measure(Axis) const { return std::nullopt; }
    /// Draws in the node's local space.
    virtual void Paint(Painter&) const {}

protected:
    Component() = default;
    Component(const Component& other) : Tracked(other), enabled(other.enabled) {}

    /// Once, inside the call that first shows the node (or inside `Add`, on a shown node). It may hide the node again.
    virtual void OnCreate() {}
    /// Each time the component becomes live, and each time it ceases to be.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which the node was destroyed, if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// The node's size changed.
    virtual void OnResize() {}

    /// What `Node::Clone` puts on the copy; null leaves this component out.
    virtual std::unique_ptr<Component> Copy() const { return nullptr; }
    /// On a copy: turns references into the original tree into references into the new one.
    virtual void Relink(const CloneMap&) {}

private:
    friend class Behaviour;
    friend class Node;

    /// Runs whichever hooks are due after the node or the switch changed. Safe to re-enter from a hook.
    void Sync();
    virtual void Attached() {}
    virtual void WentLive() {}
    virtual void NodeHidden() {}

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
};

/// `component` as a `T`, or null. A final class is told by its exact type, which is far cheaper than a cast through
/// the hierarchy; nodes are asked for their components many times a frame.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}
