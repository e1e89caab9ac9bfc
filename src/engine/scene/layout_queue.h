#pragma once

#include <vector>

#include "engine/scene/node.h"

/// The shown layouts that something has disturbed. A hidden one is not queued: it asks again when it is shown.
class LayoutQueue {
public:
    /// Queues the outermost layout whose result depends on `node`, if there is one.
    void Add(Node& node);
    void Settle();
    /// Lays out `node`, which is hidden, with the layouts around it and inside it.
    static void SettleHidden(Node& node);

private:
    static Node& Outermost(Node& node);
    static void Arrange(Node& node, Axis axis);
    static void ArrangeEverythingIn(Node& node);

    std::vector<Ref<Node>> queued;
};
