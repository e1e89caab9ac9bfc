#include <gtest/gtest.h>

#include "base/numbers.h"
#include "engine/text/font.h"

namespace {

/// Every character is two pixels side by side, one inked and one half inked.
class TwoPixelFace final : public FontFace {
public:
    std::optional<float> Advance(char32_t) override { return 1.0f; }
    GlyphImage Rasterize(char32_t, int) override { return {2, 1, 0, 1, {255, 128}}; }
};

TEST(GlyphOutline, AnOutlineGrowsEachPixelIntoARoundedShapeOfItsOwnStrength) {
    const struct {
        float outline;
        std::vector<std::vector<int>> shape;
    } cases[] = {
        // The corners of a one-pixel outline are 0.59 of the way in: 149 of 255, and 74 of the half-inked 128.
        {1, {{149, 255, 149, 74}, {255, 255, 255, 128}, {149, 255, 149, 74}}},
        // A wider one is a disc whose rim fades over a pixel, and where two discs overlap the stronger holds.
        {2.5f,
         {{0, 0, 86, 128, 86, 43, 0, 0},
          {0, 171, 255, 255, 255, 171, 85, 0},
          {86, 255, 255, 255, 255, 255, 128, 43},
          {128, 255, 255, 255, 255, 255, 128, 64},
          {86, 255, 255, 255, 255, 255, 128, 43},
          {0, 171, 255, 255, 255, 171, 85, 0},
          {0, 0, 86, 128, 86, 43, 0, 0}}},
    };
    for (const auto& [outline, expected] : cases) {
        Font font(std::make_unique<TwoPixelFace>());
        // Large enough not to be oversampled, so the atlas holds exactly the grown shape.
        font.Glyph(U'墨', {.size = 60, .outline = outline});
        const GlyphAtlas& atlas = font.Atlas();
        std::vector<std::vector<int>> shape(expected.size(), std::vector<int>(expected[0].size()));
        for (size_t row = 0; row < shape.size(); ++row) {
            // Past the atlas's one-pixel margin.
            for (size_t column = 0; column < shape[row].size(); ++column) {
                shape[row][column] = atlas.Coverage(static_cast<int>(column) + 1, static_cast<int>(row) + 1);
            }
        }
        EXPECT_EQ(shape, expected) << outline;
    }
}

/// Each character is one pixel, inked as strongly as the low byte of its code.
class OnePixelFace final : public FontFace {
public:
    std::optional<float> Advance(char32_t) override { return 1.0f; }
    GlyphImage Rasterize(char32_t codePoint, int) override {
        return {1, 1, 0, 1, {static_cast<uint8_t>(codePoint & 0xff)}};
    }
};

TEST(GlyphOutline, TheRimWeakensEveryStrengthOfInkInProportionRoundingDown) {
    Font font(std::make_unique<OnePixelFace>());
    for (int ink = 0; ink < 256; ++ink) {
        const AtlasGlyph& glyph = font.Glyph(static_cast<char32_t>(0x4e00 + ink), {.size = 60, .outline = 1});
        const GlyphAtlas& atlas = font.Atlas();
        const auto at = [&](int dx, int dy) {
            return atlas.Coverage(RoundToInt(glyph.uv.left * GlyphAtlas::kSide) + dx,
                                  RoundToInt(glyph.uv.top * GlyphAtlas::kSide) + dy);
        };
        // A one-pixel outline's corners weigh 149 of 255; its sides carry the pixel whole.
        EXPECT_EQ(at(0, 0), ink * 149 / 255) << ink;
        EXPECT_EQ(at(1, 0), ink) << ink;
        EXPECT_EQ(at(1, 1), ink) << ink;
    }
}

}  // namespace
