#include "engine/text/text_block.h"

#include <algorithm>

#include "engine/text/font.h"

namespace {

/// A box measured from the text itself must hold it, whatever the rounding.
constexpr float kSlack = 0.5f;

/// Where a line that would end at `end` on one character after a mark that ends a clause ("走得慢，记") may end
/// instead: after the mark, so that the character goes down with the rest of the word it starts ("记得牢").
size_t BeforeWordAfterMark(std::span<const Letter> letters, size_t end) {
    if (end < 3 || !IsIdeograph(letters[end - 1].codePoint)) return end;
    const Letter& mark = letters[end - 2];
    return ClosesClause(mark.codePoint) && mark.breakable ? end - 1 : end;
}

/// How many of the leading `letters` go on one line of `width` ems. A line feed belongs to the line it ends.
size_t LineLength(std::span<const Letter> letters, float width, bool keepWordsAfterMarks) {
    float used = 0;
    size_t lastBreak = 0, lastResort = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].codePoint == '\n') return i + 1;
        used += letters[i].advance;
        // A word keeps the mark after it where the mark's ink still fits ("登录，" rather than "登" and "录，").
        const bool hangs = InksItsFirstHalf(letters[i].codePoint) && used - letters[i].advance / 2 <= width;
        if (used > width && i > 0 && !letters[i].blank && !hangs) {
            if (lastBreak > 0) return keepWordsAfterMarks ? BeforeWordAfterMark(letters, lastBreak) : lastBreak;
            return lastResort > 0 ? lastResort : i;
        }
        if (letters[i].breakable) lastBreak = i + 1;
        if (letters[i].breakableAtLast) lastResort = i + 1;
    }
    return letters.size();
}

/// The lines of a paragraph, which a line feed may end.
std::vector<std::span<const Letter>> SetParagraph(std::span<const Letter> paragraph, float width,
                                                  bool keepWordsAfterMarks) {
    std::vector<std::span<const Letter>> lines;
    for (auto rest = paragraph; !rest.empty(); rest = rest.subspan(lines.back().size()))
        lines.push_back(rest.first(LineLength(rest, width, keepWordsAfterMarks)));
    return lines;
}

/// How wide a line of `width` ems is set: to the end of its last letter that leaves ink, less the blank half of a mark
/// that ends a full line.
float LineWidth(std::span<const Letter> letters, float width) {
    float pen = 0, inked = 0;
    const Letter* last = nullptr;
    for (const Letter& letter : letters) {
        pen += letter.advance;
        if (!letter.blank) inked = pen, last = &letter;
    }
    if (inked > width && last && InksItsFirstHalf(last->codePoint)) inked -= last->advance / 2;
    return inked;
}

/// A paragraph does not end on a line of one letter: the line before gives it its last unit, where the break before
/// that unit is allowed, the line keeps two letters and the unit fits beside the letter. So no line is ever added,
/// and only the first `shown` lines are mended, as a dropped line would take letters from one that is seen.
void MendLoneLastLetters(std::vector<std::span<const Letter>>& lines, size_t shown, float width) {
    for (size_t at = 1; at < std::min(shown, lines.size()); ++at) {
        const auto before = lines[at - 1], last = lines[at];
        if (!EndsParagraphOnOneLetter(before, last, at + 1 == lines.size())) continue;
        size_t kept = before.size() - 1;
        while (kept > 0 && !before[kept - 1].breakable) --kept;
        if (kept == 0 || CountLetters(before.first(kept)) < 2 || CountLetters(before.subspan(kept)) == 0) continue;
        const std::span<const Letter> mended(before.data() + kept, before.size() - kept + last.size());
        if (LineWidth(mended, width) > width) continue;
        lines[at - 1] = before.first(kept);
        lines[at] = mended;
    }
}

/// Whether every line after the first of `lines` starts with a separator between entries, as a list that parts only
/// between its entries does; or, `orTyped`, with one in a name that a player typed.
bool PartsOnlyAtSeparators(const std::vector<std::span<const Letter>>& lines, bool orTyped) {
    return std::all_of(lines.begin() + 1, lines.end(), [orTyped](std::span<const Letter> line) {
        return !line.empty() && GivesWayToABreak(line.front().codePoint) && (orTyped || !line.front().typed);
    });
}

