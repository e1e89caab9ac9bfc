/*
 * Builds shapes out of plain triangles, appended in the order they are to be drawn. Borders are
 * made of lines, and lines of strips whose colours blend across their width.
 */
#include "engine/render/mesh.h"

#include <numeric>

void Mesh::AddRect(const Rect& rect, Color color) {
    AddTriangle({rect.Min(), color}, {{rect.left, rect.top}, color}, {rect.Max(), color});
    AddTriangle({rect.Min(), color}, {rect.Max(), color}, {{rect.right, rect.bottom}, color});
}

// The fan closes by wrapping from the last point to the first. Fewer than three points enclose
// nothing and add nothing.
void Mesh::AddPolygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3) return;
    const Vec2 center = std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<float>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        AddTriangle({center, color}, {points[i], color}, {points[(i + 1) % points.size()], color});
    }
}

void Mesh::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    if (width <= 0) return;
    const Vec2 along = (to - from).Normalized();
    const Vec2 side{-along.y, along.x};
    const auto addStrip = [&](float near, Color nearColor, float far, Color farColor) {
        AddTriangle({from + side * near, nearColor}, {from + side * far, farColor}, {to + side * far, farColor});
        AddTriangle({from + side * near, nearColor}, {to + side * far, farColor}, {to + side * near, nearColor});
    };
    // Triangles are not antialiased, so both edges fade out over about a pixel of a small window.
    constexpr float kFade = 2;
    // The fade straddles the nominal edge: width 10 has a solid core to 4 either side and is clear
    // at 6, so it is half faded at 5. At width 2 or less the core is gone and only the fades
    // remain.
    const float core = std::max(width - kFade, 0.0f) / 2;
    addStrip(-core, color, core, color);
    addStrip(core, color, core + kFade, color.WithAlpha(0));
    addStrip(-core, color, -core - kFade, color.WithAlpha(0));
}

// Each edge is a line of its own, ending at the corner points without a join.
void Mesh::AddBorder(const std::vector<Vec2>& points, float width, Color color) {
    for (size_t i = 0; i < points.size(); ++i) AddLine(points[i], points[(i + 1) % points.size()], width, color);
}
