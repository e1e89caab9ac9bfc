#include "engine/text/glyph_atlas.h"

namespace {

/// Clear pixels around each glyph, so that filtering does not pick up its neighbours.
constexpr int kMargin = 1;
constexpr Rgba kClearWhite{255, 255, 255, 0};

}  // namespace

const AtlasGlyph* GlyphAtlas::Find(uint64_t key) const {
    const auto found = glyphs.find(key);
    return found == glyphs.end() ? nullptr : &found->second;
}

const AtlasGlyph& GlyphAtlas::Add(uint64_t key, const GlyphImage& image) {
    AtlasGlyph& glyph = glyphs[key];
    if (image.coverage.empty()) return glyph;
    const int width = image.width + 2 * kMargin, height = image.height + 2 * kMargin;
    if (shelfX + width > kSide) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (width > kSide || shelfY + height > kSide) {
        overflowed = true;
        return glyph;
    }
    const int x = shelfX + kMargin, y = shelfY + kMargin;
    Write(image, x, y);
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);

    const Vec2 size{static_cast<float>(image.width), static_cast<float>(image.height)};
    const auto share = [](int pixel) { return static_cast<float>(pixel) / kSide; };
    glyph.bounds = Rect::At({static_cast<float>(image.left), image.top - size.y}, size);
    glyph.uv = {share(x), share(y + image.height), share(x + image.width), share(y)};
    return glyph;
}

void GlyphAtlas::Write(const GlyphImage& image, int x, int y) {
    // It grows downwards with its shelves: most sessions never need more than a few.
    const int bottom = y + image.height + kMargin;
    if (bottom > pixels.height) {
        pixels.width = kSide;
        pixels.height = bottom;
        pixels.pixels.resize(static_cast<size_t>(kSide) * static_cast<size_t>(bottom), kClearWhite);
    }
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            pixels.At(x + column, y + row).a = image.coverage[row * image.width + column];
        }
    }
    changedRows = {std::min(changedRows.first, y - kMargin), std::max(changedRows.second, bottom)};
}

void GlyphAtlas::Clear() { *this = {}; }

void GlyphAtlas::MarkAllChanged() { changedRows = {0, pixels.height}; }
