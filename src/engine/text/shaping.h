#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

class Font;

/// One character of a text, with all that does not depend on the size or the box.
struct Letter {
    char32_t codePoint = 0;
    /// Where it starts in the source, in bytes.
    size_t offset = 0;
    /// In ems.
    float advance = 0;
    /// Set by markup.
    std::optional<Color> color;
    bool bold = false;
    /// A line may end after it.
    bool breakable = false;
    /// A line may end after it where nothing before it on the line could: between a label and its figure.
    bool breakableAtLast = false;
    /// It leaves no ink.
    bool blank = false;
    /// Set by markup: a separator that a player typed, as in a sect's name, is a letter of it, for which no line
    /// break stands.
    bool typed = false;
};

/// With `markup`, `<b>` and `<color=#rrggbb>` and their closing tags style the letters; any other tag is plain text,
/// and so is one whose "<" a word joiner (U+2060) follows, which is then no letter of its own. A word joiner after a
/// separator marks it as typed, and is no letter either.
std::vector<Letter> Shape(std::string_view text, bool markup, Font& font);

/// Control characters, joiners and variation selectors: they leave no ink and need no glyph.
bool TakesNoRoom(char32_t codePoint);
/// Whether a number starts at `at`, with its sign if it has one: "12", "+4592", "×3".
bool StartsFigure(std::span<const Letter> letters, size_t at);
/// A word, a number, or a colon or slash: what a figure after it is read with.
bool LeadsToFigure(char32_t codePoint);
/// What stands between two entries of one line, as "·" in "前排 · 秘境37%": it never ends a line that wraps.
bool IsSeparator(char32_t codePoint);
/// A separator that a line break can stand for, as "·" or "|": an arrow says where its line leads, and stays.
bool GivesWayToABreak(char32_t codePoint);
/// A Chinese character, which is a word or part of one on its own.
bool IsIdeograph(char32_t codePoint);
/// A mark that ends a clause or a quotation, such as "，" or "」": what follows it starts a word.
bool ClosesClause(char32_t codePoint);
/// A full-width mark whose ink lies in the first half of its box, as "，" "。" "」": at the end of a full line, its
/// blank half may reach past the line's end.
bool InksItsFirstHalf(char32_t codePoint);
/// The 万 or 亿 after a number, which belongs to it.
bool IsMagnitude(char32_t codePoint);
/// The words and digits among `letters`, as a reader counts them: a mark is none, and a 万 or 亿 is read with its
/// number.
size_t CountLetters(std::span<const Letter> letters);
