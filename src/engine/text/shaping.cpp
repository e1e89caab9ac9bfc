#include "engine/text/shaping.h"

#include <linebreak.h>

#include "base/text.h"
#include "engine/text/font.h"

namespace {

/// The tags that are open at some point of a text.
struct OpenTags {
    std::vector<Color> colors;
    int bold = 0;

    /// Takes a known tag off the front of `text`, if there is one.
    bool Consume(std::string_view& text) {
        constexpr std::string_view kColorTag = "<color=#";
        constexpr size_t kLongestTag = std::string_view("<color=#rrggbbaa>").size();
        const std::string_view tag = text.substr(0, text.substr(0, kLongestTag).find('>') + 1);
        if (tag == "<b>") {
            ++bold;
        } else if (tag == "</b>") {
            bold = std::max(bold - 1, 0);
        } else if (tag == "</color>") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with(kColorTag)) {
            const auto color = Color::Parse(tag.substr(kColorTag.size(), tag.size() - kColorTag.size() - 1));
            if (!color) return false;
            colors.push_back(*color);
        } else {
            return false;
        }
        text.remove_prefix(tag.size());
        return true;
    }
};

/// After a "<", it keeps a tag from being read; after a separator, it says that a player typed it.
constexpr std::string_view kTypedMark = "\u2060";

bool IsDigit(char32_t codePoint) { return codePoint >= '0' && codePoint <= '9'; }

/// A blank that a line may hold, unlike a line feed, which ends it.
bool IsSpace(const Letter& letter) { return letter.blank && letter.codePoint != '\n'; }

/// A line ends after `letter` only where nothing before it on the line could.
void BreakOnlyAsALastResort(Letter& letter) {
    letter.breakableAtLast = letter.breakableAtLast || letter.breakable;
    letter.breakable = false;
}

/// The longest label that is kept with its figure: a longer run of words is a sentence, which may break before its
/// last few.
constexpr size_t kLongestLabel = 6;

/// The widest gap that still joins a label to its figure, as the two blanks of "修为  +5760" do.
constexpr size_t kWidestLabelGap = 2;

/// A label and its figure ("灵粮 +4592", "仙阶 0.00%", "修为  +5760") stay on one line, as they are read as one. A
/// run of blanks wider than two stands between entries rather than inside one, and may still end a line. Where the
/// two do not fit on one line, they part rather than the figure.
void KeepFiguresWithTheirLabels(std::vector<Letter>& letters) {
    for (size_t at = 1; at < letters.size(); ++at) {
        if (!StartsFigure(letters, at)) continue;
        size_t end = at;
        while (end > 0 && at - end < kWidestLabelGap && IsSpace(letters[end - 1])) --end;
        if (end > 0 && IsSpace(letters[end - 1])) continue;
        // A colon or slash leads only to the figure right after it; further back it ends a heading ("固守：防御 +10%").
        size_t start = end;
        if (start > 0 && !letters[start - 1].blank && LeadsToFigure(letters[start - 1].codePoint)) --start;
        while (start > 0 && end - start < kLongestLabel && IsLetterOrDigit(letters[start - 1].codePoint)) --start;
        if (start == end) continue;
        BreakOnlyAsALastResort(letters[at - 1]);
        for (size_t i = start; i + 1 < at; ++i) {
            if (i >= end) BreakOnlyAsALastResort(letters[i]);
            letters[i].breakable = false;
        }
    }
}

/// The marks that part the entries of a list: "灵石 +5、修为 +3", "修为  +5760; 灵石  +1600".
bool PartsListEntries(char32_t codePoint) { return codePoint == U'、' || codePoint == U'；' || codePoint == ';'; }

/// What ends an entry of a list on the side away from its neighbour: a clause, a heading or a line.
bool BoundsListEntry(char32_t codePoint) {
    return codePoint == '\n' || PartsListEntries(codePoint) || IsSeparator(codePoint) ||
           std::u32string_view(U"，。！？：:").find(codePoint) != std::u32string_view::npos;
}

/// The most letters of an entry that is kept whole, as a name or a label with its figure; a longer one is a clause,
/// which may break as a sentence does.
constexpr size_t kLongestListEntry = kLongestLabel;

/// A paragraph that is a list rather than a sentence: no clause mark inside it, and at most the one that ends it.
bool IsListParagraph(std::span<const Letter> paragraph) {
    size_t end = paragraph.size();
    while (end > 0 && paragraph[end - 1].blank) --end;
    if (end > 0 && std::u32string_view(U"。！？").find(paragraph[end - 1].codePoint) != std::u32string_view::npos)
        --end;
    return std::ranges::none_of(paragraph.first(end), [](const Letter& letter) {
        return std::u32string_view(U"，。！？,").find(letter.codePoint) != std::u32string_view::npos;
    });
}

