#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/scene/geometry.h"

/// Coloured triangles, later ones over earlier ones.
class Mesh {
public:
    struct Corner {
        Vec2 position;
        Color color;
    };

    void AddTriangle(Corner a, Corner b, Corner c) { corners.insert(corners.end(), {a, b, c}); }
    void AddRect(const Rect& rect, Color color);
    /// A convex polygon, as a fan around the average of its points.
    void AddPolygon(const std::vector<Vec2>& points, Color color);
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    /// A line along each edge of the closed polygon.
    void AddBorder(const std::vector<Vec2>& points, float width, Color color);
    void Clear() { corners.clear(); }

    /// Three to a triangle.
    const std::vector<Corner>& Corners() const { return corners; }

private:
    std::vector<Corner> corners;
};
