/*
 * Drives a scene through its input as a player would, with taps, drags, the wheel, keys, typing
 * and the clipboard, and checks what that reaches. Buttons made by AddButton add their name to the
 * fixture's trace, so the trace tells who got a tap and in what order. Scrolling builds a list of
 * such buttons, and Typing starts with a field already being edited. Frames() is run where layout,
 * gliding or a change to the nodes should settle first. In these points y grows upwards.
 */
#include <time.h>

#include <chrono>

#include "base/text.h"
#include "engine/scene/back_key.h"
#include "engine/scene_fixture.h"
#include "engine/text/text_block.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The time that this thread has run, to which the waits for a core on a busy machine add nothing.
std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

struct Pointer : SceneFixture {
    Button& AddButton(Node& parent, Rect rect, const std::string& name) {
        return Box(parent, rect, name).Add<Button>([this, name] { trace.push_back(name); });
    }
};

TEST_F(Pointer, TheTopmostNodeThatTakesItGetsIt) {
    AddButton(root, {0, 0, 100, 100}, "layer").GetNode().SetSortOrder(5);
    Button& wide = AddButton(root, {0, 0, 600, 100}, "wide");
    Box(wide, {100, 0, 200, 100}, "Icon").Add<Image>();
    Box(root, {200, 0, 300, 100}, "Blocker").Add<Image>(kClear);
    Box(root, {300, 0, 400, 100}, "Decoration").Add<Image>().SetTakesPointer(false);
    AddButton(root, {400, 0, 500, 100}, "disabled").SetInteractable(false);
    // Clipped away by a mask of 10 by 10, this button cannot be tapped at 550, where the wide one
    // gets the tap instead.
    AddButton(Box(root, {0, 0, 10, 10}, "Mask").SetClipsChildren(true), {500, 0, 600, 100}, "masked");
    AddButton(root.AddChild("Ghost").SetBlocksPointer(false), {0, 0, 600, 100}, "ghost");

    std::vector<std::string> reached;
    for (float x = 50; x < 600; x += 100) {
        Tap({x, 50});
        // Emptying the trace for each tap keeps the results apart; a tap that reached two buttons
        // would read as "a+b".
        reached.push_back(Join(std::exchange(trace, {}), "+"));
    }
    EXPECT_THAT(reached, ElementsAre("layer", "wide", "", "wide", "", "wide"));
}

TEST_F(Pointer, LettingGoElsewhereIsNoTap) {
    AddButton(root, {0, 0, 100, 100}, "a");
    AddButton(root, {100, 0, 200, 100}, "b");
    input.PointerDown({50, 50});
    input.PointerUp({150, 50});
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Pointer, AListenerMayRebindOrDestroyItsButton) {
    Button& button = Box(root, {0, 0, 100, 100}).Add<Button>();
    button.RemoveListener(button.OnClick([&] { trace.push_back("removed"); }));
    Node& owner = root.AddChild("Owner");
    button.OnClick(owner, [&] { trace.push_back("orphan"); });
    owner.Destroy();
    Frames();
    // Forty characters are more than common string types keep inside themselves, so name lies on
    // the heap. SetOnClick replaces this very listener while it runs, and name is read afterwards:
    // the closure must live until it returns.
    button.OnClick([&, name = std::string(40, 'x')] {
        button.SetOnClick([&] {
            root.DestroyChildren();
            trace.push_back("second");
        });
        trace.push_back(name);
    });
    // The first tap rebinds, the second destroys the button from within its own listener, and the
    // third finds nothing there.
    for (int i = 0; i < 3; ++i) {
        Tap({50, 50});
        Frames();
    }
    EXPECT_THAT(trace, ElementsAre(std::string(40, 'x'), "second"));
}