/// The entries of a list ("已领取洞府收益：修为  +5760; 灵石  +1600", "尚缺：青鸾、白泽") are each read as one: a
/// line wraps between them, and inside one only where it is longer than the line. A sentence that names a few things
/// ("花几分钟，学会战斗、修炼与结缘。") fills its lines as any sentence does.
void KeepListEntriesWhole(std::vector<Letter>& letters) {
    const auto keepWhole = [&](size_t start, size_t end) {
        while (start < end && IsSpace(letters[start])) ++start;
        while (end > start && IsSpace(letters[end - 1])) --end;
        if (start >= end || CountLetters(std::span(letters).subspan(start, end - start)) > kLongestListEntry) return;
        for (size_t i = start; i + 1 < end; ++i) BreakOnlyAsALastResort(letters[i]);
    };
    size_t start = 0, paragraphEnd = 0;
    bool afterListMark = false, inList = false;
    for (size_t at = 0; at <= letters.size(); ++at) {
        if (at == paragraphEnd) {
            while (paragraphEnd < letters.size() && letters[paragraphEnd].codePoint != '\n') ++paragraphEnd;
            ++paragraphEnd;
            inList = IsListParagraph(std::span(letters).subspan(at, std::min(paragraphEnd, letters.size()) - at));
        }
        if (at < letters.size() && !BoundsListEntry(letters[at].codePoint)) continue;
        const bool beforeListMark = inList && at < letters.size() && PartsListEntries(letters[at].codePoint);
        if (afterListMark || beforeListMark) keepWhole(start, at);
        afterListMark = beforeListMark;
        start = at + 1;
    }
}

/// A separator ("前排 · 秘境37%", "定位：辅助｜命魂来源") goes to the start of the line after a wrap rather than hang
/// at the end of one: no line ends after it or the blanks that follow it, and one may end before it.
void KeepSeparatorsOffLineEnds(std::vector<Letter>& letters) {
    for (size_t at = 0; at < letters.size(); ++at) {
        if (!IsSeparator(letters[at].codePoint)) continue;
        // Only after a plain space or a word: a joiner or a no-break space before it is meant.
        const char32_t before = at > 0 ? letters[at - 1].codePoint : 0;
        if (before == ' ' || before == U'\u3000' || IsLetterOrDigit(before)) letters[at - 1].breakable = true;
        letters[at].breakable = false;
        for (size_t i = at + 1; i < letters.size() && IsSpace(letters[i]); ++i) letters[i].breakable = false;
    }
}

/// An entry on either side of a separator that is a word or two ("前排 · 秘境未参战") is read whole: a wrap goes
/// between the entries rather than inside one, and inside it only where it is longer than the line.
void KeepEntriesBesideSeparatorsWhole(std::vector<Letter>& letters) {
    const auto keepWhole = [&](size_t start, size_t end) {
        if (start >= end || end - start > kLongestLabel) return;
        for (size_t i = start; i + 1 < end; ++i) BreakOnlyAsALastResort(letters[i]);
    };
    for (size_t at = 0; at < letters.size(); ++at) {
        if (!IsSeparator(letters[at].codePoint)) continue;
        size_t end = at;
        while (end > 0 && IsSpace(letters[end - 1])) --end;
        size_t start = end;
        while (start > 0 && IsLetterOrDigit(letters[start - 1].codePoint)) --start;
        keepWhole(start, end);
        start = at + 1;
        while (start < letters.size() && IsSpace(letters[start])) ++start;
        end = start;
        while (end < letters.size() && IsLetterOrDigit(letters[end].codePoint)) ++end;
        keepWhole(start, end);
    }
}

/// A full-width bracket that opens words may start a line after a figure too, as it may after a word: "气血 +10%"
/// and "（稀有增幅 +6%）" part there rather than the heading before them. One that opens a number stays with the
/// figure.
void BreakBeforeOpeningBrackets(std::vector<Letter>& letters) {
    for (size_t at = 1; at + 1 < letters.size(); ++at) {
        const bool opens =
            std::u32string_view(U"（「『【《〈").find(letters[at].codePoint) != std::u32string_view::npos;
        const char32_t before = letters[at - 1].codePoint;
        const bool afterFigure = IsLetterOrDigit(before) || before == '%' || before == U'％';
        if (opens && afterFigure && !StartsFigure(letters, at + 1)) letters[at - 1].breakable = true;
    }
}

/// "12.5万" is one figure: its magnitude never starts a line.
void KeepMagnitudesWithTheirNumbers(std::vector<Letter>& letters) {
    for (size_t at = 1; at < letters.size(); ++at) {
        if (IsMagnitude(letters[at].codePoint) && IsDigit(letters[at - 1].codePoint)) {
            letters[at - 1].breakable = letters[at - 1].breakableAtLast = false;
        }
    }
}

