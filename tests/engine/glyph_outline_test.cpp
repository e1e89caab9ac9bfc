#include <gtest/gtest.h>

#include "engine/text/font.h"

namespace {

/// Every character is two pixels side by side, one inked and one half inked.
class TwoPixelFace final : public FontFace {
public:
    std::optional<float> Advance(char32_t) override { return 1.0f; }
    GlyphImage Rasterize(char32_t, int) override { return {2, 1, 0, 1, {255, 128}}; }
};

TEST(GlyphOutline, AnOutlineGrowsEachPixelIntoARoundedSquareOfItsOwnStrength) {
    Font font(std::make_unique<TwoPixelFace>());
    // Large enough not to be oversampled, so the atlas holds exactly the grown shape.
    font.Glyph(U'墨', {.size = 60, .outline = 1});
    const Bitmap& atlas = font.Atlas().Pixels();
    std::vector<std::vector<int>> shape(3, std::vector<int>(4));
    for (int row = 0; row < 3; ++row) {
        // Past the atlas's one-pixel margin.
        for (int column = 0; column < 4; ++column) shape[row][column] = atlas.At(1 + column, 1 + row).a;
    }
    // The corners of a one-pixel outline are 0.59 of the way in: 149 of 255, and 74 of the half-inked 128.
    const std::vector<std::vector<int>> expected{{149, 255, 149, 74}, {255, 255, 255, 128}, {149, 255, 149, 74}};
    EXPECT_EQ(shape, expected);
}

}  // namespace
