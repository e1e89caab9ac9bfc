#pragma once

/// Curves from (0, 0) to (1, 1), for `Tween`.
namespace Ease {

constexpr float InQuad(float t) { return t * t; }
constexpr float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
constexpr float OutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
/// Overshoots by a tenth, then settles.
constexpr float OutBack(float t) { return 1 + (2.70158f * (t - 1) + 1.70158f) * (t - 1) * (t - 1); }

}  // namespace Ease
