/*
 * Packs glyph coverage left to right into shelves, each as tall as its tallest glyph, and opens a
 * new shelf below when one is full. Room is given back only all at once, by `Clear`. Each write
 * widens the range of changed rows.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace {

/// Clear pixels around each glyph, so that filtering does not pick up its neighbours.
constexpr int kMargin = 1;

}  // namespace

const AtlasGlyph* GlyphAtlas::Find(uint64_t key) const {
    const auto found = glyphs.find(key);
    return found == glyphs.end() ? nullptr : &found->second;
}

const AtlasGlyph& GlyphAtlas::Add(uint64_t key, const GlyphImage& image) {
    // The entry exists even if the image is empty or finds no room, so `Find` then returns the
    // blank until `Clear`.
    AtlasGlyph& glyph = glyphs[key];
    if (image.coverage.empty()) return glyph;
    const int width = image.width + 2 * kMargin, height = image.height + 2 * kMargin;
    // With `shelfX` at 2040, a glyph 10 wide needs 12 with its margins; 2052 passes 2048, so a new
    // shelf starts.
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
    // Bounds point up but rows run down, so the image's bottom edge comes first.
    glyph.uv = {share(x), share(y + image.height), share(x + image.width), share(y)};
    return glyph;
}

void GlyphAtlas::Write(const GlyphImage& image, int x, int y) {
    // It grows downwards with its shelves: most sessions never need more than a few.
    const int bottom = y + image.height + kMargin;
    if (bottom > rows) {
        rows = bottom;
        // The width is fixed, so growing leaves earlier pixels in place and adds zeros, which keep
        // the margins clear.
        coverage.resize(static_cast<size_t>(kSide) * static_cast<size_t>(bottom));
    }
    for (int row = 0; row < image.height; ++row) {
        std::copy_n(&image.coverage[static_cast<size_t>(row) * image.width], image.width,
                    &coverage[static_cast<size_t>(y + row) * kSide + x]);
    }
    // The empty range {kSide, 0} gives way to any write: a first glyph 20 tall makes it {0, 22}.
    changedRows = {std::min(changedRows.first, y - kMargin), std::max(changedRows.second, bottom)};
}

void GlyphAtlas::Clear() { *this = {}; }

void GlyphAtlas::MarkAllChanged() { changedRows = {0, rows}; }

// `last` may not pass `Rows()`, where `coverage` ends.
void GlyphAtlas::WhiteRows(int first, int last, std::vector<Rgba>& pixels) const {
    const auto from = coverage.begin() + static_cast<ptrdiff_t>(first) * kSide;
    pixels.resize(static_cast<size_t>(last - first) * kSide);
    std::transform(from, from + static_cast<ptrdiff_t>(pixels.size()), pixels.begin(), [](uint8_t alpha) {
        return Rgba{255, 255, 255, alpha};
    });
}
