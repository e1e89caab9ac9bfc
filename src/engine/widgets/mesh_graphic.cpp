/*
 * Rebuilds the triangles only at the first painting after `InvalidateMesh`; other paintings draw
 * the kept mesh again.
 */
#include "engine/widgets/mesh_graphic.h"

#include <utility>

#include "engine/render/painter.h"

void MeshGraphic::InvalidateMesh() {
    stale = true;
    Repaint();
}

void MeshGraphic::Paint(Painter& painter) const {
    if (std::exchange(stale, false)) {
        built.Clear();
        BuildMesh(built);
    }
    painter.Draw(built, ShownColor());
}
