#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/retry.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"

struct GlyphStyle {
    float size = 0;
    /// How far the glyph is grown on every side: above 0 it is the shape of an outline.
    float outline = 0;
    bool bold = false;
};

/// A face with its caches. Measures do not depend on the window's size, so neither does any layout.
class Font {
public:
    /// In ems.
    static constexpr float kLineHeight = 1.18f;
    /// From the middle of a line down to its baseline, in ems: it centres Chinese characters.
    static constexpr float kBaselineDrop = 0.36f;

    /// With `helpers` more of the face, a paint that lacks many glyphs has them made on as many threads besides its
    /// own. A helper whose face cannot be opened is logged once; one that may be opened later, as the game or the
    /// system had as many files open as it may or memory ran short, is opened again as a later paint starts, after a
    /// number of paints that doubles with each failure.
    explicit Font(std::unique_ptr<FontFace> source, int helpers = 0);

    /// In ems.
    float Advance(char32_t codePoint) { return Lookup(codePoint).value_or(1); }
    bool Has(char32_t codePoint) { return Lookup(codePoint).has_value(); }
    /// The style is in pixels, its size whole.
    const AtlasGlyph& Glyph(char32_t codePoint, const GlyphStyle& style);
    /// A glyph and the size in pixels that it was made at.
    struct Sized {
        const AtlasGlyph& glyph;
        float size;
    };
    /// For text that is drawn scaled: the glyph, or once this paint has spent its time on new glyphs, the same glyph
    /// at the nearest size already made, if there is one within half the size. That one is drawn in its place until
    /// a later paint has the time to make it.
    Sized GlyphOrStandIn(char32_t codePoint, const GlyphStyle& style);

    /// How long a paint may spend making glyphs before it draws those that have a stand-in from it; the glyph that
    /// passes the limit is still made. Without a limit none is used.
    void LimitGlyphTime(std::optional<std::chrono::microseconds> limit) { glyphTime = limit; }
    void StartPaint();
    /// From now on, until `MakeGathered`, a glyph that `Glyph` lacks is only noted, and drawn as a blank. Only when
    /// the font has helpers; true if it does.
    bool StartGathering();
    /// Makes the glyphs noted since `StartGathering`, shared among the helpers, and ends gathering. True if there
    /// were any, so that the paint must be done again.
    bool MakeGathered();
    /// Whether a stand-in was drawn since the paint started, so that another paint is needed.
    bool StoodIn() const { return stoodIn; }

    GlyphAtlas& Atlas() { return atlas; }

private:
    std::optional<float> Lookup(char32_t codePoint);
    const AtlasGlyph* StandIn(char32_t codePoint, const GlyphStyle& style, float& size) const;
    const AtlasGlyph& Make(char32_t codePoint, const GlyphStyle& style);
    /// Between paints, when no helper runs: opens the helpers' faces that are missing.
    void OpenHelpers();
    /// Puts the next opening of the missing helpers off.
    void OpenHelpersLater();

    struct Wanted {
        char32_t codePoint;
        GlyphStyle style;
    };

    std::unique_ptr<FontFace> face;
    std::vector<std::unique_ptr<FontFace>> helpers;
    /// How many helpers there are to be.
    size_t wantedHelpers = 0;
    /// Of missing helpers that may be opened later: when, in paints started.
    std::optional<Backoff> helperRetry;
    int paints = 0;
    bool helperFailureTold = false;
    bool gathering = false;
    std::vector<Wanted> gathered;
    std::unordered_set<uint64_t> gatheredKeys;
    std::unordered_map<char32_t, std::optional<float>> advances;
    GlyphAtlas atlas;
    std::optional<std::chrono::microseconds> glyphTime;
    std::chrono::steady_clock::duration spent{};
    bool stoodIn = false;
};
