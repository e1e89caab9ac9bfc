#include "engine/desktop/sdl_font_face.h"

#include <SDL_ttf.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "base/desktop_host.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/desktop/sdl_handle.h"

namespace {

using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

constexpr std::string_view kGameFont = "ChineseFont.ttf";

constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

/// Advances are read at a size at which rounding to whole pixels no longer matters.
constexpr int kMeasuringSize = 1000;

/// A brush face has thin strokes, which linear coverage makes pale at small sizes.
const std::array<uint8_t, 256> kDarkened = [] {
    std::array<uint8_t, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<uint8_t>(RoundAwayToInt(255 * std::pow(static_cast<double>(i) / 255, 0.78)));
    }
    return table;
}();

/// The inked part of a rendered glyph whose pen is at (`penX`, `penY`).
GlyphImage Cropped(const SDL_Surface& surface, int penX, int penY) {
    const auto coverageAt = [&surface](int x, int y) {
        return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x];
    };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverageAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};
    GlyphImage image{right - left, bottom - top, left - penX, penY - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) image.coverage.push_back(kDarkened[coverageAt(x, y)]);
    }
    return image;
}

class SdlFontFace final : public FontFace {
public:
    /// Throws FileError, in the player's words, when neither the game's font nor any of the system's opens.
    SdlFontFace() {
        TTF_Init();
        const auto file = Host::Get().ResourcePath(kGameFont);
        const int gameFontError = file ? Open(file->c_str()) : ENOENT;
        for (const char* system : kSystemFonts) Open(system);
        if (!faces.empty()) return;
        TTF_Quit();
        if (!file) throw FileError(fmt::format("找不到游戏的字体 {}，系统中也没有可以替代它的字体", kGameFont));
        if (gameFontError == 0) throw FileError(fmt::format("游戏的字体 {} 已损坏，无法使用", *file));
        const FileError why = DesktopHost::FailureAt(*file, gameFontError);
        throw FileError(fmt::format("游戏的字体无法打开：{}", why.what()), why.problem, why.path);
    }

    ~SdlFontFace() override {
        faces.clear();
        TTF_Quit();
    }

    /// Opened here, on the thread that opens and closes every face; it may then rasterise on another.
    std::unique_ptr<FontFace> Another() override { return std::make_unique<SdlFontFace>(); }

    std::optional<float> Advance(char32_t codePoint) override {
        Face* face = FaceOf(codePoint);
        if (!face) return std::nullopt;
        int advance = 0;
        TTF_GlyphMetrics32(face->At(kMeasuringSize), codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    GlyphImage Rasterize(char32_t codePoint, int pixelsPerEm) override {
        Face* face = FaceOf(codePoint);
        TTF_Font* font = (face ? *face : faces.front()).At(pixelsPerEm);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(font, codePoint, &minX, nullptr, nullptr, &maxY, nullptr);
        // Shaded text is one byte a pixel, and that byte is the coverage.
        const SurfaceHandle surface(TTF_RenderGlyph32_Shaded(font, codePoint, {255, 255, 255, 255}, {0, 0, 0, 255}));
        // The surface grows to hold whatever reaches left of the pen or above the ascent.
        return surface ? Cropped(*surface, std::max(-minX, 0), std::max(TTF_FontAscent(font), maxY)) : GlyphImage{};
    }

private:
    struct Face {
        FontHandle font;
        int size = kMeasuringSize;

        TTF_Font* At(int wanted) {
            if (std::exchange(size, wanted) != wanted) TTF_SetFontSize(font.get(), wanted);
            return font.get();
        }
    };

    /// Why the file could not be opened, as errno says it, or 0: also when it opened, but as no font.
    int Open(const char* file) {
        // Opened here rather than by the library, so that what the system said of it is known.
        std::FILE* stream = std::fopen(file, "rbe");
        if (!stream) return errno;
        SDL_RWops* bytes = SDL_RWFromFP(stream, SDL_TRUE);
        if (!bytes) {
            std::fclose(stream);
            return 0;
        }
        FontHandle font(TTF_OpenFontRW(bytes, 1, kMeasuringSize));
        if (!font) return 0;
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        faces.push_back({std::move(font)});
        return 0;
    }

    Face* FaceOf(char32_t codePoint) {
        for (Face& face : faces) {
            if (TTF_GlyphIsProvided32(face.font.get(), codePoint)) return &face;
        }
        return nullptr;
    }

    std::vector<Face> faces;
};

}  // namespace

std::unique_ptr<FontFace> OpenGameFont() { return std::make_unique<SdlFontFace>(); }
