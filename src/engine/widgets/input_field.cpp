#include "engine/widgets/input_field.h"

#include <array>

#include "base/host.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/devices.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text_block.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

/// More bytes than any field can show: nothing further than this from the caret or the window's start is looked at.
constexpr size_t kWindowBytes = 4096;
constexpr size_t kLongestCharacterBytes = 64;
constexpr float kCaretWidth = 3;
/// Between the letter before the caret and the caret, in ems: a brush stroke may reach the end of its advance.
constexpr float kCaretGap = 0.1f;
constexpr float kBlinkSeconds = 0.55f;
constexpr float kSelectionAlpha = 0.25f;

/// `offset`, moved back to the start of the code point it is in.
size_t Aligned(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    while (offset > 0 && (text[offset] & 0xC0) == 0x80) --offset;
    return offset;
}

size_t Back(std::string_view text, size_t offset, size_t bytes) {
    return Aligned(text, offset - std::min(offset, bytes));
}

std::string_view Slice(std::string_view text, size_t from, size_t to) {
    return text.substr(from, Aligned(text, to) - from);
}

size_t CharacterBefore(std::string_view text, size_t offset) {
    if (offset == 0) return 0;
    return offset - Graphemes(Slice(text, Back(text, offset, kLongestCharacterBytes), offset)).back().size();
}

size_t CharacterAfter(std::string_view text, size_t offset) {
    if (offset == text.size()) return offset;
    return offset + Graphemes(Slice(text, offset, offset + kLongestCharacterBytes)).front().size();
}

enum class Keeping { Kept, Dropped, Lacked };

/// What a field does with a character typed into it: it drops control characters, and line feeds unless it has
/// several lines, and it cannot keep what the font lacks.
Keeping Keeps(char32_t codePoint, bool multiLine, Font& font) {
    if (codePoint == '\n') return multiLine ? Keeping::Kept : Keeping::Dropped;
    if (IsControl(codePoint)) return Keeping::Dropped;
    return TakesNoRoom(codePoint) || font.Has(codePoint) ? Keeping::Kept : Keeping::Lacked;
}

/// Valid UTF-8 as `Keeps` has it: a character of which the font lacks a part, such as an emoji, is left out whole and
/// counted in `lacked`. A character that leaves no ink, such as a zero-width space on its own, is dropped: a name made
/// of them would show as nothing.
std::string Typeable(std::string_view text, bool multiLine, int& lacked) {
    Font& font = Scene::Current().GetDevices().font;
    std::string kept;
    // A pasted code is long, and each of its letters is a character of its own, whose keeping is found once.
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        std::array<std::optional<Keeping>, 0x80> known;
        kept.reserve(text.size());
        for (const char byte : text) {
            std::optional<Keeping>& keeping = known[static_cast<unsigned char>(byte)];
            if (!keeping) keeping = Keeps(static_cast<unsigned char>(byte), multiLine, font);
            if (*keeping == Keeping::Kept) kept += byte;
            lacked += *keeping == Keeping::Lacked;
        }
        return kept;
    }
    for (std::string_view character : Graphemes(text)) {
        std::string drawn;
        bool whole = true;
        bool inked = false;
        while (!character.empty()) {
            const char32_t codePoint = PopCodePoint(character);
            const Keeping keeping = Keeps(codePoint, multiLine, font);
            if (keeping == Keeping::Kept) AppendCodePoint(drawn, codePoint);
            whole = whole && keeping != Keeping::Lacked;
            inked = inked || (keeping == Keeping::Kept && (codePoint == '\n' || !TakesNoRoom(codePoint)));
        }
        if (whole && inked) kept += drawn;
        lacked += !whole;
    }
    return kept;
}

/// Valid UTF-8 with no control characters, except the line feeds of a field with several lines.
std::string Shown(std::string_view text, bool multiLine) {
    std::string kept;
    while (!text.empty()) {
        const char32_t codePoint = PopCodePoint(text);
        if (codePoint == '\n' ? multiLine : !IsControl(codePoint)) AppendCodePoint(kept, codePoint);
    }
    return kept;
}

