/*
 * Checks the scripted driver, the audit and the monkey against a small page built by hand, and
 * then against the real game. BuildPage makes a page that passes the audit, PageWith wraps it in
 * session options with one optional change, and FailureOf runs a script on it and returns the
 * failure message. The audit cases each spoil the page in one way and expect that single finding.
 * The last tests run two drivers in turn over one data folder, so that the second goes on from
 * what the first saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "base/log.h"
#include "core/root/game_bootstrap.h"
#include "core/save/save_service.h"
#include "drive/audit.h"
#include "drive/driver.h"
#include "engine/ui.h"
#include "ui/kit/buttons.h"
#include "ui/kit/surfaces.h"
#include "ui/shell/toast_ui.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Flaw = std::function<void(Node& page)>;

// Places are measured from the parent's bottom left corner, so a greater y lies higher. The cases
// below pick their figures to meet or avoid the boxes of BuildPage.
Node& Box(Node& parent, std::string_view name, Vec2 at, Vec2 size = {300, 80}) {
    return parent.AddChild(name).PlaceAt(Anchor::BottomLeft, at, size);
}

// The caption sits in a child that must be named Label: the audit cases look it up by that name,
// and the covered row is reported as Row1/Label.
Button& AddButton(Node& node, std::string_view label, std::function<void()> action) {
    node.Add<Image>(Color::Hex(0xd8c8a0));
    node.AddChild("Label").Add<Text>(label);
    return node.Add<Button>(std::move(action));
}

/// A sound page: a status line, a framed count with a caption under it, a framed note whose comma ends a full line,
/// a long list, an input field, and a modal window whose text lies over the page's.
void BuildPage(Node& page) {
    page.Add<Image>(kWhite);
    Text& status = Box(page, "Status", {390, 900}).Add<Text>("尚未选择");
    Node& note = Box(page, "Note", {600, 1700}, {135, 80});
    note.Add<Image>(Color::Hex(0xd8c8a0));
    note.AddChild("Text").Add<Text>("一二三四，五六", 30, kBlack, Align::TopLeft);
    Node& count = Box(page, "Count", {600, 1500}, {200, 60});
    count.Add<Image>(Color::Hex(0xd8c8a0));
    count.AddChild("Value").Add<Text>("24/24");
    count.AddChild("Caption").PlaceAt(Anchor::Bottom, {0, -40}, {300, 40}).Add<Text>("下次恢复 04:57");

    Node& list = Box(page, "List", {0, 0}, {400, 500});
    Node& content = list.AddChild("Content").DockTop(0);
    content.Add<ColumnLayout>();
    content.Add<SizeFitter>();
    list.Add<ScrollView>(content);
    // Forty rows of 90 make at least 3600 of content in a list 500 high, so only the first few
    // show and row 30 has to be scrolled to.
    for (int i = 0; i < 40; ++i) {
        AddButton(content.AddChild(fmt::format("Row{}", i)).SetHeight(90), fmt::format("第{}行", i),
                  [&status, i] { status.SetText(fmt::format("选了{}", i)); });
    }
    Node& field = Box(page, "Field", {600, 100});
    field.Add<InputField>(field.AddChild("Text").Add<Text>());

    Node& window = page.AddChild("Window").SetActive(false);
    window.Add<Image>(kBlack.WithAlpha(0.6f));
    Box(window, "Question", {390, 900}).Add<Text>("是否继续", 30, kWhite);
    AddButton(Box(window, "Close", {390, 700}), "关 闭", [&window] { window.SetActive(false); });
    // Open is added to the page after Window, so the window has to come to the front when it
    // opens; otherwise this button would lie above the backdrop that should cover it.
    AddButton(Box(page, "Open", {600, 300}), "打开", [&window] { window.BringToFront().SetActive(true); });
}

// The flaw is copied into the lambda because the page is built after this function has returned.
// It runs last, so it can alter or destroy anything BuildPage made; an empty one leaves the page
// sound.
SessionOptions PageWith(Flaw flaw = {}) {
    return {.build = [flaw](Scene& scene) {
        Node& page = scene.Root().AddChild("Page");
        BuildPage(page);
        if (flaw) flaw(page);
    }};
}

// Each call has its own driver, so no script sees what another left behind. An empty result means
// that the whole script ran through.
std::string FailureOf(std::string_view script, Flaw flaw = {}) { return Driver(PageWith(flaw)).Run(script).message; }

// Row 30 starts out of view, yet a tap reaches it, and the drag brings row 0 back. The button
// reads "关 闭" but is tapped as 关闭, so a tap overlooks the space. While the window is open, 选了2
// counts as not shown because it is covered, and it returns once the window closes. The quotes
// keep the # in the typed text from starting a comment.
TEST(Drive, PlaysThroughRealInput) {
    EXPECT_EQ(FailureOf(R"(
        not 第30行   # scrolled out of view
        tap 第30行
        see 选了30
        waitfor "选了30" 0.5s
        drag Page/List 0 -3000
        see 第0行
        see 下次恢复 04:57
        tap Content/Row2
        type "青 #云"
        see "青 #云"
        audit
        tap 打开
        not 选了2
        audit
        tap 关闭
        waitfor 选了2 1s
        restart
        see 尚未选择
        monkey 1 150)"),
              "");
}

TEST(Drive, SaysWhichCommandFailedAndWhy) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tap 打开\n\ntap 第1行\nfly", "line 3: tap 第1行: Page/List/Content/Row1/Label is covered by Page/Window"},
        {"tap 关闭", "nothing that is shown"},
        {"tap ow2", "nothing that is shown"},
        {"see 是否继续", "which shows: 尚未选择"},
        {"not 尚未", "it is on the screen"},
        {"see 下次恢复04:57", "which shows: 尚未选择"},
        {"see 下次恢复  04:57", "which shows: 尚未选择"},
        {"not 下次恢复 04:57", "it is on the screen"},
        {"waitfor 选了 2s", "not on the screen"},
        // A wait after a quoted text, and the text compared as it stands.
        {"tap 第30行\nwaitfor \"选了 30\" 0.5s", "line 2: waitfor \"选了 30\" 0.5s: it is not on the screen"},
        // A figure that ends a text is the text's, not a wait: this one looks for "选了 30", which is not there.
        {"tap 第30行\nwaitfor 选了 30 1s", "line 2: waitfor 选了 30 1s: it is not on the screen"},
        {"waitfor 选了 -1s", "a wait such as 5s is expected"},
        {"wait soon", "a number is expected"},
        {"drag 打开 5", "a number is expected"},
        {"fly", "no such command"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason));
}

TEST(Drive, WaitsForATextThatEndsInAFigureWholeAndForAsLongAsItsUnitSays) {
    const Flaw stones = [](Node& page) { Box(page, "Stones", {600, 1700}, {300, 120}).Add<Text>("灵石 +100", 30); };
    // Without a unit, +100 belongs to the text; with 0.5s behind it, only the 0.5s is the wait.
    // The quoted "灵石 +1" is found because a part of a shown text is enough.
    EXPECT_EQ(FailureOf("waitfor 灵石 +100\nwaitfor 灵石 +100 0.5s\nwaitfor \"灵石 +1\" 1s", stones), "");
    // The figure is the text's own, never a wait: "灵石" alone is on the screen, "灵石 +200" is not.
    EXPECT_THAT(FailureOf("waitfor 灵石 +200", stones), HasSubstr("it is not on the screen"));
}

// The doubled backslash puts the two characters \n into the script, while a single one ends a
// command. The feed must be matched exactly: leaving it out finds nothing, and so does writing it
// twice.
TEST(Drive, ReadsALineFeedInATextAsTheScriptWritesIt) {
    const Flaw twoLines = [](Node& page) { Box(page, "Two", {600, 1700}, {300, 120}).Add<Text>("甲乙\n丙丁", 30); };
    EXPECT_EQ(FailureOf("see 甲乙\\n丙丁\nnot 乙丙\nsee 乙\\n丙", twoLines), "");
    EXPECT_THAT(FailureOf("see 甲乙\\n\\n丙丁", twoLines), HasSubstr("it is not on the screen"));
    EXPECT_THAT(FailureOf("not 乙\\n丙", twoLines), HasSubstr("it is on the screen"));
}

TEST(Drive, MovesTheClocksExactly) {
    Driver driver(PageWith());
    TestHost& host = driver.Session().GetHost();
    const Ticks utc = host.utc, uptime = host.uptime;
    ASSERT_TRUE(driver.Run("wait 7"));
    EXPECT_EQ(host.utc - utc, Seconds(7));
    ASSERT_TRUE(driver.Run("clock -3600"));
    // The difference between the two clocks is compared, so time that passes on both cancels out.
    // It comes to exactly minus one hour only if "wait" moved both alike and "clock" moved utc
    // alone.
    EXPECT_EQ((host.utc - utc) - (host.uptime - uptime), -Hours(1));
}

TEST(Drive, SettlesOnceEveryQueuedToastHasGone) {
    const SessionOptions options{.build = [](Scene& scene) {
        Node& page = scene.Root().AddChild("Page");
        BuildPage(page);
        ToastUI::Build(page);
        AddButton(Box(page, "Tell", {600, 500}), "告知", [] {
            for (int i = 0; i < 3; ++i) Toast(fmt::format("第{}条消息", i));
        });
    }};
    // One tap queues three toasts, so settling must outlast the whole queue and not just the
    // message on show. The last settle has nothing to wait for and must succeed as well.
    EXPECT_EQ(Driver(options).Run("tap 告知\nsee 第0条消息\nsettle\nnot 第2条消息\nsee 尚未选择\nsettle").message, "");
    EXPECT_THAT(Driver(options).Run("tap 告知\nsettle 1").message, HasSubstr("a toast is still showing"));
}

// ElementsAre with a single matcher demands exactly one finding, so a flaw that also trips a
// second check fails its case, as would any finding on the sound page. Each spoilt node is named
// Bad for the path in the matcher, and the logged error carries the same path in its text.
TEST(Audit, FindsEachKindOfFlaw) {
    const std::pair<std::string_view, Flaw> cases[] = {
        {"clipped text",
         [](Node& page) {
             Box(page, "Bad", {0, 1200}, {100, 40}).Add<Text>("一二三四五六");
         }},
        {"clipped text",
         [](Node& page) {
             // The same words in the larger default box: what cuts them is where it stands, from x
             // 900 to 1200.
             Box(page, "Bad", {900, 1200}).Add<Text>("一二三四五六");
         }},
        {"spilling text",
         [](Node& page) {
             AddButton(Box(page, "Bad", {300, 1200}, {200, 40}), "", {});
             // SetOverflow lets the text run out of its box instead of being cut, which turns a
             // clipped text into a spilling one.
             page.Find<Text>("Bad/Label")->SetText("观看视频 · 完成视频领取").SetOverflow();
         }},
        {"spilling text",
         [](Node& page) {
             AddButton(Box(page, "Bad", {300, 1200}), "", {});
             // Without wrapping the caption stays on one line and leaves the box sideways, where
             // the case before outgrew a box only 40 high.
             page.Find<Text>("Bad/Label")->SetText("观看视频 · 完成视频领取").SetWrap(false).SetOverflow();
         }},
        {"spilling text",
         [](Node& page) {
             Node& bad = Box(page, "Bad", {300, 1200}, {412, 104});
             kit::SecondaryButton(bad, "观看视频\n完成领取");
             // The fitted size has to be cleared first, or the caption could shrink to fit and
             // nothing would spill.
             bad.Find<Text>("Label")->ClearBestFit().SetOverflow();
         }},
        {"text on an ornament",
         [](Node& page) {
             Node& bad = kit::Panel(Box(page, "Bad", {300, 1200}, {400, 200}));
             Box(bad, "Corner", {20, 20}, {120, 40}).Add<Text>("无需宗令", 30);
         }},
        {"text on an ornament",
         [](Node& page) {
             Node& bad = kit::Card(Box(page, "Bad", {300, 1200}, {400, 200}));
             bad.Add<Button>();
             Box(bad, "Label", {10, 10}, {80, 24}).Add<Text>("无需宗令", 20);
         }},
        {"split figure",
         [](Node& page) {
             Box(page, "Bad", {0, 1200}, {75, 110}).Add<Text>("灵粮 +4592", 30);
         }},
        {"split figure",
         [](Node& page) {
             // The unit belongs to the figure: here 万 is parted from its 12.5.
             Box(page, "Bad", {0, 1200}, {90, 110}).Add<Text>("12.5万", 30);
         }},
        {"hanging separator",
         [](Node& page) {
             // At width 35 and size 30 each line holds one character, so the separator is left at
             // the end of the first line. In the next case it opens the second.
             Box(page, "Bad", {300, 1200}, {35, 110}).Add<Text>("·一", 30);
         }},
        {"stray separator",
         [](Node& page) {
             Box(page, "Bad", {300, 1200}, {35, 110}).Add<Text>("一 ·", 30);
         }},
        {"lone last letter",
         [](Node& page) {
             // Two characters of 30 fill the 60, which leaves the third alone on its line.
             Box(page, "Bad", {0, 1200}, {60, 110}).Add<Text>("李青云", 30);
         }},
        {"overlapping text",
         [](Node& page) {
             // This box starts 10 to the right of Status and 5 above it, so the two texts nearly
             // coincide.
             Box(page, "Bad", {400, 905}).Add<Text>("压在上面");
         }},
        {"low contrast",
         [](Node& page) {
             // Only one character is pale, so contrast has to be judged for each coloured stretch
             // and not for the text as a whole.
             Box(page, "Bad", {0, 1200}).Add<Text>("黑色字<color=#eeeedd>淡</color>");
         }},
        {"missing glyph",
         [](Node& page) {
             Box(page, "Bad", {0, 1200}).Add<Text>("字\U0010FFFD");
         }},
        {"missing picture",
         [](Node& page) {
             Box(page, "Bad", {0, 1200}).Add<Image>("No/Such/Picture");
         }},
        {"button off screen",
         [](Node& page) {
             Box(page, "Bad", {0, 1900}).Add<Button>();
         }},
        {"logged error", [](Node&) { Log::Error("Page/Bad"); }},
    };
    for (const auto& [kind, flaw] : cases) {
        GameSession session(PageWith(flaw));
        EXPECT_THAT(Audit(session), ElementsAre(AllOf(HasSubstr(kind), HasSubstr("Page/Bad"))));
    }
    // What a player typed is shown as it stands, a separator that opens a line too, and so is a name typed into a
    // text that reads markup.
    GameSession typed(PageWith([](Node& page) {
        // The place and text of the stray separator case, excused in two ways: by turning markup
        // off, or by the invisible word joiner U+2060 behind the separator.
        Box(page, "Typed", {300, 1200}, {35, 110}).Add<Text>("一 ·", 30).SetMarkup(false);
        Box(page, "Quoted", {300, 1000}, {35, 110}).Add<Text>("一 ·\u2060", 30);
    }));
    EXPECT_THAT(Audit(typed), testing::IsEmpty());
}

// The first handler uses an empty Ref, which throws, and the report names the tap that did it. In
// the second the window opens but its button does nothing. In the third the open window covers the
// page and has no button left.
TEST(Monkey, FindsAHandlerThatThrowsAndAWindowWithNoWayOut) {
    const std::pair<std::string_view, Flaw> cases[] = {
        {"tap Page/Open", [](Node& page) { page.Find<Button>("Open")->OnClick([] { Ref<Node>()->Destroy(); }); }},
        {"no way out of Page/Window", [](Node& page) { page.Find<Button>("Window/Close")->ClearListeners(); }},
        {"nothing can be tapped", [](Node& page) { page.Find("Window/Close")->Destroy(); }},
    };
    for (const auto& [reason, flaw] : cases) EXPECT_THAT(FailureOf("monkey 1 300", flaw), HasSubstr(reason));
}

TEST(Monkey, FindsAnAmountHeldBelowNothing) {
    Driver driver;
    ASSERT_TRUE(driver.Run("enter"));
    // Past the game's repairs, as a rule that overdrew a stack would leave it until the next change.
    GameBootstrap::Instance()->State().inventory.emplace_back("pill_qi", -2);
    EXPECT_THAT(driver.Run("monkey 1 5").message, HasSubstr("held below nothing: pill_qi -2"));
}

// The inner scope ends the first driver before the second opens the same folder. The second is
// given no time, yet must start no earlier than the 40 days the first had reached. The 105 it
// prints is 5 set plus 100 granted, which also shows that the four refused commands left the
// stones alone and printed nothing.
TEST(Drive, ArrangesTheRealGameAndGoesOnFromItsSave) {
    const TestHost folder;
    std::ostringstream printed;
    {
        Driver driver({.dataFolder = folder.DataFolder(), .utc = TestHost::kDefaultUtc + Days(40)}, printed);
        const Outcome played = driver.Run("set spiritStones 5\ngrant stone:100\nexpect spiritStones 105");
        EXPECT_TRUE(played) << played.message;
        for (const char* wrong :
             {"expect spiritStones 6", "set spiritStones \"x\"", "state nothing", "grant nothing:1"}) {
            EXPECT_FALSE(driver.Run(wrong)) << wrong;
        }
    }
    Driver driver({.dataFolder = folder.DataFolder()}, printed);
    EXPECT_TRUE(driver.Run("state spiritStones"));
    EXPECT_EQ(printed.str(), "105\n");
    EXPECT_GE(driver.Session().GetHost().utc, TestHost::kDefaultUtc + Days(40));
}

TEST(Drive, GoesOnFromASaveFileItCannotReadAsTheGameDoes) {
    const TestHost folder;
    {
        Driver driver({.dataFolder = folder.DataFolder(), .utc = TestHost::kDefaultUtc + Days(40)});
        ASSERT_TRUE(driver.Run("set spiritStones 105"));
    }
    // The backup cannot be read: the drive starts at the time of the main file, which the game loads.
    Driver driver({.dataFolder = folder.DataFolder(), .arrange = [](TestHost& host) {
                       // The fault strikes reads of the backup alone, so the main file still loads
                       // and saving goes on as usual.
                       host.fileFault = [](FileOperation operation, const std::string& path) {
                           const bool backup = path.ends_with(std::string(SaveService::FileName) + ".bak");
                           return operation == FileOperation::Read && backup ? FileFault::Fail : FileFault::None;
                       };
                   }});
    EXPECT_GE(driver.Session().GetHost().utc, TestHost::kDefaultUtc + Days(40));
    const Outcome played = driver.Run("expect spiritStones 105");
    EXPECT_TRUE(played) << played.message;
}

}  // namespace
