#include "engine/scene_fixture.h"

namespace {

struct GlyphTexture : SceneFixture {
    /// The screen with `character` alone on it, large.
    Bitmap Showing(std::string_view character) {
        text->SetText(character);
        Frames();
        return display.Capture(scene);
    }

    Ref<Text> text = Box(root, {0, 0, 1080, 1920}).Add<Text>("", 500, kBlack);
};

TEST_F(GlyphTexture, TextLooksTheSameWhereverItsGlyphsLieAndHoweverTallTheTextureIs) {
    const Bitmap blank = Showing("");
    const Bitmap atTheTop = Showing("永");
    ASSERT_NE(atTheTop.pixels, blank.pixels);
    // Characters this large fill a shelf of the atlas every few, and soon outgrow the texture that it started with.
    for (const char* character : {"和", "九", "年", "岁", "在", "癸", "丑", "暮", "春", "之", "初"}) Showing(character);
    ASSERT_GT(display.font.Atlas().Rows(), 256);
    const Bitmap lowDown = Showing("会");

    display.font.Atlas().Clear();
    EXPECT_EQ(Showing("会").pixels, lowDown.pixels);
    EXPECT_EQ(Showing("永").pixels, atTheTop.pixels);
}

TEST_F(GlyphTexture, TextLooksTheSameAfterAFrameWithNoNewGlyphsRemakesTheTextureTallerAheadOfNeed) {
    const Bitmap shown = Showing("永");
    // One character this large fills most of the texture that the atlas started with, but not all of it.
    ASSERT_GT(display.font.Atlas().Rows(), 192);
    ASSERT_LE(display.font.Atlas().Rows(), 256);
    // This frame brings no new glyph, so the texture is remade taller: the glyph must still be there.
    EXPECT_EQ(display.Capture(scene).pixels, shown.pixels);
    EXPECT_EQ(Showing("永").pixels, shown.pixels);
}

}  // namespace
