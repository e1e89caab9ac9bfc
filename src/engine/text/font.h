#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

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

    explicit Font(std::unique_ptr<FontFace> source) : face(std::move(source)) {}

    /// In ems.
    float Advance(char32_t codePoint) { return Lookup(codePoint).value_or(1); }
    bool Has(char32_t codePoint) { return Lookup(codePoint).has_value(); }
    /// The style is in pixels, its size whole.
    const AtlasGlyph& Glyph(char32_t codePoint, const GlyphStyle& style);
    GlyphAtlas& Atlas() { return atlas; }

private:
    std::optional<float> Lookup(char32_t codePoint);

    std::unique_ptr<FontFace> face;
    std::unordered_map<char32_t, std::optional<float>> advances;
    GlyphAtlas atlas;
};
