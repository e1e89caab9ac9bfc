#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

/// One node as the map's layers draw it.
struct NodeVisual {
    std::string id;
    std::string ownerId;
    Vec2 position;
    int regionIndex = 0;
    bool discovered = false;
    bool frontier = false;  ///< Hidden, but next to a discovered node.
    bool selected = false;
    bool adjacentToSelected = false;
    std::vector<std::string> adjacentIds;

    bool operator==(const NodeVisual&) const = default;
};

/// The shapes and colours of the world map's cells.
namespace SectMapGeometry {

using Polygon = std::vector<Vec2>;

/// A decagon around the node that meets its neighbours halfway and leaves a strait towards every other node.
/// It may have fewer than three corners.
Polygon BuildCell(const std::vector<NodeVisual>& nodes, int index, float radius, const Rect& bounds);
/// The part of the polygon that lies behind the line through `point`, seen along `normal`.
Polygon Clip(const Polygon& polygon, Vec2 point, Vec2 normal);
bool PointInPolygon(Vec2 point, const Polygon& polygon);
/// The last discovered node whose cell holds the point, or null.
const NodeVisual* NodeAt(const std::vector<NodeVisual>& nodes, Vec2 point, float radius, const Rect& bounds);

/// The same on every device and in every run.
Color FactionColor(std::string_view factionId);
Color TerritoryColor(const NodeVisual& node, int index);
Color FogColor(const NodeVisual& node, int index);

/// Adds the sea and the bordered cells, or the fog over them. Nothing without nodes.
void FillMesh(Mesh& mesh, const std::vector<NodeVisual>& nodes, bool fog, float radius, const Rect& bounds);

}  // namespace SectMapGeometry