std::vector<Letter> LettersOf(std::string_view text) { return Shape(text, false, Scene::Current().GetDevices().font); }

float LineHeight(const Text& label) { return static_cast<float>(label.FontSize()) * Font::kLineHeight; }

/// Where each line of `text` begins when `label` wraps it.
std::vector<size_t> LineStarts(std::string_view text, const Text& label) {
    const std::vector<Letter> letters = LettersOf(text);
    const TextStyle style{.size = static_cast<float>(label.FontSize()), .overflow = true, .markup = false};
    std::vector<size_t> starts;
    for (const TextLine& line : SetInLines(letters, style, label.GetNode().Size()).lines) {
        starts.push_back(line.letters.front().offset);
    }
    if (text.empty() || text.ends_with('\n')) starts.push_back(text.size());
    return starts;
}

/// Where the longest end of `text` begins that fits `label` on one line.
size_t StartOfFittingEnd(std::string_view text, const Text& label) {
    const std::vector<Letter> letters = LettersOf(text);
    float room = (label.GetNode().Width() - kCaretWidth) / static_cast<float>(label.FontSize()) - kCaretGap;
    size_t start = text.size();
    for (auto letter = letters.rbegin(); letter != letters.rend() && (room -= letter->advance) >= 0; ++letter) {
        start = letter->offset;
    }
    return start;
}

/// How many bytes from the beginning of `text` fit `label` on one line.
size_t FittingLength(std::string_view text, const Text& label) {
    float room = label.GetNode().Width() / static_cast<float>(label.FontSize());
    for (const Letter& letter : LettersOf(text)) {
        room -= letter.advance;
        if (room < 0) return letter.offset;
    }
    return text.size();
}

/// The middle of the caret before the byte at `offset`, from the label's top left corner.
Vec2 CaretPoint(const Text& label, size_t offset) {
    const TextBlock& block = label.Block();
    const Vec2 box = label.GetNode().Size();
    const Vec2 anchor = AnchorOf(label.GetAlign());
    Vec2 point{box.x * anchor.x, -(box.y - LineHeight(label)) * (1 - anchor.y) - LineHeight(label) / 2};
    for (const TextLine& line : block.lines) {
        point = {line.box.left, line.box.Center().y};
        for (const Letter& letter : line.letters) {
            if (letter.offset >= offset) return point;
            point.x += letter.advance * block.size;
            if (letter.codePoint == '\n') point = {box.x * anchor.x, point.y - LineHeight(label)};
        }
    }
    return point;
}

/// The offset in the label's text that is nearest to `point`, which is measured from its top left corner.
size_t OffsetAt(const Text& label, Vec2 point) {
    const TextBlock& block = label.Block();
    for (const TextLine& line : block.lines) {
        const bool isLast = &line == &block.lines.back();
        if (point.y < line.box.bottom && !isLast) continue;
        float pen = line.box.left;
        for (const Letter& letter : line.letters) {
            if (letter.codePoint == '\n' || point.x < pen + letter.advance * block.size / 2) return letter.offset;
            pen += letter.advance * block.size;
        }
        return CharacterAfter(label.GetText(), line.letters.back().offset);
    }
    return 0;
}

}  // namespace

InputField::InputField(Text& display, Text* hint) : label(display), placeholder(hint) {
    display.SetMarkup(false).SetOverflow(false).ClearBestFit().SetWrap(false);
    caretNode = display.GetNode().AddChild("Caret").SetActive(false);
    caretNode->Add<Image>().SetTakesPointer(false);
    SetText(std::string(display.GetText()));
}

