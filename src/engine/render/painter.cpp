/*
 * Turns rects, sprites, meshes and glyphs in local units into coloured pixel triangles on a draw
 * list. Sprites are cut into up to nine pieces, which go through `Quad` to be transformed and,
 * where asked, snapped to whole pixels; `PixelQuad` then writes the vertices. Unscaled text skips
 * `Quad` and is placed on the pixel grid directly. All of it passes through `Append`, which adds
 * the painter's one clip.
 */
#include "engine/render/painter.h"

#include <array>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace {

constexpr int kMaxHalvings = 5;
/// Linear filtering stays smooth up to about this many texels a pixel.
constexpr float kMaxTexelsPerPixel = 1.7f;
// Text wanted larger than this is stretched from glyphs of this size.
constexpr float kMaxGlyphPixels = 256;

// Halves go up on both sides of zero, -0.5 to 0 and 0.5 to 1, so that shapes crossing zero move in
// even steps; `std::round` would send -0.5 to -1.
float Nearest(float value) { return std::floor(value + 0.5f); }

// At 5 texels a pixel, two halvings leave 1.25. The cap also ends the loop when the ratio is
// infinite, as for a picture drawn at no size.
int HalvingsFor(float texelsPerPixel) {
    int halvings = 0;
    for (; texelsPerPixel > kMaxTexelsPerPixel && halvings < kMaxHalvings; texelsPerPixel /= 2) ++halvings;
    return halvings;
}

/// A stretch of one axis, and the stretch of the picture that covers it.
struct Span {
    float from, to, uvFrom, uvTo;

    bool Empty() const { return to <= from; }
    // Cuts the picture along with the stretch: 0..10 showing 0..1, kept within 5..20, becomes
    // 5..10 showing 0.5..1. A span wholly outside comes back empty, with its ends crossed. Empty
    // spans return early, as `uvAt` would divide by zero.
    Span Within(float low, float high) const {
        if (Empty() || (low <= from && to <= high)) return *this;
        const auto uvAt = [this](float at) { return uvFrom + (uvTo - uvFrom) * (at - from) / (to - from); };
        const float first = std::max(from, low), last = std::min(to, high);
        return {first, last, uvAt(first), uvAt(last)};
    }
};

/// The two borders of one axis, drawn at `shrink` times their size, and the middle between them.
std::array<Span, 3> Slices(float from, float to, float low, float high, float texels, float shrink) {
    // `shrink` changes only the size drawn; the texture coordinates still take in the whole
    // border. With 30 texels, borders of 10 and a stretch of 0..100, the spans are 0..10, 10..90
    // and 90..100, each showing a third. Without borders the outer two are empty and the middle
    // shows everything.
    const float innerFrom = from + low * shrink, innerTo = to - high * shrink;
    const float uvLow = low / texels, uvHigh = 1 - high / texels;
    return {{{from, innerFrom, 0, uvLow}, {innerFrom, innerTo, uvLow, uvHigh}, {innerTo, to, uvHigh, 1}}};
}

}  // namespace

Painter::Painter(DrawList& target, Font& sceneFont, const Affine& localToWorld, const Rect& worldClip, float opacity)
    : list(target),
      font(sceneFont),
      toWorld(localToWorld),
      toPixels(target.WorldToPixels() * localToWorld),
      clip(worldClip),
      alpha(opacity) {}

DrawList::Vertex* Painter::Append(const TextureKey& texture, int count) {
    // Worked out at the first thing drawn and kept, since the clip is the same for all that
    // follows.
    if (!pixelClip) pixelClip = list.ToPixels(clip);
    return list.Append(texture, *pixelClip, count);
}

// Corners go round from the picture's top left: top right, bottom right, bottom left. The two
// triangles share the diagonal from the first to the third.
void Painter::PixelQuad(const TextureKey& texture, const Vec2 (&corners)[4], const Rect& uv, Rgba color) {
    DrawList::Vertex* out = Append(texture, 6);
    out[0] = out[3] = {corners[0], color, {uv.left, uv.top}};
    out[1] = {corners[1], color, {uv.right, uv.top}};
    out[2] = out[4] = {corners[2], color, {uv.right, uv.bottom}};
    out[5] = {corners[3], color, {uv.left, uv.bottom}};
}

void Painter::Quad(const TextureKey& texture, const Rect& rect, const Rect& uv, Rgba color, Snap snap) {
    Vec2 first = toPixels.Apply({rect.left, rect.top});
    Vec2 last = toPixels.Apply({rect.right, rect.bottom});
    // Two opposite corners describe only an upright rect. Otherwise all four are transformed, and
    // none is snapped, as rounding would bend the shape.
    if (!toWorld.Upright()) {
        return PixelQuad(texture, {first, toPixels.Apply(rect.Max()), last, toPixels.Apply(rect.Min())}, uv, color);
    }
    if (snap != Snap::Never) {
        // `KeepVisible` widens what would round away to one pixel: 10.6 to 10.9 becomes 11 to 12.
        // With `Edges` such a piece is dropped below, or it would spill over the slice beside it.
        const float least = snap == Snap::KeepVisible ? 1 : 0;
        first = {Nearest(first.x), Nearest(first.y)};
        last = {std::max(Nearest(last.x), first.x + least), std::max(Nearest(last.y), first.y + least)};
        if (first.x == last.x || first.y == last.y) return;
    }
    PixelQuad(texture, {first, {last.x, first.y}, last, {first.x, last.y}}, uv, color);
}

