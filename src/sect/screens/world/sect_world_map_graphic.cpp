/*
 * Draws one map layer and turns taps into node ids. Drawing and hit testing share the same nodes,
 * radius and rectangle, so a tap meets the cell that is seen.
 */
#include "sect/screens/world/sect_world_map_graphic.h"

#include "engine/scene/node.h"

void SectWorldMapGraphic::Configure(bool drawFog, float radius) {
    fogLayer = drawFog;
    cellRadius = std::max(kMinRadius, radius);
    // The fog lies above the territories and must let the pointer through to them.
    SetTakesPointer(!fogLayer);
    InvalidateMesh();
}

void SectWorldMapGraphic::Refresh(const std::vector<NodeVisual>& visuals) {
    if (ChangeLook(nodes, visuals)) InvalidateMesh();
}

void SectWorldMapGraphic::OnTap(Vec2 point) {
    if (fogLayer || !clickHandler) return;
    const NodeVisual* hit = SectMapGeometry::NodeAt(nodes, GetNode().ToLocal(point), cellRadius, GetNode().LocalRect());
    // A copy: the handler redraws the map, which replaces the nodes.
    if (hit) clickHandler(std::string(hit->id));
}

void SectWorldMapGraphic::BuildMesh(Mesh& mesh) const {
    SectMapGeometry::FillMesh(mesh, nodes, fogLayer, cellRadius, GetNode().LocalRect());
}