InputField& InputField::SetText(std::string_view text) {
    // What the game shows in a field that cannot be edited is left whole. Any other text may come from the player,
    // as the clipboard pasted by a button does.
    int lacked = 0;
    value = readOnly ? Shown(text, multiLine) : Typeable(text, multiLine, lacked);
    if (limit > 0) value = Utf16Prefix(value, limit);
    windowStart = 0;
    composition.clear();
    MoveCaret(editing && !readOnly ? value.size() : 0);
    return *this;
}

InputField& InputField::SetMultiLine(bool on) {
    multiLine = on;
    label->SetWrap(on);
    return SetText(std::string(value));
}

InputField& InputField::SetReadOnly(bool on) {
    readOnly = on;
    return *this;
}

InputField& InputField::SetCharacterLimit(int units) {
    limit = units;
    return SetText(std::string(value));
}

Text& InputField::Display() const { return *label; }

Text* InputField::Placeholder() const { return placeholder; }

void InputField::BeginEditing() {
    if (editing || !IsLive() || !Interactable()) return;
    Scene::Current().GetInput().SetFocus(this);
    editing = true;
    MoveCaret(readOnly ? windowStart : value.size());
}

void InputField::EndEditing() {
    if (editing) Scene::Current().GetInput().SetFocus(nullptr);
}

