#pragma once

#include <vector>

#include "engine/scene/geometry.h"

class DrawList;
class Font;
class Node;

/// A shown node as it appears on the screen.
struct Placement {
    Node* node = nullptr;
    Affine toWorld;
    /// What the masks above it, and the screen's edges, leave.
    Rect clip;
    float alpha = 1;
    int sortOrder = 0;
    bool blocksPointer = true;

    bool Contains(Vec2 world) const;
    bool TakesPointer() const;
};

/// The shown nodes that have components, back to front. Worked out again only after a change.
class SceneView {
public:
    explicit SceneView(Node& sceneRoot) : root(sceneRoot) {}

    void Invalidate() { stale = needsPaint = true; }
    /// The same nodes, with a picture that changed under them.
    void Repaint() { needsPaint = true; }
    bool NeedsPaint() const { return needsPaint; }

    /// Valid until the scene next changes.
    const std::vector<Placement>& Placements();
    /// The topmost node that takes the pointer at `world`.
    Node* HitTest(Vec2 world);
    void Paint(DrawList& list, Font& font);

private:
    void Collect(Node& node, const Placement& above);
    void PaintAll(DrawList& list, Font& font);

    Node& root;
    std::vector<Placement> placements;
    bool stale = true;
    bool needsPaint = true;
};
