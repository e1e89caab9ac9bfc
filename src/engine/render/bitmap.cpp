/*
 * Turns a decoded picture into pixels fit for a filtered texture. Halving averages blocks of four
 * pixels, bleeding then lends colour to the transparent ones, and last the whole is tested for
 * opacity.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

namespace {

// Colour is taken only from neighbours whose alpha is not 0, and a filled pixel keeps alpha 0, so
// the bleed stays one pixel deep and never feeds itself.
void BleedEdges(Bitmap& bitmap) {
    const int width = bitmap.width, count = bitmap.width * bitmap.height;
    Rgba* pixels = bitmap.pixels.data();
    for (int i = 0; i < count; ++i) {
        if (pixels[i].a != 0) continue;
        const int neighbours[] = {i - 1, i + 1, i - width, i + width};
        for (const int near : neighbours) {
            if (near < 0 || near >= count || pixels[near].a == 0) continue;
            pixels[i] = {pixels[near].r, pixels[near].g, pixels[near].b, 0};
            break;
        }
    }
}

}  // namespace

// An odd last row or column is paired with itself: 5 columns become 3. One opaque red pixel among
// three clear ones gives pure red with alpha (255 + 2) / 4 = 64.
Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    Rgba* out = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const Rgba* upper = pixels.data() + static_cast<ptrdiff_t>(y) * width;
        const Rgba* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2, ++out) {
            const int next = x + 1 < width ? x + 1 : x;
            const Rgba p = upper[x], q = upper[next], s = lower[x], t = lower[next];
            // Weighted by alpha, so that the colour of transparent pixels does not darken an edge.
            const int weight = p.a + q.a + s.a + t.a;
            if (weight == 0) continue;
            *out = {static_cast<uint8_t>((p.r * p.a + q.r * q.a + s.r * s.a + t.r * t.a) / weight),
                    static_cast<uint8_t>((p.g * p.a + q.g * q.a + s.g * s.a + t.g * t.a) / weight),
                    static_cast<uint8_t>((p.b * p.a + q.b * q.a + s.b * s.a + t.b * t.a) / weight),
                    static_cast<uint8_t>((weight + 2) / 4)};
        }
    }
    return half;
}

DrawnPixels ReadyToDraw(Bitmap decoded, int halvings) {
    for (int i = 0; i < halvings; ++i) decoded = decoded.Halved();
    // Bleeding comes after halving, which leaves wholly transparent blocks without colour.
    BleedEdges(decoded);
    const bool opaque = std::ranges::all_of(decoded.pixels, [](Rgba pixel) { return pixel.a == 255; });
    return {std::move(decoded), opaque};
}