void InputField::OnFocusLost() {
    editing = allSelected = false;
    composition.clear();
    ShowWindow();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::OnUpdate() {
    if (!Interactable()) EndEditing();
    // How much of one line fits depends on the width, which a layout may change at any time. Measuring it anew
    // every frame would cost a long value a good part of the frame.
    if (!multiLine && (label->GetNode().Width() != shownWidth || label->FontSize() != shownFontSize)) {
        return ShowWindow();
    }
    ShowCaret();
}

void InputField::OnTap(Vec2 point) {
    if (!editing) return BeginEditing();
    const Rect box = label->GetNode().LocalRect();
    const size_t offset = OffsetAt(*label, label->GetNode().ToLocal(point) - Vec2{box.left, box.top});
    if (composition.empty()) MoveCaret(std::min(windowStart + offset, value.size()));
}

void InputField::OnType(std::string_view text) {
    composition.clear();
    allSelected ? Replace(0, value.size(), text) : Replace(caret, caret, text);
}

void InputField::OnCompose(std::string_view text) {
    if (readOnly) return;
    // What it lacks is told once the character is typed.
    int lacked = 0;
    composition = Typeable(text, false, lacked);
    KeepCaretInView();
    ShowWindow();
}

void InputField::OnKey(EditKey key) {
    // While the input method composes, the keys are its own.
    if (!composition.empty()) return;
    switch (key) {
        case EditKey::Left: return MoveCaret(allSelected ? 0 : CharacterBefore(value, caret));
        case EditKey::Right: return MoveCaret(allSelected ? value.size() : CharacterAfter(value, caret));
        case EditKey::Home: return MoveCaret(0);
        case EditKey::End: return MoveCaret(value.size());
        case EditKey::Backspace: return allSelected ? OnType("") : Replace(CharacterBefore(value, caret), caret, "");
        case EditKey::Delete: return allSelected ? OnType("") : Replace(caret, CharacterAfter(value, caret), "");
        case EditKey::Escape: return EndEditing();
        case EditKey::Paste: return OnType(Host::Get().Clipboard());
        case EditKey::SelectAll: allSelected = !value.empty(); return ShowCaret();
        case EditKey::Copy:
        case EditKey::Cut:
            if (!value.empty()) Host::Get().SetClipboard(value);
            if (key == EditKey::Cut && allSelected) OnType("");
            return;
        case EditKey::Enter:
            if (multiLine) return OnType("\n");
            EndEditing();
            return submitted.Call(GetNode(), std::string(value));
    }
}

void InputField::OnDrag(Vec2 point) {
    const int lines = TruncateToInt((point.y - dragPoint.y) / LineHeight(*label));
    dragPoint.y += static_cast<float>(lines) * LineHeight(*label);
    ScrollLines(lines);
}

bool InputField::OnWheel(Vec2, Vec2 notches) {
    const size_t before = windowStart;
    ScrollLines(RoundAwayToInt(-notches.y * 2));
    return windowStart != before;
}

void InputField::Replace(size_t from, size_t to, std::string_view text) {
    if (readOnly) return;
    int lacked = 0;
    std::string inserted = Typeable(text, multiLine, lacked);
    if (limit > 0) {
        const int kept = Utf16Length(value) - Utf16Length(Slice(value, from, to));
        inserted = Utf16Prefix(inserted, std::max(limit - kept, 0));
    }
    const bool differs = from != to || !inserted.empty();
    value.replace(from, to - from, inserted);
    windowStart = std::min(windowStart, from);
    MoveCaret(from + inserted.size());
    if (differs) changed.Call(GetNode(), std::string(value));
    if (lacked > 0) refused.Call(GetNode());
}

void InputField::MoveCaret(size_t offset) {
    caret = offset;
    allSelected = false;
    caretMovedAt = FrameClock::Now();
    KeepCaretInView();
    ShowWindow();
}

void InputField::ScrollLines(int lines) {
    if (!multiLine || lines == 0) return;
    if (lines > 0) {
        const std::vector<size_t> starts = LineStarts(label->GetText(), *label);
        windowStart += starts[std::min({lines, label->Block().droppedLines, static_cast<int>(starts.size()) - 1})];
    } else {
        const size_t from = Back(value, windowStart, kWindowBytes);
        std::vector<size_t> starts = LineStarts(Slice(value, from, windowStart), *label);
        if (starts.size() > 1 && from + starts.back() == windowStart) starts.pop_back();
        windowStart = from + starts[std::max(static_cast<int>(starts.size()) + lines, 0)];
    }
    windowStart = Aligned(value, windowStart);
    ShowWindow();
}

void InputField::KeepCaretInView() {
    // As early a start as still shows the caret, so that deleting brings earlier text back.
    const size_t from = Back(value, caret, kWindowBytes);
    const std::string upToCaret = std::string(Slice(value, from, caret)) + composition;
    size_t earliest = from;
    if (multiLine) {
        const std::vector<size_t> starts = LineStarts(upToCaret, *label);
        const auto shown = static_cast<size_t>(std::max(FloorToInt(label->GetNode().Height() / LineHeight(*label)), 1));
        earliest += starts[starts.size() - std::min(shown, starts.size())];
    } else {
        earliest += StartOfFittingEnd(upToCaret, *label);
    }
    earliest = std::min(earliest, caret);
    if (caret == value.size() || windowStart < earliest || windowStart > caret) windowStart = earliest;
}

void InputField::ShowWindow() {
    std::string window(Slice(value, windowStart, windowStart + kWindowBytes));
    if (caret >= windowStart && caret - windowStart <= window.size()) window.insert(caret - windowStart, composition);
    if (!multiLine) window.resize(FittingLength(window, *label));
    shownWidth = label->GetNode().Width();
    shownFontSize = label->FontSize();
    label->SetText(window);
    if (placeholder) placeholder->SetEnabled(value.empty() && composition.empty());
    ShowCaret();
}

void InputField::ShowCaret() {
    const bool lit = std::fmod(FrameClock::Now() - caretMovedAt, 2 * kBlinkSeconds) < kBlinkSeconds;
    caretNode->SetActive(editing && (allSelected || (lit && !readOnly && caret >= windowStart)));
    if (!caretNode->IsActive()) return;
    caretNode->Get<Image>()->SetColor(label->GetColor().WithAlpha(allSelected ? kSelectionAlpha : 1));
    if (allSelected) {
        caretNode->Fill();
    } else {
        const Vec2 size{kCaretWidth, LineHeight(*label)};
        const Vec2 point = CaretPoint(*label, caret - windowStart + composition.size());
        const float gap = kCaretGap * label->Block().size;
        caretNode->PlaceAt(Anchor::TopLeft, point + Vec2{gap, size.y / 2}, size);
    }
}
