#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/geometry.h"
#include "engine/text/font_face.h"

struct AtlasGlyph {
    /// Pixels from the pen, y pointing up. Empty for a blank.
    Rect bounds;
    Rect uv;
};

/// White glyphs packed in shelves into one picture, of which only the coverage is kept, a byte a pixel. When it is full
/// it is emptied and filled again by the same frame.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    const AtlasGlyph* Find(uint64_t key) const;
    /// A glyph for which there is no room comes back blank, and `Overflowed` holds.
    const AtlasGlyph& Add(uint64_t key, const GlyphImage& image);
    bool Overflowed() const { return overflowed; }
    void Clear();

    /// The rows that hold glyphs so far: the picture is `kSide` wide, and grows downwards.
    int Rows() const { return rows; }
    uint8_t Coverage(int x, int y) const { return coverage[static_cast<size_t>(y) * kSide + static_cast<size_t>(x)]; }
    /// Rows `first` to one before `last` as white pixels, each as opaque as its coverage, into `pixels`.
    void WhiteRows(int first, int last, std::vector<Rgba>& pixels) const;
    /// The first row, and one past the last, that changed since the previous call.
    std::pair<int, int> TakeChangedRows() { return std::exchange(changedRows, {kSide, 0}); }
    std::pair<int, int> ChangedRows() const { return changedRows; }
    /// For a renderer that lost its copy.
    void MarkAllChanged();

private:
    void Write(const GlyphImage& image, int x, int y);

    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    std::vector<uint8_t> coverage;
    int rows = 0;
    std::pair<int, int> changedRows{kSide, 0};
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    bool overflowed = false;
};