void MarkBreaks(std::vector<Letter>& letters) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    if (letters.empty()) return;
    std::vector<utf32_t> codePoints;
    codePoints.reserve(letters.size());
    for (const Letter& letter : letters) codePoints.push_back(letter.codePoint);
    std::vector<char> breaks(letters.size());
    set_linebreaks_utf32(codePoints.data(), codePoints.size(), "zh", breaks.data());
    for (size_t i = 0; i < letters.size(); ++i) letters[i].breakable = breaks[i] == LINEBREAK_ALLOWBREAK;
    BreakBeforeOpeningBrackets(letters);
    KeepSeparatorsOffLineEnds(letters);
    KeepEntriesBesideSeparatorsWhole(letters);
    KeepListEntriesWhole(letters);
    KeepFiguresWithTheirLabels(letters);
    KeepMagnitudesWithTheirNumbers(letters);
}

}  // namespace

bool TakesNoRoom(char32_t codePoint) {
    return IsControl(codePoint) || (codePoint >= 0x200B && codePoint <= 0x200F) || codePoint == 0x2060 ||
           (codePoint >= 0xFE00 && codePoint <= 0xFE0F) || codePoint == 0xFEFF;
}

bool StartsFigure(std::span<const Letter> letters, size_t at) {
    if (at >= letters.size()) return false;
    constexpr std::u32string_view kSigns = U"+-−±×";
    const char32_t first = letters[at].codePoint;
    return IsDigit(first) ||
           (kSigns.find(first) != kSigns.npos && at + 1 < letters.size() && IsDigit(letters[at + 1].codePoint));
}

bool IsSeparator(char32_t codePoint) {
    return std::u32string_view(U"·・|｜→").find(codePoint) != std::u32string_view::npos;
}

bool GivesWayToABreak(char32_t codePoint) { return IsSeparator(codePoint) && codePoint != U'→'; }

bool IsIdeograph(char32_t codePoint) {
    return (codePoint >= 0x3400 && codePoint <= 0x4DBF) || (codePoint >= 0x4E00 && codePoint <= 0x9FFF) ||
           (codePoint >= 0xF900 && codePoint <= 0xFAFF) || (codePoint >= 0x20000 && codePoint <= 0x3FFFF);
}

bool ClosesClause(char32_t codePoint) {
    return std::u32string_view(U"，。、；！？…」』）】》〉").find(codePoint) != std::u32string_view::npos;
}

bool InksItsFirstHalf(char32_t codePoint) {
    return std::u32string_view(U"，。、」』）】》〉").find(codePoint) != std::u32string_view::npos;
}

bool IsMagnitude(char32_t codePoint) { return codePoint == U'万' || codePoint == U'亿'; }

size_t CountLetters(std::span<const Letter> letters) {
    size_t count = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const bool unit = i > 0 && IsMagnitude(letters[i].codePoint) && IsDigit(letters[i - 1].codePoint);
        if (IsLetterOrDigit(letters[i].codePoint) && !unit) ++count;
    }
    return count;
}

bool LeadsToFigure(char32_t codePoint) {
    return IsLetterOrDigit(codePoint) || std::u32string_view(U":：/").find(codePoint) != std::u32string_view::npos;
}

std::vector<Letter> Shape(std::string_view text, bool markup, Font& font) {
    std::vector<Letter> letters;
    OpenTags tags;
    for (std::string_view rest = text; !rest.empty();) {
        if (markup && rest.front() == '<' && tags.Consume(rest)) continue;
        Letter letter{.offset = text.size() - rest.size(), .bold = tags.bold > 0};
        letter.codePoint = PopCodePoint(rest);
        // A word joiner right after "<" only says that no tag starts there, and one right after a separator that it
        // was typed; neither is a letter of the text.
        if (markup && (letter.codePoint == '<' || GivesWayToABreak(letter.codePoint)) && rest.starts_with(kTypedMark)) {
            rest.remove_prefix(kTypedMark.size());
            letter.typed = letter.codePoint != '<';
        }
        if (letter.codePoint == '\t') letter.codePoint = U'\u3000';
        const bool takesNoRoom = TakesNoRoom(letter.codePoint);
        letter.advance = takesNoRoom ? 0 : font.Advance(letter.codePoint);
        letter.blank = takesNoRoom || IsWhiteSpace(letter.codePoint);
        if (!tags.colors.empty()) letter.color = tags.colors.back();
        letters.push_back(letter);
    }
    MarkBreaks(letters);
    return letters;
}
