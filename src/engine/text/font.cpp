#include "engine/text/font.h"

#include "base/numbers.h"

namespace {

/// Outlines are cached in steps of a quarter pixel.
constexpr float kOutlineSteps = 4;
constexpr float kBoldGrowthPerEm = 0.018f;

/// `image` with its edge pushed out by `radius` pixels.
GlyphImage Grown(const GlyphImage& image, float radius) {
    if (radius <= 0 || image.coverage.empty()) return image;
    const int reach = CeilToInt(radius);
    GlyphImage grown{image.width + 2 * reach, image.height + 2 * reach, image.left - reach, image.top + reach};
    grown.coverage.resize(static_cast<size_t>(grown.width * grown.height));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int weight = RoundToInt(255 * Clamp01(radius + 1 - std::hypot(dx, dy)));
            if (weight == 0) continue;
            for (int y = 0; y < image.height; ++y) {
                const uint8_t* from = &image.coverage[y * image.width];
                uint8_t* to = &grown.coverage[(y + dy + reach) * grown.width + dx + reach];
                for (int x = 0; x < image.width; ++x) to[x] += (255 - to[x]) * from[x] * weight / (255 * 255);
            }
        }
    }
    return grown;
}

}  // namespace

std::optional<float> Font::Lookup(char32_t codePoint) {
    const auto [entry, isNew] = advances.try_emplace(codePoint);
    if (isNew) entry->second = face->Advance(codePoint);
    return entry->second;
}

const AtlasGlyph& Font::Glyph(char32_t codePoint, const GlyphStyle& style) {
    const auto size = static_cast<uint64_t>(style.size);
    const auto outline = static_cast<uint64_t>(Clamp(style.outline * kOutlineSteps + 0.5f, 0, 63));
    const uint64_t key = codePoint | size << 32 | outline << 48 | uint64_t{style.bold} << 56;
    if (const AtlasGlyph* cached = atlas.Find(key)) return *cached;
    const float growth = outline / kOutlineSteps + (style.bold ? style.size * kBoldGrowthPerEm : 0);
    return atlas.Add(key, Grown(face->Rasterize(codePoint, static_cast<int>(size)), growth));
}
