/*
 * Holds the trigonometry of `Vec2` and the inverse, bounds and product of `Affine`.
 */
#include "engine/scene/geometry.h"

#include <numbers>

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
}

Vec2 Vec2::FromAngle(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 0.00001f ? *this / length : Vec2{};
}

float Vec2::Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }

Vec2 Affine::Unapply(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // The axes are parallel or zero, so no inverse exists and the division below would have no
    // usable result.
    if (determinant == 0) return {1e9f, 1e9f};
    const Vec2 moved = point - origin;
    return Vec2{moved.x * yAxis.y - moved.y * yAxis.x, moved.y * xAxis.x - moved.x * xAxis.y} / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() / 2;
    // Absolute values add up the farthest corner. A 4 by 2 rectangle turned 90 degrees has half
    // (2, 1) and reach (1, 2), so it becomes 2 by 4.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return Rect::At(center - reach, reach * 2);
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}
