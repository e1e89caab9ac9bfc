/*
 * Turns the list of map nodes into polygon cells, fills meshes with them and finds the cell under
 * a point. FillMesh and NodeAt both get their shapes from BuildCell, so what is drawn and what is
 * tapped agree only while both receive the same nodes in the same order, the same radius and the
 * same bounds. Nothing is cached: shapes and colours are worked out afresh from the arguments, and
 * a node's place in the list affects its tilt and its shade.
 */
#include "sect/screens/world/sect_map_geometry.h"

#include <functional>

#include "base/hash.h"
#include "base/lists.h"
#include "sect/rules/sect_world_records.h"

namespace SectMapGeometry {

namespace {

constexpr int kCorners = 10;
constexpr float kEdgeMargin = 8;
constexpr float kHalfStrait = 24;
constexpr float kEpsilon = 0.0001f;
constexpr Color kSea{0.055f, 0.16f, 0.245f};
constexpr Color kPlayerColor{0.22f, 0.56f, 0.4f};
constexpr Color kDarkBorder{0.035f, 0.05f, 0.055f, 0.94f};
constexpr Color kPlayerEdge{0.5f, 0.86f, 0.64f};
constexpr Color kFogLight{0.36f, 0.42f, 0.46f};
constexpr Color kInnerLine{1, 0.96f, 0.82f, 0.22f};
constexpr float kCentreLight = 0.16f;
constexpr float kUpperRim = -0.14f;
constexpr float kLowerRim = -0.28f;
constexpr float kInnerLineInset = 9;
constexpr float kOwnerEdgeInset = 14;
constexpr float kOwnerEdgeWidth = 7;
constexpr Color kRegionColors[] = {{0.34f, 0.45f, 0.38f}, {0.34f, 0.41f, 0.47f}, {0.42f, 0.38f, 0.43f},
                                   {0.34f, 0.44f, 0.46f}, {0.43f, 0.39f, 0.33f}, {0.36f, 0.34f, 0.47f},
                                   {0.29f, 0.43f, 0.32f}, {0.42f, 0.48f, 0.53f}, {0.25f, 0.43f, 0.52f},
                                   {0.49f, 0.43f, 0.3f},  {0.43f, 0.37f, 0.3f},  {0.24f, 0.28f, 0.35f}};

// Keeps a coordinate 8 units inside the range: with 0 to 1000, a value of 1005 becomes 992 and -3
// becomes 8. In a range narrower than 16 the lower limit wins.
float HeldInside(float value, float min, float max) {
    return std::max(min + kEdgeMargin, std::min(value, max - kEdgeMargin));
}

// The average of the corners, not the centre of the area. An empty cell would divide by zero, so
// FillMesh drops cells of fewer than three corners before anything here asks for their centre.
Vec2 Centre(const Polygon& cell) {
    Vec2 centre{};
    for (const Vec2 corner : cell) centre += corner;
    return centre / static_cast<float>(cell.size());
}

/// A fan from the middle, whose colour blends out to each corner's.
void AddFan(Mesh& mesh, const Polygon& cell, Color middle, const std::function<Color(Vec2 offset)>& rim) {
    const Vec2 centre = Centre(cell);
    for (size_t i = 0; i < cell.size(); ++i) {
        // The remainder joins the last corner back to the first, which closes the fan.
        const Vec2 from = cell[i], to = cell[(i + 1) % cell.size()];
        mesh.AddTriangle({centre, middle}, {from, rim(from - centre)}, {to, rim(to - centre)});
    }
}

/// The cell pulled towards its middle by `inset`.
Polygon Inset(const Polygon& cell, float inset) {
    const Vec2 centre = Centre(cell);
    Polygon inner;
    for (const Vec2 corner : cell) {
        const Vec2 towards = centre - corner;
        const float length = towards.Length();
        // Each corner moves along its own line to the middle, so the edges move in by less than
        // `inset`. A corner too close goes only halfway and so can't cross the middle: with an
        // inset of 14, one 100 away moves 14 and one 20 away moves 10.
        inner.push_back(length > inset * 2 ? corner + towards * (inset / length) : Lerp(corner, centre, 0.5f));
    }
    return inner;
}

// The sign of `light` picks a warm white or a near black, and its size is the share of the blend:
// -0.28 goes 28% of the way to dark. The target borrows the colour's own alpha, so shading never
// changes transparency.
Color Shaded(Color color, float light) {
    const Color toward = light > 0 ? Color{1, 0.97f, 0.86f, color.a} : Color{0, 0.02f, 0.04f, color.a};
    return Lerp(color, toward, std::abs(light));
}

/// Lit in the middle and darker at the rim, like a wash that pools at its edge.
void AddWash(Mesh& mesh, const Polygon& cell, Color color) {
    // The upper edges catch a little more light than the lower ones.
    AddFan(mesh, cell, Shaded(color, kCentreLight),
           [&](Vec2 offset) { return Shaded(color, offset.y > 0 ? kUpperRim : kLowerRim); });
}

/// An owner's land is edged on the inside in its owner's colour, so that borders between sects read at a glance.
void AddOwnerEdge(Mesh& mesh, const Polygon& cell, const NodeVisual& node) {
    if (node.ownerId == SectOwner::kNeutral) return;
    const Color owner = node.ownerId == SectOwner::kPlayer ? kPlayerEdge : Shaded(FactionColor(node.ownerId), 0.25f);
    mesh.AddBorder(Inset(cell, kOwnerEdgeInset), kOwnerEdgeWidth, owner.WithAlpha(0.9f));
}

void AddBorder(Mesh& mesh, const Polygon& cell, const NodeVisual& node) {
    // A faint pale line just inside every cell lifts it off the sea.
    mesh.AddBorder(Inset(cell, kInnerLineInset), 2, kInnerLine);
    // Being selected outranks being next to the selection. An undiscovered neighbour gets the
    // wider border but keeps the dark colour.
    if (node.selected)
        mesh.AddBorder(cell, 8, {0.88f, 0.67f, 0.25f, 0.96f});
    else if (node.adjacentToSelected)
        mesh.AddBorder(cell, 6, node.discovered ? Color{0.7f, 0.62f, 0.38f, 0.88f} : kDarkBorder);
    else
        mesh.AddBorder(cell, 5, kDarkBorder);
}

/// Fog thins towards the middle of a cell, so the unknown reads as cloud rather than a hole.
void AddFog(Mesh& mesh, const Polygon& cell, Color color) {
    AddFan(mesh, cell, Lerp(color, kFogLight, 0.5f).WithAlpha(color.a * 0.8f), [&](Vec2) { return color; });
}

}  // namespace

// Starts from a regular decagon and cuts away what lies beyond a line towards each other node. The
// work grows with the number of nodes for every cell built.
Polygon BuildCell(const std::vector<NodeVisual>& nodes, int index, float radius, const Rect& bounds) {
    const NodeVisual& node = nodes[index];
    Polygon cell;
    for (int corner = 0; corner < kCorners; ++corner) {
        // The first term tilts the decagon by -0.035, 0 or 0.035 radians according to the index,
        // so that neighbours in the list don't look stamped from one shape. The second steps a
        // tenth of a full turn per corner.
        const float angle = static_cast<float>(index % 3 - 1) * 0.035f + static_cast<float>(corner) * 0.6283185f;
        cell.push_back({HeldInside(node.position.x + radius * std::cos(angle), bounds.left, bounds.right),
                        HeldInside(node.position.y + radius * std::sin(angle), bounds.bottom, bounds.top)});
    }
    for (const NodeVisual& other : nodes) {
        const Vec2 towards = other.position - node.position;
        // Skips the node itself, and any node less than 0.1 away, which gives no usable direction
        // for a cut.
        if (Dot(towards, towards) < 0.01f) continue;
        Vec2 cut = node.position + towards / 2;
        // Nodes 400 apart are cut at 200 if adjacent. Otherwise this cell ends at 176, and when
        // the other node doesn't list this one either, a strait 48 wide remains. Unconnected nodes
        // closer than 48 push the line past this node's own position, which then falls outside its
        // cell.
        if (!Has(node.adjacentIds, other.id)) cut -= towards.Normalized() * kHalfStrait;
        if (AnyOf(cell, [&](Vec2 corner) { return Dot(corner - cut, towards) > 0; })) cell = Clip(cell, cut, towards);
    }
    return cell;
}

// Walks the edges once, starting with the one from the last corner to the first. Corners exactly
// on the line are kept. Only the sign and the ratio of the distances matter, so `normal` needn't
// have unit length.
Polygon Clip(const Polygon& polygon, Vec2 point, Vec2 normal) {
    Polygon kept;
    if (polygon.empty()) return kept;
    Vec2 previous = polygon.back();
    for (const Vec2 current : polygon) {
        const float from = Dot(previous - point, normal);
        const float to = Dot(current - point, normal);
        // An edge that changes sides adds its crossing point before the current corner, which
        // keeps the corners in order. With distances of 30 and -10 the crossing lies 30 / 40 =
        // 0.75 of the way along.
        if ((from > 0) != (to > 0))
            kept.push_back(Lerp(previous, current, std::abs(from - to) < kEpsilon ? 0 : from / (from - to)));
        if (to <= 0) kept.push_back(current);
        previous = current;
    }
    return kept;
}

// Counts the edges crossed by a ray towards larger x: an odd number means inside. The order of the
// corners, clockwise or not, makes no difference.
bool PointInPolygon(Vec2 point, const Polygon& polygon) {
    if (polygon.empty()) return false;
    bool inside = false;
    Vec2 previous = polygon.back();
    for (const Vec2 current : polygon) {
        float rise = previous.y - current.y;
        if (std::abs(rise) < kEpsilon) rise = rise < 0 ? -kEpsilon : kEpsilon;
        // One strict comparison at both ends makes a corner level with the point count for the
        // edge above or below it consistently, so the ray doesn't count a single crossing twice.
        if ((point.y < previous.y) != (point.y < current.y) &&
            point.x < current.x + (point.y - current.y) * (previous.x - current.x) / rise)
            inside = !inside;
        previous = current;
    }
    return inside;
}

// Searches backwards because FillMesh adds later cells after earlier ones, so the last match is
// the one added on top. The result points into `nodes` and is valid only while that list stays
// unchanged.
const NodeVisual* NodeAt(const std::vector<NodeVisual>& nodes, Vec2 point, float radius, const Rect& bounds) {
    for (int i = Count(nodes) - 1; i >= 0; --i)
        if (nodes[i].discovered && PointInPolygon(point, BuildCell(nodes, i, radius, bounds))) return &nodes[i];
    return nullptr;
}

Color FactionColor(std::string_view factionId) {
    // The conversion to unsigned comes before the remainder, so even a negative hash gives a hue
    // from 0 to 359.
    const uint32_t hue = static_cast<uint32_t>(Hash31(factionId, 17)) % 360;
    return Color::FromHsv(static_cast<float>(hue) / 360, 0.42f, 0.66f);
}

Color TerritoryColor(const NodeVisual& node, int index) {
    const Color base = AtClamped(kRegionColors, node.regionIndex);
    const Color owner = node.ownerId == SectOwner::kNeutral  ? base
                        : node.ownerId == SectOwner::kPlayer ? kPlayerColor
                                                             : FactionColor(node.ownerId);
    // A neutral node blends its region's colour with itself and stays as it was. Owned land keeps
    // 42% of the region's colour.
    const Color mixed = Lerp(base, owner, 0.58f);
    // The remainder less 4 runs from -4 to 4, so the shade shifts by at most 0.032: index 1 gives
    // 37 % 9 - 4 = -3, or -0.024. All three channels move together, which changes brightness
    // rather than hue.
    const float jitter = static_cast<float>(index * 37 % 9 - 4) * 0.008f;
    return {mixed.r + jitter, mixed.g + jitter, mixed.b + jitter, mixed.a};
}

Color FogColor(const NodeVisual& node, int index) {
    // Discovered cells keep a veil of 5%, since the fog pass draws every cell. Frontier cells get
    // 68% and the rest 91%.
    if (node.discovered) return {0.04f, 0.08f, 0.08f, 0.05f};
    const float jitter = static_cast<float>(index * 29 % 7) * 0.012f;
    if (node.frontier) return {jitter + 0.08f, jitter + 0.12f, jitter + 0.13f, 0.68f};
    return {jitter + 0.035f, jitter + 0.055f, jitter + 0.065f, 0.91f};
}

void FillMesh(Mesh& mesh, const std::vector<NodeVisual>& nodes, bool fog, float radius, const Rect& bounds) {
    if (nodes.empty()) return;
    if (!fog) mesh.AddRect(bounds, kSea);
    for (int i = 0; i < Count(nodes); ++i) {
        const Polygon cell = BuildCell(nodes, i, radius, bounds);
        // Cuts can leave a cell without any area, or with no corners at all.
        if (cell.size() < 3) continue;
        if (fog) {
            AddFog(mesh, cell, FogColor(nodes[i], i));
            continue;
        }
        AddWash(mesh, cell, TerritoryColor(nodes[i], i));
        AddOwnerEdge(mesh, cell, nodes[i]);
        AddBorder(mesh, cell, nodes[i]);
    }
}

}  // namespace SectMapGeometry
