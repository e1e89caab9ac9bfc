#include <gtest/gtest.h>

#include "engine/scene_fixture.h"
#include "engine/text/font.h"

namespace {

/// Every character is a square a tenth of its size across, and each one made is counted.
class SquareFace final : public FontFace {
public:
    explicit SquareFace(int& made) : made(made) {}
    std::optional<float> Advance(char32_t) override { return 1.0f; }
    GlyphImage Rasterize(char32_t, int pixelsPerEm) override {
        ++made;
        const int side = pixelsPerEm / 10;
        return {side, side, 0, side, std::vector<uint8_t>(static_cast<size_t>(side) * side, 255)};
    }

private:
    int& made;
};

TEST(GlyphStandIn, OncePaintHasSpentItsTimeAScaledGlyphIsDrawnFromTheNearestSizeMadeInProportion) {
    const struct {
        const char* what;
        std::vector<GlyphStyle> made;
        GlyphStyle wanted;
        /// The size it is drawn at; the wanted one when it is made.
        float drawnAt;
        float outlineOfStandIn;
    } cases[] = {
        {"none made", {}, {60, 6}, 60, 6},
        {"only another outline", {{60, 2}, {40, 0}}, {60, 6}, 60, 6},
        {"the nearer of two", {{40, 4}, {70, 7}}, {60, 6}, 70, 7},
        {"the larger of two as near", {{50, 5}, {70, 7}}, {60, 6}, 70, 7},
        {"within half the size", {{30, 3}}, {60, 6}, 30, 3},
        {"further off", {{29, 2.9f}}, {60, 6}, 60, 6},
        {"plain beside outlined", {{40, 4}, {44, 0}}, {42, 0}, 44, 0},
        {"bold apart", {{{40, 0, true}}}, {42, 0}, 42, 0},
    };
    for (const auto& [what, made, wanted, drawnAt, outlineOfStandIn] : cases) {
        int rasterized = 0;
        Font font(std::make_unique<SquareFace>(rasterized));
        for (const GlyphStyle& style : made) font.Glyph(U'永', style);
        font.LimitGlyphTime(std::chrono::microseconds{0});
        font.StartPaint();
        font.Glyph(U'九', {20, 0});
        const int before = rasterized;
        const Font::Sized drawn = font.GlyphOrStandIn(U'永', wanted);
        EXPECT_EQ(drawn.size, drawnAt) << what;
        const bool stoodIn = drawnAt != wanted.size;
        EXPECT_EQ(font.StoodIn(), stoodIn) << what;
        EXPECT_EQ(rasterized - before, stoodIn ? 0 : 1) << what;
        // It is the very glyph of that size and outline, which was already made.
        if (stoodIn) {
            EXPECT_EQ(&drawn.glyph, &font.Glyph(U'永', {drawnAt, outlineOfStandIn, wanted.bold})) << what;
            EXPECT_EQ(rasterized, before) << what;
        }
    }
}

TEST(GlyphStandIn, WithoutALimitOrBeforeItIsPassedTheGlyphIsMade) {
    int rasterized = 0;
    Font font(std::make_unique<SquareFace>(rasterized));
    font.Glyph(U'永', {40, 0});
    font.StartPaint();
    font.Glyph(U'九', {20, 0});
    EXPECT_EQ(font.GlyphOrStandIn(U'永', {42, 0}).size, 42);

    font.LimitGlyphTime(std::chrono::seconds{10});
    font.StartPaint();
    font.Glyph(U'九', {30, 0});
    EXPECT_EQ(font.GlyphOrStandIn(U'永', {44, 0}).size, 44);
    EXPECT_FALSE(font.StoodIn());
}

struct ScaledText : SceneFixture {
    ScaledText() {
        text->SetScale(1.5f);
        text->SetText("永九");
    }
    /// The rows and columns of `picture` that the white text reaches.
    static PixelRect Inked(const Bitmap& picture) {
        int left = picture.width, right = -1, top = picture.height, bottom = -1;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).r < 128) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        }
        return {left, top, right - left + 1, bottom - top + 1};
    }

    Ref<Text> text = Box(root, {200, 800, 700, 300}).Add<Text>("", 120, kWhite);
};

TEST_F(ScaledText, IsDrawnFromAStandInOfItsSizeAndPlaceAndThenAgainAsItIs) {
    const Bitmap wanted = display.Capture(scene);
    // The same text at its resting size, the only glyphs there are when it pops up again.
    display.font.Atlas().Clear();
    text->SetScale(1);
    display.Capture(scene);
    text->SetScale(1.5f);
    display.font.LimitGlyphTime(std::chrono::microseconds{0});

    const Bitmap first = display.Capture(scene);
    EXPECT_TRUE(scene.NeedsPaint());
    const PixelRect inked = Inked(first), whole = Inked(wanted);
    EXPECT_NE(first.pixels, wanted.pixels);
    EXPECT_NEAR(inked.x, whole.x, 2);
    EXPECT_NEAR(inked.y, whole.y, 2);
    EXPECT_NEAR(inked.width, whole.width, 3);
    EXPECT_NEAR(inked.height, whole.height, 3);

    // One glyph a paint, at this limit: the second paint makes the other, and the third has nothing to stand in for.
    display.Capture(scene);
    EXPECT_FALSE(scene.NeedsPaint());
    EXPECT_EQ(display.Capture(scene).pixels, wanted.pixels);
}

}  // namespace
