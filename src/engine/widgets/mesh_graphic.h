#pragma once

#include "engine/render/mesh.h"
#include "engine/widgets/graphic.h"

/// A graphic made of its own triangles. Derive from `PressHandler` too for taps.
class MeshGraphic : public Graphic {
public:
    /// Has `BuildMesh` called before the next drawing. A change of the node's size does so by itself.
    void InvalidateMesh();
    void Paint(Painter& painter) const override;

protected:
    MeshGraphic() : Graphic(kWhite, true) {}

    /// Fills the empty `mesh`, in the node's local space (`Node::LocalRect`).
    virtual void BuildMesh(Mesh& mesh) const = 0;
    void OnResize() override { InvalidateMesh(); }

private:
    mutable Mesh built;
    mutable bool stale = true;
};