void Painter::Fill(const Rect& rect, Color color) { Quad({}, rect, {}, Faded(color), Snap::KeepVisible); }

void Painter::Draw(const Sprite& sprite, const Rect& whole, const Rect& part, bool sliced, Color color) {
    const Vec2 texels = sprite.Size();
    const Insets border = sliced ? sprite.Border() : Insets{};
    const bool hasBorder = border != Insets{};
    // Borders that do not fit shrink by one factor on both axes, so that corners keep their shape.
    float shrink = 1;
    // Borders adding up to 40 in a rect 20 wide give 0.5; the tighter axis decides.
    for (const Axis axis : {Axis::X, Axis::Y}) {
        if (border.Sum(axis) > whole.Size()[axis]) shrink = std::min(shrink, whole.Size()[axis] / border.Sum(axis));
    }
    // Borders are drawn at one unit a texel, times `shrink`. A plain picture goes by its less
    // reduced axis, so that halving does not blur that one.
    const float unitsPerTexel = hasBorder ? shrink : std::max(whole.Width() / texels.x, whole.Height() / texels.y);
    const float pixelsPerUnit = std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length());
    // 100 texels over 50 pixels are 2 a pixel, which takes one halving.
    const TextureKey texture{&sprite, HalvingsFor(1 / (unitsPerTexel * pixelsPerUnit))};
    const Snap snap = hasBorder ? Snap::Edges : Unscaled() ? Snap::KeepVisible : Snap::Never;
    const Rgba tone = Faded(color.WithAlpha(color.a * sprite.Appearance()));

    for (const Span& wholeRow : Slices(whole.bottom, whole.top, border.bottom, border.top, texels.y, shrink)) {
        // The slices are laid out over `whole` and only then cut to `part`, so a partly shown
        // picture is cropped, not squeezed.
        const Span row = wholeRow.Within(part.bottom, part.top);
        if (row.Empty()) continue;
        for (const Span& wholeColumn : Slices(whole.left, whole.right, border.left, border.right, texels.x, shrink)) {
            const Span column = wholeColumn.Within(part.left, part.right);
            if (column.Empty()) continue;
            // Rows run upwards but texture coordinates downwards from the picture's top row, hence
            // the `1 -`.
            Quad(texture, {column.from, row.from, column.to, row.to},
                 {column.uvFrom, 1 - row.uvFrom, column.uvTo, 1 - row.uvTo}, tone, snap);
        }
    }
}

void Painter::Draw(const Mesh& mesh, Color color) {
    // `Append` returns a pointer to the first new vertex, so there has to be one.
    if (mesh.Corners().empty()) return;
    DrawList::Vertex* out = Append({}, static_cast<int>(mesh.Corners().size()));
    for (const Mesh::Corner& corner : mesh.Corners()) {
        *out++ = {toPixels.Apply(corner.position), Faded(corner.color * color), {}};
    }
}

void Painter::DrawGlyph(char32_t codePoint, Vec2 pen, const GlyphStyle& style, Color color) {
    if (style.size <= 0) return;
    // Text that is being scaled is rasterised in coarse steps only, or an animation would flood the atlas.
    const float zoom = Unscaled() ? 1 : std::max(0.5f, Nearest(toWorld.yAxis.Length() * 2) / 2);
    const float wanted = style.size * list.Scale() * zoom;
    const float pixels = std::clamp(Nearest(wanted), 1.0f, kMaxGlyphPixels);
    // The outline keeps its proportion to the text: 2 on size 20 becomes 3 at 30 pixels.
    const GlyphStyle sized{pixels, style.outline * pixels / style.size, style.bold};
    // Scaled text is seldom still, and may be drawn for a frame from the glyphs of a nearby size.
    const Font::Sized made =
        Unscaled() ? Font::Sized{font.Glyph(codePoint, sized), pixels} : font.GlyphOrStandIn(codePoint, sized);
    const AtlasGlyph& glyph = made.glyph;
    const float pixelsPerUnit = made.size / style.size;
    if (glyph.bounds.Empty()) return;

    const TextureKey atlas{.glyphs = true};
    // Here a glyph is drawn at the very size it was rasterised, so a pen on a whole pixel keeps it
    // sharp. Its bounds reach upwards from the pen, so the top is subtracted.
    if (Unscaled() && wanted <= kMaxGlyphPixels) {
        const Vec2 exact = toPixels.Apply(pen);
        const Vec2 first{Nearest(exact.x) + glyph.bounds.left, Nearest(exact.y) - glyph.bounds.top};
        const Vec2 last = first + glyph.bounds.Size();
        PixelQuad(atlas, {first, {last.x, first.y}, last, {first.x, last.y}}, glyph.uv, Faded(color));
    } else {
        // The glyph's pixel bounds go back to local units, and the transform then scales or turns
        // them. Snapping would make moving letters jitter.
        const Rect rect = Rect::At(pen + glyph.bounds.Min() / pixelsPerUnit, glyph.bounds.Size() / pixelsPerUnit);
        Quad(atlas, rect, glyph.uv, Faded(color), Snap::Never);
    }
}
