#include "engine/render/mesh.h"

#include <numeric>

void Mesh::AddRect(const Rect& rect, Color color) {
    AddTriangle({rect.Min(), color}, {{rect.left, rect.top}, color}, {rect.Max(), color});
    AddTriangle({rect.Min(), color}, {rect.Max(), color}, {{rect.right, rect.bottom}, color});
}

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
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2);
    AddTriangle({from - side, color}, {from + side, color}, {to + side, color});
    AddTriangle({from - side, color}, {to + side, color}, {to - side, color});
}

void Mesh::AddBorder(const std::vector<Vec2>& points, float width, Color color) {
    for (size_t i = 0; i < points.size(); ++i) AddLine(points[i], points[(i + 1) % points.size()], width, color);
}
