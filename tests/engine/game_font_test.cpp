#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/log.h"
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

TEST(GameFont, TheSystemsFontsStandingInForTheGamesIsLogged) {
    // They are drawn in as they are found, and the text then looks as it was never meant to.
    const std::pair<bool, std::string_view> games[] = {
        {false, "[引擎] 找不到游戏的字体 ChineseFont.ttf，改用系统中的字体"},
        {true, "[引擎] 游戏的字体 {} 已损坏，改用系统中的字体"},
    };
    for (const auto& [damaged, told] : games) {
        SCOPED_TRACE(told);
        CopiedFontHost host;
        std::filesystem::remove(host.font);
        if (damaged) host.WriteFile(host.font, "no font");
        std::vector<std::string> warned;
        const Subscription listening = Log::Listen([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) warned.emplace_back(line);
        });
        try {
            OpenGameFont();
        } catch (const FileError& error) {
            GTEST_SKIP() << "this system has none of the fonts that stand in: " << error.what();
        }
        EXPECT_EQ(warned, std::vector<std::string>{fmt::format(fmt::runtime(told), host.font)});
    }
}

}  // namespace
