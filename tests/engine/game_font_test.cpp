#include <gtest/gtest.h>

#include <filesystem>

#include "base/test_host.h"
#include "engine/desktop/sdl_font_face.h"

namespace {

/// The game's font from a copy of it, which a test may take away.
class CopiedFontHost final : public TestHost {
public:
    CopiedFontHost() : font(DataFolder() + "/ChineseFont.ttf") {
        std::filesystem::copy_file(*TestHost::ResourcePath("ChineseFont.ttf"), font);
    }

    std::optional<std::string> ResourcePath(std::string_view name) override {
        if (name == "ChineseFont.ttf") return std::filesystem::exists(font) ? std::optional(font) : std::nullopt;
        return TestHost::ResourcePath(name);
    }

    const std::string font;
};

TEST(GameFont, AHelperDrawsEveryGlyphAsTheFirstFaceMeasuresItOrIsNotMade) {
    // The game's font goes once the first face has opened it: a helper with the system's fonts in its place would
    // draw the glyphs of a text measured in another.
    CopiedFontHost host;
    const std::unique_ptr<FontFace> first = OpenGameFont();
    std::filesystem::remove(host.font);
    std::unique_ptr<FontFace> helper;
    try {
        helper = first->Another();
    } catch (const FileError& error) {
        EXPECT_EQ(error.path, host.font) << error.what();
        return;
    }
    ASSERT_TRUE(helper);
    for (const char32_t codePoint : {U'永', U'道', U'A'}) {
        EXPECT_EQ(helper->Advance(codePoint), first->Advance(codePoint));
        const GlyphImage drawn = helper->Rasterize(codePoint, 24), measured = first->Rasterize(codePoint, 24);
        EXPECT_TRUE(drawn.coverage == measured.coverage) << static_cast<uint32_t>(codePoint);
    }
}

}  // namespace
