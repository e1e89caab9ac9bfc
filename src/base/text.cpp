/*
 * Reads UTF-8 one code point at a time and builds trimming, splitting, case mapping, UTF-16
 * conversion and number parsing on that. The character loops shorten a view with PopCodePoint
 * until it is empty; a malformed byte costs one byte and reads as U+FFFD, so they end on broken
 * input too. Functions that build a string put characters back with AppendCodePoint, while
 * TrimView, WithoutClosingMarks and Graphemes return views, valid only as long as the text behind
 * them. Split and WithoutClosingMarks compare bytes instead, which in valid UTF-8 cannot match in
 * the middle of a character.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <utf8proc.h>

#include "base/numbers.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

/// The first character's length in bytes, negative when it is malformed.
utf8proc_ssize_t Decode(std::string_view text, utf8proc_int32_t& codePoint) {
    // The length passed bounds the read, so the view needs no zero byte at its end.
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
}

int Utf16Units(char32_t codePoint) { return codePoint < kFirstSupplementary ? 1 : 2; }

// One code point becomes one code point, so a case change that needs several letters is not made.
// The byte length can still differ, hence the new string.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    while (!text.empty()) AppendCodePoint(mapped, map(static_cast<utf8proc_int32_t>(PopCodePoint(text))));
    return mapped;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = TrimView(text);
    // from_chars accepts a minus but no plus, so a single plus is taken off here. "+-5" keeps its
    // plus and fails; "++5" becomes "+5" and fails as well.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" stops at the p and gives nothing. For floating-point
    // types from_chars also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        // Plain ASCII, most of a save, is passed over eight bytes at a time.
        if (uint64_t bytes = 0; text.size() >= sizeof bytes) {
            // Copied rather than read in place, since the view may start at an address not aligned
            // for eight bytes.
            std::memcpy(&bytes, text.data(), sizeof bytes);
            // Bytes of characters beyond ASCII have their top bit set. If one of the eight does,
            // only the first character goes through Decode, and the next round tries eight bytes
            // again.
            if ((bytes & 0x8080'8080'8080'8080) == 0) {
                text.remove_prefix(sizeof bytes);
                continue;
            }
        }
        utf8proc_int32_t codePoint = 0;
        const auto length = Decode(text, codePoint);
        if (length < 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

char32_t PopCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = static_cast<unsigned char>(text.front());
    const auto length = codePoint < 0x80 ? 1 : Decode(text, codePoint);
    // After a malformed byte, reading resumes at the very next one: 0xE4 followed by 'a' gives
    // U+FFFD, then 'a'.
    text.remove_prefix(length < 0 ? 1 : length);
    return length < 0 ? kReplacement : static_cast<char32_t>(codePoint);
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    utf8proc_uint8_t bytes[4];
    // The length is 1 to 4, or 0 for a value beyond U+10FFFF, which then appends nothing.
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
    text.append(reinterpret_cast<const char*>(bytes), length);
}

bool IsWhiteSpace(char32_t codePoint) {
    if (codePoint <= 0x85) return codePoint == ' ' || (codePoint >= '\t' && codePoint <= '\r') || codePoint == 0x85;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    // The space, line and paragraph separators are neighbours in the enum. U+3000 is among them;
    // the zero-width space U+200B is a format character and does not count.
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t codePoint) {
    // Tabs and line breaks are in this category too, so they are both control characters and white
    // space.
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint)) == UTF8PROC_CATEGORY_CC;
}

bool IsLetterOrDigit(char32_t codePoint) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    // The range spans the five letter categories, with Chinese characters in the last. Only
    // decimal digits count as digits, so "½" does not.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (!IsWhiteSpace(PopCodePoint(text))) return false;
    }
    return true;
}

std::string_view WithoutClosingMarks(std::string_view text) {
    static constexpr std::string_view kMarks[] = {"。", "！", "？", "，", "；"};
    // The marks are tried in a fixed order, so passes repeat until one cuts nothing: "好。！" loses
    // "！" in the first pass and "。" in the second.
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string_view mark : kMarks) {
            if (!text.ends_with(mark)) continue;
            text.remove_suffix(mark.size());
            cut = true;
        }
    }
    return text;
}

std::string_view TrimView(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (IsWhiteSpace(PopCodePoint(text))) continue;
        if (!first) first = start;
        // Moves to the end of each character that is not white space, so inner spaces stay: " a b
        // " gives "a b".
        last = text.data();
    }
    return first ? std::string_view(first, last) : std::string_view("");
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string RemoveWhiteSpace(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        if (const char32_t codePoint = PopCodePoint(text); !IsWhiteSpace(codePoint)) AppendCodePoint(kept, codePoint);
    }
    return kept;
}

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return a == b || ToUpper(a) == ToUpper(b); }

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return ToUpper(text).starts_with(ToUpper(prefix));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
    return Contains(ToUpper(text), ToUpper(piece));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever; the check ends the loop, and the text comes
    // back as one piece.
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
    std::u32string breaks;
    while (!separators.empty()) breaks += PopCodePoint(separators);
    std::vector<std::string> pieces(1);
    while (!text.empty()) {
        const char32_t codePoint = PopCodePoint(text);
        if (breaks.find(codePoint) == breaks.npos) {
            AppendCodePoint(pieces.back(), codePoint);
        } else if (!pieces.back().empty()) {
            // A new piece is opened only after a non-empty one, so a run of separators makes one
            // break: "a, b" cut at ", " gives "a" and "b".
            pieces.emplace_back();
        }
    }
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces) {
        // The first piece is told by its address, so an empty or repeated piece still gets its
        // separator.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any text, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = PopCodePoint(text);
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D; its low ten bits,
            // 0x200, give 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += Utf16Units(PopCodePoint(text));
    return length;
}

std::string Utf16Prefix(std::string_view text, int units) {
    std::string prefix;
    while (!text.empty()) {
        const char32_t codePoint = PopCodePoint(text);
        // Stops rather than split a surrogate pair: "a😀" cut to 2 units gives "a".
        if (Utf16Units(codePoint) > units) break;
        units -= Utf16Units(codePoint);
        AppendCodePoint(prefix, codePoint);
    }
    return prefix;
}

std::vector<std::string_view> Graphemes(std::string_view text) {
    std::vector<std::string_view> graphemes;
    utf8proc_int32_t previous = 0;
    // Carried from pair to pair, because some breaks depend on more than two code points, as in a
    // row of flag letters.
    utf8proc_int32_t breakState = 0;
    while (!text.empty()) {
        const char* start = text.data();
        const auto current = static_cast<utf8proc_int32_t>(PopCodePoint(text));
        if (graphemes.empty() || utf8proc_grapheme_break_stateful(previous, current, &breakState)) {
            graphemes.emplace_back(start, text.data());
        } else {
            graphemes.back() = {graphemes.back().data(), text.data()};
        }
        previous = current;
    }
    return graphemes;
}

int GraphemeCount(std::string_view text) { return static_cast<int>(Graphemes(text).size()); }

std::string GraphemePrefix(std::string_view text, int count) {
    const auto graphemes = Graphemes(text);
    const auto kept = static_cast<size_t>(Clamp(count, 0, static_cast<int>(graphemes.size())));
    // The views lie end to end in `text`, so the end of the last one kept is where the prefix
    // ends.
    std::string_view rest = kept == 0 ? "" : std::string_view(text.data(), std::to_address(graphemes[kept - 1].end()));
    // Re-encoded, so that a malformed byte comes out as U+FFFD, as it does from every other cut.
    std::string prefix;
    while (!rest.empty()) AppendCodePoint(prefix, PopCodePoint(rest));
    return prefix;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string Colored(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}
