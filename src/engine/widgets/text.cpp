/*
 * Takes text to the screen in stages: `Shape` turns it into letters, `SetInLines` sets those in
 * lines, and `Paint` draws them glyph by glyph. Each result is worked out when first asked for,
 * even from const methods, and kept in `cache`. A change of text or format drops the whole cache
 * and the node's layout; a change of size drops only the finished block.
 */
#include "engine/widgets/text.h"

#include "base/text.h"
#include "engine/render/painter.h"
#include "engine/scene/devices.h"
#include "engine/scene/scene.h"
#include "engine/text/text_block.h"

namespace {

/// Calls `visit(letter, pen)` for each letter that leaves ink on a line that can be seen.
template <class Visit>
void ForEachSeenLetter(const TextBlock& block, Vec2 corner, const Painter& painter, Visit visit) {
    for (const TextLine& line : block.lines) {
        if (!painter.Sees(Rect::At(corner + line.box.Min(), line.box.Size()))) continue;
        Vec2 pen = corner + Vec2{line.box.left, line.baseline};
        for (const Letter& letter : line.letters) {
            if (!letter.blank) visit(letter, pen);
            // Blanks move the pen too. Advances are for a size of 1, so they are scaled here.
            pen.x += letter.advance * block.size;
        }
    }
}

}  // namespace

/// What was worked out for the present text and format.
struct Text::Cache {
    std::vector<Letter> letters;
    std::optional<TextBlock> block;
    std::optional<float> unwrappedWidth;
    /// A width, and the height that the text takes at it.
    std::optional<Vec2> wrapped;
};

Text::Text(std::string_view value, int size, Color ink, Align alignment)
    : Graphic(ink, false), text(value), format{.size = size, .align = alignment} {}

// Written out because the cache cannot be copied; the copy shapes its text anew. A new field has
// to be added here too.
Text::Text(const Text& other)
    : Graphic(other),
      text(other.text),
      format(other.format),
      outlineColor(other.outlineColor),
      outlineWidth(other.outlineWidth) {}

// Defined here, where `Cache` is a complete type, as `unique_ptr` needs.
Text::~Text() = default;

void Text::Invalidate() {
    cache.reset();
    Repaint();
    GetNode().InvalidateLayout();
}

template <class T>
Text& Text::Reformat(T& field, T value) {
    // `exchange` returns the old value, so setting the same value again keeps the cache.
    if (std::exchange(field, value) != value) Invalidate();
    return *this;
}

Text& Text::SetText(std::string_view value) {
    if (text == value) return *this;
    text = value;
    Invalidate();
    return *this;
}

Text& Text::SetFontSize(int value) { return Reformat(format.size, value); }
Text& Text::SetAlign(Align value) { return Reformat(format.align, value); }
Text& Text::SetBold(bool value) { return Reformat(format.bold, value); }
Text& Text::SetLineSpacing(float value) { return Reformat(format.lineSpacing, value); }
Text& Text::SetWrap(bool value) { return Reformat(format.wrap, value); }
Text& Text::SetOverflow(bool value) { return Reformat(format.overflow, value); }
Text& Text::SetMarkup(bool value) { return Reformat(format.markup, value); }

Text& Text::SetBestFit(int minSize, int maxSize) {
    // A minimum above the maximum is lowered to it: (30, 20) becomes 20 to 20. A maximum of 0
    // turns fitting off.
    return Reformat(format.fitMin, std::min(minSize, maxSize)).Reformat(format.fitMax, maxSize);
}

Text& Text::SetOutline(Color edge, float width) {
    ChangeLook(outlineColor, edge);
    ChangeLook(outlineWidth, width);
    return *this;
}

Text::Cache& Text::Shaped() const {
    if (!cache) cache = std::make_unique<Cache>(Shape(text, format.markup, Scene::Current().GetDevices().font));
    return *cache;
}

TextStyle Text::Style() const {
    // With best fit on, this is the top of the range, from which `Block` works down.
    const int size = std::max(format.fitMax > 0 ? format.fitMax : format.size, 1);
    return {static_cast<float>(size), format.lineSpacing, format.align, format.wrap, format.overflow, format.markup};
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Letter& letter : Shaped().letters) AppendCodePoint(plain, letter.codePoint);
    return plain;
}

float Text::PreferredWidth() const {
    Cache& shaped = Shaped();
    if (!shaped.unwrappedWidth) {
        shaped.unwrappedWidth = SetInLines(shaped.letters, {.size = Style().size, .wrap = false}, {}).extent.x;
    }
    return *shaped.unwrappedWidth;
}

float Text::PreferredHeight() const { return PreferredHeight(GetNode().Width()); }

float Text::PreferredHeight(float width) const {
    Cache& shaped = Shaped();
    // The height is kept for one width only; asking for another replaces it.
    if (!shaped.wrapped || shaped.wrapped->x != width) {
        shaped.wrapped = Vec2{width, SetInLines(shaped.letters, Style(), {width, 0}).extent.y};
    }
    return shaped.wrapped->y;
}

std::optional<float> Text::Measure(Axis axis) const { return axis == Axis::X ? PreferredWidth() : PreferredHeight(); }

const TextBlock& Text::Block() const {
    Cache& shaped = Shaped();
    if (!shaped.block) {
        const float smallest = static_cast<float>(std::max(format.fitMin, 1));
        TextStyle style = Style();
        shaped.block = SetInLines(shaped.letters, style, GetNode().Size());
        // Goes down a step at a time and stops at the first size that fits: for 18 to 24 it tries
        // 24, 23 and so on. If even 18 is too large, the block set at 18 stays.
        while (!shaped.block->fits && format.fitMax > 0 && --style.size >= smallest) {
            shaped.block = SetInLines(shaped.letters, style, GetNode().Size());
        }
    }
    return *shaped.block;
}

void Text::OnResize() {
    // The letters and the unwrapped width do not depend on the node's size, and `wrapped` carries
    // its own width.
    if (cache) cache->block.reset();
}

void Text::Paint(Painter& painter) const {
    const Color ink = ShownColor();
    const Rect rect = GetNode().LocalRect();
    // Unwrapped or overflowing text can reach far outside the node, so only other text may be
    // skipped by its rectangle.
    const bool staysNearItsBox = format.wrap && !format.overflow;
    if (ink.a <= 0 || text.empty() || (staysNearItsBox && !painter.Sees(rect.Grown(Style().size)))) return;

    const TextBlock& block = Block();
    const Vec2 corner{rect.left, rect.top};
    if (outlineWidth > 0) {
        const Color edge = outlineColor.WithAlpha(outlineColor.a * ink.a);
        // All edges are drawn before any letter, so that no edge covers a neighbouring letter.
        ForEachSeenLetter(block, corner, painter, [&](const Letter& letter, Vec2 pen) {
            painter.DrawGlyph(letter.codePoint, pen, {block.size, outlineWidth, format.bold || letter.bold}, edge);
        });
    }
    ForEachSeenLetter(block, corner, painter, [&](const Letter& letter, Vec2 pen) {
        // A letter's own colour fades with the text: alpha 0.5 in ink of alpha 0.5 is drawn at
        // 0.25.
        painter.DrawGlyph(letter.codePoint, pen, {block.size, 0, format.bold || letter.bold},
                          letter.color ? letter.color->WithAlpha(letter.color->a * ink.a) : ink);
    });
}

std::unique_ptr<Component> Text::Copy() const { return std::make_unique<Text>(*this); }
