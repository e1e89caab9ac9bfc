#pragma once

#include <algorithm>
#include <cmath>

// Everything is measured in design units. The origin is at the bottom left and y points up.

enum class Axis { X, Y };

struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector `degrees` anticlockwise from the x axis.
    static Vec2 FromAngle(float degrees);

    float& operator[](Axis axis) { return axis == Axis::X ? x : y; }
    float operator[](Axis axis) const { return axis == Axis::X ? x : y; }
    float Length() const { return std::sqrt(x * x + y * y); }
    /// The same direction at length 1, or zero for a vector no longer than 0.00001.
    Vec2 Normalized() const;
    /// Degrees anticlockwise from the x axis.
    float Angle() const;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// `t` is clamped to 0..1.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

/// The screen, whatever the window's size: the window shows it scaled and letterboxed.
inline constexpr Vec2 kScreenSize{1080, 1920};

/// Points of a rectangle, as fractions of it: for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where content sits in a box that is larger than it.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The anchor of the same name.
constexpr Vec2 AnchorOf(Align align) {
    const int index = static_cast<int>(align);
    const int column = index % 3;
    const int row = index / 3;
    return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

/// Distances inwards from the four edges.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    float Sum(Axis axis) const { return axis == Axis::X ? left + right : bottom + top; }
    bool operator==(const Insets&) const = default;
};

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect At(Vec2 min, Vec2 size) { return {min.x, min.y, min.x + size.x, min.y + size.y}; }

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Size() const { return {right - left, top - bottom}; }
    Vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool Empty() const { return right <= left || top <= bottom; }
    bool Contains(Vec2 point) const { return point.x >= left && point.x < right && point.y >= bottom && point.y < top; }
    bool Overlaps(const Rect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    Rect Intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    Rect Grown(float margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
    bool operator==(const Rect&) const = default;
};

/// Scale, rotation and translation from one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 Apply(Vec2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }
    /// The point that `Apply` takes to `point`; far outside everything where the space is squashed flat.
    Vec2 Unapply(Vec2 point) const;
    /// The smallest upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
    /// Neither turned nor mirrored.
    bool Upright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
};
