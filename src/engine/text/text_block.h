#pragma once

#include <span>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/text/shaping.h"

struct TextStyle {
    float size = 0;
    float lineSpacing = 1;
    Align align = Align::TopLeft;
    bool wrap = true;
    bool overflow = false;
    /// Off for a text shown as it stands, as what a player typed: every letter of it is set, and no break stands for
    /// a separator.
    bool markup = true;
};

struct TextLine {
    std::span<const Letter> letters;
    /// The line's box without trailing blanks, nor the blank half of a mark that ends a full line, from the top left
    /// of the text's box; y points up, so it is negative.
    Rect box;
    float baseline = 0;
};

/// Letters set in lines inside a box. It points into the letters it was made from.
struct TextBlock {
    std::vector<TextLine> lines;
    float size = 0;
    /// Of all lines, the dropped ones too.
    Vec2 extent;
    int droppedLines = 0;
    /// Every line lies inside the box.
    bool fits = true;

    /// The square that the letters of `line` cover, without the air above and below.
    Rect InkOf(const TextLine& line) const;
};

/// Whether `line`, which follows `before`, ends a paragraph on a line of one letter: it is the text's last line
/// (`last`) or one that a line feed ends, and `before` is not a paragraph of its own.
bool EndsParagraphOnOneLetter(std::span<const Letter> before, std::span<const Letter> line, bool last);

/// Lines break where Chinese and Western custom allow, and anywhere in a word that is longer than a line.
TextBlock SetInLines(std::span<const Letter> letters, const TextStyle& style, Vec2 box);