TEST_F(Pointer, EscapeTapsTheTopmostBackButtonThatATapWouldReach) {
    const auto back = [this](Node& parent, Rect rect, const std::string& name) -> Node& {
        return AddButton(parent, rect, name).GetNode().Add<BackKeyTarget>();
    };
    Node& window = Box(root, {0, 0, 600, 600}, "Window");
    back(window, {500, 500, 600, 600}, "window");
    Node& popup = Box(root, {0, 0, 600, 400}, "Popup");
    popup.Add<Image>(kClear);
    back(popup, {500, 300, 600, 400}, "popup");
    // Drawn last, but under the popup's own tip, as a close button can be under the guide's mask.
    back(popup, {0, 300, 100, 400}, "covered");
    Box(popup, {0, 300, 100, 400}, "Tip").Add<Image>(kClear);
    AddButton(root, {0, 0, 100, 100}, "plain");

    std::vector<std::string> reached;
    // Each node is shut after its Escape, so the next press finds what is left. The last finds the
    // plain button alone, which is no back target and stays untapped.
    for (Node* shut : {&popup, &window, &root}) {
        input.Key(EditKey::Escape);
        reached.push_back(Join(std::exchange(trace, {}), "+"));
        shut->SetActive(false);
        Frames();
    }
    EXPECT_THAT(reached, ElementsAre("popup", "window", ""));
}

TEST_F(Pointer, ATapOfANodeGoesWhereAFingersWould) {
    AddButton(root, {0, 0, 100, 100}, "under");
    Button& over = AddButton(root, {0, 0, 100, 100}, "over");
    Button& hidden = AddButton(root.AddChild("Hidden").SetActive(false), {200, 0, 300, 100}, "hidden");
    EXPECT_TRUE(input.Tap(over));
    EXPECT_FALSE(input.Tap(*root.Find("under")));
    EXPECT_FALSE(input.Tap(hidden));
    EXPECT_THAT(trace, ElementsAre("over"));
}

struct Scrolling : Pointer {
    Scrolling() {
        // The column stacks 30 rows of 100 and the fitter makes the content 3000 high; in a
        // viewport of 1000 that leaves 2000 to scroll.
        content.Add<ColumnLayout>();
        content.Add<SizeFitter>();
        for (int i = 0; i < 30; ++i) AddButton(content, {0, 0, 500, 100}, std::to_string(i));
        Frames();
    }
    float Scrolled() const { return content.Position().y; }

    Node& viewport = Box(root, {0, 0, 500, 1000});
    Node& content = viewport.AddChild("Content").DockTop(0);
    ScrollView& scroll = viewport.Add<ScrollView>(content);
};

TEST_F(Scrolling, ADragFromAButtonScrollsGlidesAndDoesNotClick) {
    input.PointerDown({250, 100});
    for (float y = 130; y <= 400; y += 30) {
        input.PointerMove({250, y});
        Frames();
    }
    // Ten moves of 30 take the finger from 100 to 400, and the content follows by all of it, with
    // nothing lost to telling a drag from a tap.
    EXPECT_FLOAT_EQ(Scrolled(), 300);
    input.PointerUp({250, 400});
    Frames(300);
    EXPECT_GT(Scrolled(), 800);
    EXPECT_THAT(trace, IsEmpty());

    display.Capture(scene);
    Frames();
    EXPECT_FALSE(scene.NeedsPaint());
}

TEST_F(Scrolling, ItStaysInsideItsEdges) {
    input.Wheel({250, 500}, {0, 3});
    EXPECT_EQ(Scrolled(), 0);
    // Far more than the list is long, so it stops at its end, where the normalized position is 0
    // and the lowest row in view is 29.
    input.Wheel({250, 500}, {0, -100});
    EXPECT_EQ(scroll.NormalizedPosition().y, 0);
    Tap({250, 50});
    // Coming from the end of the list, row 4 is brought in at the upper edge, so the tap at 950
    // meets it.
    scroll.Reveal(content.Child(4));
    Tap({250, 950});
    EXPECT_THAT(trace, ElementsAre("29", "4"));

    AddButton(content, {0, 0, 500, 100}, "new");
    // No frame has passed since the row was added, so the scroll has to take it into account
    // itself: 31 rows are 3100, and less the viewport's 1000 that is 2100.
    scroll.ScrollToBottom();
    EXPECT_EQ(Scrolled(), 2100);
    while (content.ChildCount() > 3) content.Child(0).Destroy();
    Frames();
    EXPECT_EQ(Scrolled(), 0);
}