/// A centred list that wraps parts its entries evenly over its lines ("甲 · 乙 · 丙" over "丁 · 戊" rather than "甲 ·
/// 乙 · 丙 · 丁" over "戊"), so that no entry is left alone below the others: the narrowest width that still sets it in
/// as many lines, each parted at a separator. A list that wraps in a typed name is evened too, but never parted in one.
std::vector<std::span<const Letter>> Balanced(std::span<const Letter> paragraph, float width,
                                              std::vector<std::span<const Letter>> lines) {
    if (lines.size() < 2 || !PartsOnlyAtSeparators(lines, true)) return lines;
    constexpr float kStep = 0.25f;
    float total = 0;
    for (const Letter& letter : paragraph) total += letter.advance;
    for (float narrower = total / static_cast<float>(lines.size()); narrower < width; narrower += kStep) {
        auto set = SetParagraph(paragraph, narrower, false);
        if (set.size() == lines.size() && PartsOnlyAtSeparators(set, false)) return set;
    }
    return lines;
}

/// A line that wraps before a separator between entries starts with the next entry: the break stands for the
/// separator, which would otherwise open the line as a stray dot. One that a player typed is a letter, and stays.
void DropSeparatorsAtBreaks(std::vector<std::span<const Letter>>& lines) {
    for (size_t at = 1; at < lines.size(); ++at) {
        const auto before = lines[at - 1];
        auto& line = lines[at];
        if (before.empty() || before.back().codePoint == '\n' || line.empty()) continue;
        if (!GivesWayToABreak(line.front().codePoint) || line.front().typed) continue;
        size_t start = 1;
        while (start < line.size() && line[start].blank && line[start].codePoint != '\n') ++start;
        if (start < line.size()) line = line.subspan(start);
    }
}

}  // namespace

bool EndsParagraphOnOneLetter(std::span<const Letter> before, std::span<const Letter> line, bool last) {
    const auto endsParagraph = [](std::span<const Letter> letters) { return letters.back().codePoint == '\n'; };
    return !endsParagraph(before) && (last || endsParagraph(line)) && CountLetters(line) == 1;
}

Rect TextBlock::InkOf(const TextLine& line) const {
    const float middle = line.box.Center().y;
    return {line.box.left, middle - size / 2, line.box.right, middle + size / 2};
}

TextBlock SetInLines(std::span<const Letter> letters, const TextStyle& style, Vec2 box) {
    TextBlock block{.size = style.size};
    const float widthInEms = style.wrap ? (box.x + kSlack) / style.size : INFINITY;
    const float lineHeight = style.size * Font::kLineHeight;
    const float pitch = lineHeight * style.lineSpacing;
    const auto heightOf = [&](size_t lineCount) { return lineHeight + pitch * static_cast<float>(lineCount - 1); };
    // The air above the first line and below the last may hang over.
    const float room = box.y + (lineHeight - style.size) + kSlack;

    std::vector<std::span<const Letter>> lines;
    for (auto rest = letters; !rest.empty();) {
        const size_t end = std::ranges::find(rest, '\n', &Letter::codePoint) - rest.begin();
        const auto paragraph = rest.first(std::min(end + 1, rest.size()));
        std::vector<std::span<const Letter>> set = SetParagraph(paragraph, widthInEms, false);
        if (set.size() > 1) {
            // A word is kept whole after a mark only where that adds no line.
            auto kept = SetParagraph(paragraph, widthInEms, true);
            if (kept.size() == set.size()) set = std::move(kept);
        }
        if (AnchorOf(style.align).x == 0.5f) set = Balanced(paragraph, widthInEms, std::move(set));
        lines.insert(lines.end(), set.begin(), set.end());
        rest = rest.subspan(paragraph.size());
    }
    if (lines.empty()) return block;
    size_t shown = lines.size();
    while (!style.overflow && shown > 1 && heightOf(shown) > room) --shown;
    MendLoneLastLetters(lines, shown, widthInEms);
    if (style.markup) DropSeparatorsAtBreaks(lines);

    for (const auto line : lines) {
        block.lines.push_back({line, Rect::At({}, {LineWidth(line, widthInEms) * style.size, lineHeight})});
        block.extent = {std::max(block.extent.x, block.lines.back().box.Width()), heightOf(block.lines.size())};
    }
    block.fits = block.extent.x <= box.x + kSlack && block.extent.y <= room;

    while (!style.overflow && block.lines.size() > 1 && heightOf(block.lines.size()) > room) {
        if (block.droppedLines > 0 || !block.lines.back().box.Empty()) ++block.droppedLines;
        block.lines.pop_back();
    }

    const Vec2 anchor = AnchorOf(style.align);
    float top = -(box.y - heightOf(block.lines.size())) * (1 - anchor.y);
    for (TextLine& line : block.lines) {
        line.box = Rect::At({(box.x - line.box.Width()) * anchor.x, top - lineHeight}, line.box.Size());
        line.baseline = top - lineHeight / 2 - style.size * Font::kBaselineDrop;
        top -= pitch;
    }
    return block;
}
