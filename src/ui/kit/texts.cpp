/*
 * Adds the kit's text styles to nodes and prepares strings for them. The styles all go through
 * Label, so each can shrink to fit. The string helpers work on whole code points or graphemes,
 * never on single bytes, since the text is UTF-8. Verbatim runs Drawable first and only then adds
 * its joiners.
 */
#include "ui/kit/texts.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/devices.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/text/shaping.h"

namespace kit {

Text& Label(Node& node, std::string_view value, int size, Color color, Align align) {
    // The lower bound is the smaller of the two, so a label asked for below kSmallestSize keeps
    // its own size as the minimum instead of getting a range that is upside down.
    return node.Add<Text>(value, size, color, align).SetBestFit(std::min(size, kSmallestSize), size);
}

Text& Title(Node& node, std::string_view value, Align align) {
    return Label(node, value, kTitleSize, kInk, align).SetBold();
}

Text& Heading(Node& node, std::string_view value, Align align) {
    return Label(node, value, kHeadingSize, kInk, align).SetBold();
}

Text& Caption(Node& node, std::string_view value, Align align) {
    return Label(node, value, kCaptionSize, kFadedInk, align);
}

Text& Body(Node& node, std::string_view value, Align align) {
    return Label(node, value, kBodySize, kInk, align).SetLineSpacing(1.12f);
}

Text& SceneryLabel(Node& node, std::string_view value, int size, Align align) {
    return Label(node, value, size, kIvory, align).SetOutline(kNight, 3);
}

std::string Unbroken(std::string_view text) {
    std::string joined;
    while (!text.empty()) {
        // Added before each code point but the first, so the ends stay free for a line break:
        // three characters get two joiners.
        if (!joined.empty()) joined += kWordJoiner;
        AppendCodePoint(joined, PopCodePoint(text));
    }
    return joined;
}

std::string Drawable(std::string_view typed) {
    Font& font = Scene::Current().GetDevices().font;
    std::string kept;
    // Goes by grapheme, so a character made of several code points is kept or dropped whole and
    // leaves no stray part behind.
    for (const std::string_view character : Graphemes(typed)) {
        bool whole = true;
        for (std::string_view rest = character; whole && !rest.empty();) {
            const char32_t codePoint = PopCodePoint(rest);
            // Code points that take no room need no glyph, so a missing one does not cost the
            // character they belong to.
            whole = TakesNoRoom(codePoint) || font.Has(codePoint);
        }
        if (whole) kept += character;
    }
    return kept;
}

std::string Verbatim(std::string_view typed) {
    const std::string drawable = Drawable(typed);
    std::string shown;
    for (std::string_view rest = drawable; !rest.empty();) {
        const std::string_view character = rest;
        const char32_t codePoint = PopCodePoint(rest);
        // `character` still starts where `rest` did before the pop, so the difference in size is
        // the length of this code point: 10 bytes before and 7 after copies 3.
        shown += character.substr(0, character.size() - rest.size());
        if (codePoint == '<' || GivesWayToABreak(codePoint)) shown += kWordJoiner;
    }
    return shown;
}

// In "灵泉" followed by a line of notes, the first line becomes a heading. A short line with an
// empty line or nothing after it stays plain, as it heads no text.
std::string HeadedParagraphs(std::string_view text) {
    constexpr int kLongestHeading = 14;
    constexpr std::string_view kJadeInkHex = "#2a6254";  // kJadeInk
    const std::vector<std::string> lines = Split(text, "\n");
    std::string headed;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const bool opensParagraph = i == 0 || lines[i - 1].empty();
        const bool goesOn = i + 1 < lines.size() && !lines[i + 1].empty();
        const bool brief = !line.empty() && Utf16Length(line) <= kLongestHeading;
        // A line with a full-width colon, comma or full stop reads as a sentence, and one with "<"
        // may hold markup that must not be wrapped in more.
        const bool plain =
            std::ranges::none_of(std::initializer_list<std::string_view>{"<", "：", "，", "。"},
                                 [line](std::string_view mark) { return line.find(mark) != std::string_view::npos; });
        // Put before every line but the first, so empty lines survive and the text gains no
        // newline at its end.
        if (i > 0) headed += '\n';
        if (opensParagraph && goesOn && brief && plain) {
            headed += "<b>" + Colored(line, kJadeInkHex) + "</b>";
        } else {
            headed += line;
        }
    }
    return headed;
}

}  // namespace kit
