#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// How much of each pixel a glyph covers, the top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen to the image's top left corner, y pointing up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// The outlines of a typeface.
class FontFace {
public:
    virtual ~FontFace() = default;

    /// In ems. Nothing when the face lacks the character.
    virtual std::optional<float> Advance(char32_t codePoint) = 0;
    virtual GlyphImage Rasterize(char32_t codePoint, int pixelsPerEm) = 0;
    /// The same typeface opened once more, to rasterise on another thread at the same time; null if it cannot be.
    virtual std::unique_ptr<FontFace> Another() { return nullptr; }
};
