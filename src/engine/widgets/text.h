#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/graphic.h"

struct TextBlock;
struct TextStyle;

/// Text in the game's one font. It wraps at its node's width and drops the lines that do not fit its height, though
/// never the first. `<b>` and `<color=#rrggbb>` markup is understood; a word joiner after "<" shows it as it stands.
class Text final : public Graphic {
public:
    explicit Text(std::string_view value = {}, int size = 30, Color ink = kBlack, Align alignment = Align::Center);
    Text(const Text& other);
    ~Text() override;

    Text& SetText(std::string_view value);
    const std::string& GetText() const { return text; }
    /// What the reader sees: the text without its markup.
    std::string PlainText() const;
    Text& SetFontSize(int value);
    int FontSize() const { return format.size; }
    Text& SetAlign(Align value);
    Align GetAlign() const { return format.align; }
    Text& SetBold(bool value = true);
    /// A factor on the distance between lines.
    Text& SetLineSpacing(float value);
    /// Off, lines break only at line feeds and may run past the sides.
    Text& SetWrap(bool value);
    /// On, every line is shown, even past the node's height.
    Text& SetOverflow(bool value = true);
    /// Off for what a player typed: tags are then shown as they stand.
    Text& SetMarkup(bool value);
    bool ReadsMarkup() const { return format.markup; }
    /// Uses the largest size in this range at which the whole text fits, in place of the font size.
    Text& SetBestFit(int minSize, int maxSize);
    Text& ClearBestFit() { return SetBestFit(0, 0); }
    /// An edge around every glyph, which fades with the text. Width 0 removes it.
    Text& SetOutline(Color edge, float width = 2);
    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }

    /// The width of the longest line, unwrapped.
    float PreferredWidth() const;
    /// The height of all lines, wrapped at the node's width or at `width`.
    float PreferredHeight() const;
    float PreferredHeight(float width) const;

    // As in `Graphic`, but a chain of calls stays a `Text`.
    Text& SetColor(Color value) { return static_cast<Text&>(Graphic::SetColor(value)); }
    Text& SetTakesPointer(bool value) { return static_cast<Text&>(Graphic::SetTakesPointer(value)); }

    /// The lines and glyphs as they are drawn, measured from the node's top left corner.
    const TextBlock& Block() const;
    std::optional<float> Measure(Axis axis) const override;
    void Paint(Painter& painter) const override;

private:
    struct Format {
        int size = 30;
        int fitMin = 0;
        int fitMax = 0;
        float lineSpacing = 1;
        Align align = Align::Center;
        bool bold = false;
        bool wrap = true;
        bool overflow = false;
        bool markup = true;
    };
    struct Cache;

    std::unique_ptr<Component> Copy() const override;
    void OnResize() override;
    template <class T>
    Text& Reformat(T& field, T value);
    void Invalidate();
    Cache& Shaped() const;
    TextStyle Style() const;

    std::string text;
    Format format;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    mutable std::unique_ptr<Cache> cache;
};