struct Typing : SceneFixture {
    // Tapping the field starts the editing that the tests go on from; the members below are
    // already built when this body runs.
    Typing() { Tap({10, 10}); }

    Node& box = Box(root, {0, 0, 300, 110});
    Text& shown = box.AddChild("Text").Add<Text>("", 30, kBlack, Align::TopLeft);
    Text& hint = box.AddChild("Hint").Add<Text>("请输入");
    InputField& field = box.Add<InputField>(shown, &hint);
};

TEST_F(Typing, EditsWholeCharactersAtTheCaretUpToTheLimit) {
    field.SetCharacterLimit(6).OnSubmit([&](const std::string& text) { trace.push_back(text); });
    input.Type("青e\u0301\n云");
    input.Key(EditKey::Left);
    // Left has put the caret before 云, so this takes the e and its combining accent together. The
    // line feed was dropped, as the field has one line.
    input.Key(EditKey::Backspace);
    input.Compose("shan");
    // A composition shows at the caret but is no part of the field's text until it is typed.
    EXPECT_EQ(shown.GetText(), "青shan云");
    EXPECT_EQ(field.GetText(), "青云");
    EXPECT_FALSE(hint.Enabled());

    input.Type("山一二😀");
    input.Key(EditKey::Enter);
    input.Type("ignored");
    EXPECT_THAT(trace, ElementsAre("青山一二云"));
    EXPECT_EQ(field.GetText(), "青山一二云");
}

TEST_F(Typing, WhatTheFontCannotDrawIsLeftOutWholeAndTold) {
    constexpr std::string_view kFamily = "👨\u200d👩\u200d👧";
    ASSERT_FALSE(scene.GetDevices().font.Has(U'👨'));
    field.OnRefuse([&] { trace.push_back("refused"); });
    input.Type(fmt::format("青{}岚", kFamily));
    host.SetClipboard(fmt::format("{}云", kFamily));
    input.Key(EditKey::Paste);
    EXPECT_EQ(field.GetText(), "青岚云");
    EXPECT_THAT(trace, ElementsAre("refused", "refused"));

    // A composition is told once it is typed; a text the field is given, such as a pasted code, is never told.
    input.Compose(fmt::format("山{}", kFamily));
    EXPECT_EQ(shown.GetText(), "青岚云山");
    input.Type("山");
    field.SetText(fmt::format("{}峰", kFamily));
    EXPECT_EQ(field.GetText(), "峰");
    EXPECT_THAT(trace, ElementsAre("refused", "refused"));

    // What leaves no ink on its own is dropped unsaid; a joiner or selector within a character stays with it.
    field.SetText("");
    input.Type("\u200b青\u200d\u2060\u200b\ufeff岚\u8449\ufe00");
    EXPECT_EQ(field.GetText(), "青\u200d岚\u8449\ufe00");
    EXPECT_THAT(trace, ElementsAre("refused", "refused"));
    // A field of several lines keeps its line feeds, which leave no ink either.
    field.SetMultiLine().SetText("");
    input.Type("青\n岚\r\n云");
    EXPECT_EQ(field.GetText(), "青\n岚\n云");

    // What the game shows in a field that cannot be edited is its own.
    field.SetReadOnly().SetText(fmt::format("{}峰", kFamily));
    EXPECT_EQ(field.GetText(), fmt::format("{}峰", kFamily));
}

