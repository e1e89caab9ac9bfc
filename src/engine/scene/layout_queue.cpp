#include "engine/scene/layout_queue.h"

#include "engine/scene/arranger.h"

namespace {
/// One round may resize a layout nested under plain nodes, which takes another. This only stops a feedback loop.
constexpr int kMaxRounds = 16;
}  // namespace

Node& LayoutQueue::Outermost(Node& node) {
    Node* top = &node;
    while (top->parent && top->parent->arrangesChildren && !top->hints.ignored) top = top->parent;
    return *top;
}

void LayoutQueue::Add(Node& node) {
    if (!node.shown) return;
    Node& top = Outermost(node);
    if (top.hasArranger && !std::exchange(top.layoutQueued, true)) queued.emplace_back(top);
}

void LayoutQueue::Settle() {
    for (int round = 0; round < kMaxRounds && !queued.empty(); ++round) {
        for (const Ref<Node>& top : std::exchange(queued, {})) {
            if (!top) continue;
            Arrange(*top, Axis::X);
            Arrange(*top, Axis::Y);
            // Cleared last, so that a layout's own work does not queue it again.
            top->layoutQueued = false;
        }
    }
}

void LayoutQueue::SettleHidden(Node& node) {
    Node* top = &node;
    while (top->parent && !top->parent->shown) top = top->parent;
    ArrangeEverythingIn(Outermost(*top));
    // The node may lie behind an inactive one, which the walk above passes by.
    ArrangeEverythingIn(Outermost(node));
    ArrangeEverythingIn(node);
}

void LayoutQueue::ArrangeEverythingIn(Node& node) {
    if (node.hasArranger) {
        Arrange(node, Axis::X);
        Arrange(node, Axis::Y);
    }
    for (const auto& child : node.children) {
        if (child->active) ArrangeEverythingIn(*child);
    }
}

void LayoutQueue::Arrange(Node& node, Axis axis) {
    for (const auto scope : {Arranger::Scope::Self, Arranger::Scope::Children}) {
        for (const auto& component : node.components) {
            auto* arranger = dynamic_cast<Arranger*>(component.get());
            if (arranger && arranger->Enabled() && arranger->GetScope() == scope) arranger->Arrange(axis);
        }
    }
    for (const auto& child : node.children) {
        if (child->active && child->hasArranger) Arrange(*child, axis);
    }
}
