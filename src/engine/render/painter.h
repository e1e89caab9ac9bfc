#pragma once

#include <optional>

#include "engine/render/draw_list.h"

class Font;
class Mesh;
struct GlyphStyle;

/// Draws for one node: takes its local space, its mask and its fading into account.
class Painter {
public:
    Painter(DrawList& target, Font& sceneFont, const Affine& localToWorld, const Rect& worldClip, float opacity);

    /// Whether any of `local` could be seen.
    bool Sees(const Rect& local) const { return toWorld.Bounds(local).Overlaps(clip); }

    void Fill(const Rect& rect, Color color);
    /// `sprite` stretched over `whole`, with its border kept if `sliced`. Only what lies in `part` is drawn.
    void Draw(const Sprite& sprite, const Rect& whole, const Rect& part, bool sliced, Color color);
    void Draw(const Mesh& mesh, Color color);
    /// `pen` is on the baseline; the style is in local units.
    void DrawGlyph(char32_t codePoint, Vec2 pen, const GlyphStyle& style, Color color);

private:
    enum class Snap { Never, Edges, KeepVisible };

    /// `uv` has its top at the smaller v.
    void Quad(const TextureKey& texture, const Rect& rect, const Rect& uv, Rgba color, Snap snap);
    void PixelQuad(const TextureKey& texture, const Vec2 (&corners)[4], const Rect& uv, Rgba color);
    DrawList::Vertex* Append(const TextureKey& texture, int count);
    Rgba Faded(Color color) const { return color.WithAlpha(color.a * alpha).ToRgba(); }
    /// Neither scaled nor turned, so that edges and glyphs can sit on whole pixels without jittering.
    bool Unscaled() const { return toWorld.xAxis == Vec2{1, 0} && toWorld.yAxis == Vec2{0, 1}; }

    DrawList& list;
    Font& font;
    Affine toWorld;
    Affine toPixels;
    Rect clip;
    std::optional<PixelRect> pixelClip;
    float alpha;
};
