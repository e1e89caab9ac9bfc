#pragma once

#include <optional>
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
    /// It leaves no ink.
    bool blank = false;
};

/// With `markup`, `<b>` and `<color=#rrggbb>` and their closing tags style the letters; any other tag is plain text.
std::vector<Letter> Shape(std::string_view text, bool markup, Font& font);