TEST_F(Typing, AFieldOfSeveralLinesShowsEveryLetterTypedWhereItWraps) {
    field.SetMultiLine();
    // Reads the letters from the laid out lines, not from the text, so that one lost where a line
    // wraps is noticed.
    const auto shownLetters = [&] {
        std::string letters;
        for (const TextLine& line : shown.Block().lines)
            for (const Letter& letter : line.letters) AppendCodePoint(letters, letter.codePoint);
        return letters;
    };
    for (const std::string_view typed : {"一二三四五六七八九十|甲乙", "一二三四五六七八九 · 甲乙"}) {
        field.SetText("");
        input.Type(typed);
        ASSERT_EQ(shown.Block().lines.size(), 2u) << typed;
        EXPECT_EQ(shownLetters(), typed);
    }
    // Scrolled down to the caret, the field starts at a line that opens with what was typed there.
    field.SetText("");
    input.Type("一二三四五六七八九十|甲乙丙丁戊己庚辛壬|子丑寅卯辰巳午未申酉|天地玄黄宇宙洪荒日月|盈昃辰宿");
    EXPECT_EQ(shown.GetText(), "|子丑寅卯辰巳午未申酉|天地玄黄宇宙洪荒日月|盈昃辰宿");
}

TEST_F(Typing, TheCaretStandsClearOfTheLetterBeforeIt) {
    input.Type("青岚散人");
    const Node& caret = *box.Find("Text/Caret");
    ASSERT_TRUE(caret.IsActive());
    const float pen = shown.GetNode().WorldRect().left + shown.Block().lines.front().box.right;
    // A brush stroke may reach the end of its letter's advance.
    EXPECT_GE(caret.WorldRect().left, pen + 2);
    EXPECT_LT(caret.WorldRect().left, pen + 6);
}

TEST_F(Typing, EscapeEndsTheEditingBeforeItClosesAnything) {
    Box(root, {400, 400, 500, 500}).Add<Button>([this] { trace.push_back("closed"); }).GetNode().Add<BackKeyTarget>();
    // The first Escape is spent on leaving the field; the next one reaches the back button.
    input.Key(EditKey::Escape);
    EXPECT_EQ(input.Focus(), nullptr);
    EXPECT_THAT(trace, IsEmpty());
    input.Key(EditKey::Escape);
    EXPECT_THAT(trace, ElementsAre("closed"));
}

TEST_F(Typing, AHugePasteShowsOnlyTheEndAndCopiesWhole) {
    const std::string code = Repeat("QRVT1-abcd", 20'000) + "尾";
    for (const bool multiLine : {false, true}) {
        field.SetText("old").SetMultiLine(multiLine);
        host.SetClipboard(code);
        input.Key(EditKey::SelectAll);
        input.Key(EditKey::Paste);
        EXPECT_THAT(shown.GetText(), testing::EndsWith("尾"));
        // What is shown is the part by the caret: under 100 bytes of a text of 200,003.
        EXPECT_LT(shown.GetText().size(), 100u);
    }
    const std::string end = shown.GetText();
    // Scrolling back from the end, in the field of several lines that the loop left behind, brings
    // in an earlier part.
    input.Wheel({10, 10}, {0, 1});
    EXPECT_GT(shown.GetText().size(), end.size());

    field.SetReadOnly();
    // Cleared so that the code can come only from the Cut, which copies from a read-only field but
    // leaves its text.
    host.SetClipboard("");
    input.Key(EditKey::SelectAll);
    input.Key(EditKey::Cut);
    EXPECT_TRUE(host.Clipboard() == code && field.GetText() == code);
}

TEST_F(Typing, ALongLineAtRestCostsItsFramesNothing) {
    field.SetText(Repeat("QRVT1-abcd", 20'000));
    input.Key(EditKey::Home);
    const auto start = ThreadTime();
    Frames(300);
    // Measuring anew each frame what part of the line fits took more than half a millisecond.
    EXPECT_LT(ThreadTime() - start, std::chrono::milliseconds(30));
    EXPECT_THAT(shown.GetText(), testing::StartsWith("QRVT1-abcd"));
}

TEST_F(Typing, EndsOnATapElsewhereAndWhenHidden) {
    Tap({900, 900});
    EXPECT_FALSE(field.Editing());
    Tap({10, 10});
    // Hiding the box ends the editing at once, with no frame run in between, and the input lets go
    // of the field.
    box.SetActive(false);
    EXPECT_FALSE(field.Editing() || input.Focus());
}

}  // namespace
