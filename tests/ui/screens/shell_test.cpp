/*
 * Tests the parts of the interface that the screens share: toasts, text sizes and wrapping,
 * scrolling texts, the confirm window, the Escape key, navigation, module help and community
 * links. Most tests enter the game through a Driver, call the interface directly or by script, let
 * game time pass with `wait`, and then read the nodes under the canvas. The waits are tuned to the
 * lengths of holds and fades, so changing those lengths means changing the scripts too. The link
 * and heading tests at the end need no running session.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "drive/driver.h"
#include "engine/scene/input.h"
#include "engine/text/text_block.h"
#include "ui/kit/kit.h"
#include "ui/kit/texts.h"
#include "ui/kit/widgets.h"
#include "ui/shell/button_press_feedback.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/community_links.h"
#include "ui/shell/main_navigation_ui.h"
#include "ui/shell/toast_ui.h"
#include "ui/shell/ui_experience_system.h"

namespace {

class Shell : public testing::Test {
protected:
    void SetUp() override { Play("enter \n wait 3"); }

    // A failed ASSERT only leaves this function, so a test goes on after a failed script; in SetUp
    // it keeps the test body from running.
    void Play(std::string_view script) {
        const Outcome played = driver.Run(script);
        ASSERT_TRUE(played) << played.message;
    }

    Node& Canvas() { return *driver.Session().GetScene().Root().Find("主界面"); }

    Driver driver;
};

TEST_F(Shell, ToastsQueueUpAndAreNotRepeated) {
    // Texts are compared without their outer spaces, so the second toast repeats the first and is
    // dropped. The blank one falls back to 操作已完成. The requested 5 seconds are cut short: by 2.15
    // seconds the next toast is already up.
    Toast("  甲甲 ", 5);
    Toast("甲甲");
    Toast(" ", 0.1f);
    Play(
        "wait 1.6 \n see 甲甲 \n not 操作已完成 \n wait 0.55 \n see 操作已完成 \n wait 1 \n not 操作已完成 \n not "
        "甲甲");
    // Once a toast has gone, the same text may be shown again.
    Toast("甲甲");
    Play("see 甲甲");
}

TEST_F(Shell, AToastStaysUpAtLeastItsShortestHoldAndAHiddenOneTakesItsQueueWithIt) {
    // The requested 0.1 seconds are raised: the toast is still up after 0.6 and gone by 1.1.
    Toast("一闪", 0.1f);
    Play("wait 0.6 \n see 一闪 \n wait 0.5 \n not 一闪");

    Toast("在前");
    Toast("在后");
    Play("wait 0.1");
    // Hiding the card drops both the toast on it and the one waiting, so 重来 appears at once and
    // nothing follows it.
    Canvas().Find("轻提示")->SetActive(false);
    Toast("重来");
    Play("wait 0.1 \n see 重来 \n not 在前 \n wait 1.6 \n not 在后 \n not 重来");
}

TEST_F(Shell, AToastRisesAsItFadesOut) {
    const Node& card = *Canvas().Find("轻提示");
    Toast("升起");
    Play("wait 1");
    EXPECT_EQ(card.Alpha(), 1);
    EXPECT_EQ(card.Position().y, 0);
    int fading = 0;
    // Samples the card every 0.02 seconds until it switches itself off.
    for (Play("wait 0.06"); card.IsActive(); Play("wait 0.02")) {
        const float alpha = card.Alpha();
        fading += alpha < 1;
        // The height follows from the alpha: at 1 the card is in place, at 0.5 it has risen 96 *
        // (1 - 0.25) = 72.
        EXPECT_NEAR(card.Position().y, 96 * (1 - alpha * alpha), 0.01f) << alpha;
    }
    // Makes sure that enough samples fell into the fade; the formula also holds for a card that
    // never fades.
    EXPECT_GT(fading, 5);
}

TEST_F(Shell, TheToastCardFitsItsTextBetweenItsBounds) {
    const Node& card = *Canvas().Find("轻提示");
    for (const auto& [text, height] : {std::pair{std::string("一行"), 82.f}, {std::string(400, 'x'), 230.f}}) {
        Toast(text);
        Play("wait 0.1");
        EXPECT_EQ(card.Height(), height) << text.size();
        // Lets the toast go, as the next one would otherwise queue behind it and the old height
        // would be measured.
        Play("wait 2.1");
    }
}

TEST_F(Shell, SmallTextsGrowToALegibleSizeExceptOnFellowCards) {
    Node& probe = Canvas().AddChild("Probe");
    const auto text = [](Node& parent, const char* name, int size) -> Text& {
        return parent.AddChild(name).Add<Text>("字", size, kWhite);
    };
    Node& button = probe.AddChild("Button");
    button.Add<Button>();
    Node& battle = probe.AddChild("独立战斗窗口");
    Node& battleButton = battle.AddChild("Skip");
    battleButton.Add<Button>();
    Node& fellowCard = probe.AddChild("Card");
    fellowCard.Add<KeepsTextSizes>();
    // Sizes are raised to a minimum that depends on the place: 20 on a button, even inside the
    // battle window, 18 elsewhere, and 13 or 12 for two named battle texts. A larger text keeps
    // its size, as does one below KeepsTextSizes.
    const std::pair<Text*, int> expected[] = {
        {&text(button, "Label", 16), 20},       {&text(probe, "Plain", 16), 18},     {&text(probe, "Large", 24), 24},
        {&text(battle, "HpText", 10), 13},      {&text(battle, "Trait", 10), 12},    {&text(battle, "Other", 10), 18},
        {&text(battleButton, "Label", 10), 20}, {&text(fellowCard, "Name", 10), 10},
    };
    Play("wait 1.3");
    for (const auto& [label, size] : expected) EXPECT_EQ(label->FontSize(), size) << label->Name();
    EXPECT_NE(button.Get<ButtonPressFeedback>(), nullptr);
    // Walked again, a button keeps the one feedback it was given.
    Play("wait 1.3");
    EXPECT_EQ(button.AllBelow<ButtonPressFeedback>().size(), 1u);
}

TEST_F(Shell, ANameThatAPlayerTypedKeepsItsSeparatorWhereALineWrapsBeforeIt) {
    // At size 30 a width of 120 holds four full-width characters, so the line is full just before
    // the separator. Best fit is cleared because it could shrink the text and move the break.
    Text& text = kit::Body(Canvas().AddChild("Probe").PlaceAt(Anchor::Center, {}, {120, 300}));
    text.SetFontSize(30).ClearBestFit();
    const auto linesOf = [&](const std::string& source) {
        text.SetText(source);
        std::vector<std::string> lines;
        for (const TextLine& line : text.Block().lines) {
            lines.emplace_back();
            for (const Letter& letter : line.letters) AppendCodePoint(lines.back(), letter.codePoint);
        }
        return lines;
    };
    // The break stands for a separator between the entries that the game sets, but not for one in a typed name.
    EXPECT_THAT(linesOf("<b>立宗</b>：天·机阁"), testing::ElementsAre("立宗：天", "机阁"));
    EXPECT_THAT(linesOf("<b>立宗</b>：" + kit::Verbatim("天·机阁")), testing::ElementsAre("立宗：天", "·机阁"));
    EXPECT_EQ(text.SetText(kit::Verbatim("<b>天｜机")).PlainText(), "<b>天｜机");
    // A joiner of its own, a tag after a separator, a separator at either end: each shows as it was typed.
    for (const std::string typed : {"·天机·", "天·<b>机", "天·\u2060机"})
        EXPECT_EQ(text.SetText(kit::Verbatim(typed)).PlainText(), typed) << typed;
}

TEST_F(Shell, AScrollingTextAtRestEndsAtItsLastWholeLineAndScrollsToItsEnd) {
    Node& probe = Canvas().AddChild("Probe").PlaceAt(Anchor::Center, {}, {400, 250});
    const kit::LongText body = kit::ScrollingBody(probe);
    const Node& viewport = body.scroll->GetNode();
    body.Show("一行字");
    Play("wait 0.1");
    EXPECT_EQ(viewport.Height(), 250);

    body.Show(std::string(40, 'x') + "\n" + std::string(40 * 9, 'x'));
    Play("wait 0.1");
    const TextBlock& block = body.text->Block();
    ASSERT_GT(block.extent.y, 250);
    // Tells whether some line ends exactly `height` below the top of the first one. Upwards is
    // positive here, so the top minus a bottom gives a distance.
    const auto lineEnds = [&](float height) {
        return AnyOf(block.lines, [&](const TextLine& line) {
            return std::abs(block.lines.front().box.top - line.box.bottom - height) < 0.01f;
        });
    };
    EXPECT_LT(viewport.Height(), 250);
    // The viewport gives up less than one average line, so it has not dropped a line that would
    // fit.
    EXPECT_GT(viewport.Height(), 250 - block.extent.y / Count(block.lines));
    EXPECT_TRUE(lineEnds(viewport.Height())) << viewport.Height();
    EXPECT_EQ(viewport.WorldRect().top, probe.WorldRect().top);

    body.scroll->ScrollToBottom();
    const float lastLine = body.text->GetNode().WorldRect().top + block.lines.back().box.bottom;
    EXPECT_GE(lastLine, viewport.WorldRect().bottom);
}

TEST_F(Shell, AConfirmedActionMayAskAgainAndAReplacedOneNeverRuns) {
    std::string ran;
    CommonConfirmWindow& window = *CommonConfirmWindow::Find();
    window.Show("旧问", "", "是", "否", [&] { ran += "old "; });
    // Takes the place of the first question, whose action must then never run.
    window.Show("一问", "", "是", "否", [&] {
        ran += "first ";
        // Shows the same window from inside its own confirm action; the new question must survive
        // the closing of the old one.
        window.Show(
            "再问", "", "是", "否", [&] { ran += "second "; }, [&] { ran += "cancelled"; });
    });
    // The close button counts as a refusal and runs the second question's cancel action.
    Play("tap 是 \n see 再问 \n tap 通用确认弹框/Card/Close \n not 再问");
    EXPECT_EQ(ran, "first cancelled");
}

TEST_F(Shell, EscapeLeavesAPanelWithoutACloseButtonByItsMarkedButtonAlone) {
    std::vector<std::string> tapped;
    Node& under = Canvas().AddChild("Under");
    const kit::Frame window = kit::Window(under, "整备");
    window.close->OnClick([&] {
        tapped.emplace_back("close");
        under.SetActive(false);
    });
    kit::Open(under);
    Node& result = Canvas().AddChild("Result");
    result.Add<Image>(kit::kShade);
    Button& leave = kit::TappedByEscape(
        kit::PrimaryButton(result.AddChild("Leave").PlaceAt(Anchor::Center, {200, 0}, {320, 100}), "确认并继续"));
    // Beside it and drawn over it, as drawing again stands beside taking the cards.
    kit::SecondaryButton(result.AddChild("Again").PlaceAt(Anchor::Center, {-200, 0}, {320, 100}), "再来一次")
        .OnClick([&] { tapped.emplace_back("again"); });
    leave.OnClick([&] {
        tapped.emplace_back("leave");
        result.SetActive(false);
    });

    const auto escape = [&] {
        driver.Session().GetScene().GetInput().Key(EditKey::Escape);
        driver.Session().RunFrames(2);
        // Hands over the taps since the last key press and empties the list, so one key press that
        // reached two buttons would read as "leave+close".
        return Join(std::exchange(tapped, {}), "+");
    };
    // Switched off, the way out is not taken, and the close button under the panel's shade is not reached either.
    leave.SetInteractable(false);
    EXPECT_EQ(escape(), "");
    leave.SetInteractable(true);
    EXPECT_EQ(escape(), "leave");
    // The result panel is hidden by now, so Escape reaches the window beneath it, and after that
    // nothing is left to close.
    EXPECT_EQ(escape(), "close");
    EXPECT_EQ(escape(), "");
}

TEST_F(Shell, TheBackButtonStandsOnlyOverAPanelOpenedFromTheTopBarAndLeadsToTheLastOfTheBar) {
    MainNavigationUI& navigation = *MainNavigationUI::Find();
    const Node& back = *Canvas().Find("模块容器/Back");
    // Sums up the navigation in one string: the active panels, the selected entries of the bottom
    // bar and the back button. Two panels open at once would show as two names run together.
    const auto shown = [&] {
        std::string panels;
        for (const Node* panel : Canvas().Find("模块容器")->Children()) {
            if (panel->IsActive() && panel != &back) panels += panel->Name();
        }
        for (const Node* entry : Canvas().Find("底部导航")->Children()) {
            if (const Node* selected = entry->Find("Selected"); selected && selected->IsActive()) {
                panels += "+" + entry->Name();
            }
        }
        return panels + (back.IsActive() ? "+back" : "");
    };
    EXPECT_EQ(shown(), "游历+导航_游历");
    Play("tap 导航_洞府");
    EXPECT_EQ(shown(), "洞府+导航_洞府");
    Play("tap 全局顶栏/Daily");
    EXPECT_EQ(shown(), "日课+back");
    // An unknown name gives null and leaves the current page as it was.
    EXPECT_EQ(navigation.ShowNamed("没有这一页"), nullptr);
    EXPECT_EQ(shown(), "日课+back");
    EXPECT_EQ(navigation.ShowNamed("纳戒"), Canvas().Find("模块容器/纳戒"));
    EXPECT_EQ(shown(), "纳戒+back");
    // Back skips 日课, which was open before 纳戒, and returns to 洞府, the last page chosen from the
    // bottom bar.
    Play("tap 模块容器/Back");
    EXPECT_EQ(shown(), "洞府+导航_洞府");
    // An index out of range still shows a page: 7 gives 坊市, and -2 gives the page the game started
    // on.
    navigation.ShowMain(7);
    EXPECT_EQ(shown(), "坊市+导航_坊市");
    navigation.ShowMain(-2);
    EXPECT_EQ(shown(), "游历+导航_游历");
}

TEST_F(Shell, AModulesHelpSetsEachRuleApartAndOpensAtItsTop) {
    const std::string longRule = Repeat("百宝阁每日上架六件货物，每个货位买过一次即售罄。", 30);
    // The line breaks inside a description are written as backslash sequences, and these separate
    // rules just as the bar does. Of the two rows titled 坊市 the first is used.
    driver.Session().GetHost().resources["Veyrhold/Configs/module_help.csv"] =
        "id,title,description\n"
        "market,坊市,甲\\r\\n乙|丙\\n丁\n"
        "market_again,坊市,另一份说明\n"
        "story,尘缘," +
        longRule + "|" + longRule + "\n";
    Play("restart \n enter \n tap 导航_坊市 \n tap 坊市/Help \n see 坊市 · 玩法说明");
    const Node& window = *Canvas().Find("玩法说明窗口");
    EXPECT_EQ(window.FindDeep("Description")->Get<Text>()->PlainText(), "◆ 甲\n\n◆ 乙\n\n◆ 丙\n\n◆ 丁");

    Play("tap 玩法说明窗口/Card/Close \n tap 全局顶栏/Story \n tap 尘缘/Help \n see 尘缘 · 玩法说明");
    ScrollView& scroll = *window.FindDeep("说明滚动区")->Get<ScrollView>();
    ASSERT_TRUE(scroll.Overflows());
    EXPECT_EQ(scroll.NormalizedPosition().y, 1);
    // Scrolls away from the top, where the position is 1, so that the reopened window has
    // something to reset.
    Play("drag 说明滚动区 0 300 \n wait 1");
    EXPECT_LT(scroll.NormalizedPosition().y, 1);
    Play("tap 玩法说明窗口/Card/Close \n tap 尘缘/Help");
    EXPECT_EQ(scroll.NormalizedPosition().y, 1);
}

TEST(CommunityLinks, OpenOnlyWhatIsConfigured) {
    TestHost host;
    // None of these may open: an empty page, plain http, another host, and an address whose host
    // is evil.example, since what stands before the @ is user information.
    for (const char* page :
         {"", "http://help.example/a", "https://other.example/", "https://help.example@evil.example/"}) {
        EXPECT_EQ(TapTapBugReportLauncher::TryOpen({.reportPage = page, .reportHost = "help.example"}).message,
                  "TapTap BUG反馈地址配置无效");
    }
    EXPECT_EQ(QQGroupLauncher::TryJoin("待配置").message, "QQ群Key尚未配置");
    EXPECT_EQ(QQGroupLauncher::TryJoin("key", {}).message, "未安装手机QQ，或当前QQ版本不支持一键加群");
    EXPECT_THAT(host.openedUrls, testing::IsEmpty());

    // The host is compared without regard to case, and the address is opened as it was written.
    EXPECT_TRUE(
        TapTapBugReportLauncher::TryOpen({.reportPage = "https://HELP.example/a", .reportHost = "help.example"}));
    EXPECT_TRUE(QQGroupLauncher::TryJoin("key", {.joinLink = "app://open", .encodedJoinHost = "host"}));
    // The inner address is percent-encoded, so its own = and & (%3D and %26) are not read as
    // parameters of the outer link.
    EXPECT_THAT(host.openedUrls,
                testing::ElementsAre("https://HELP.example/a",
                                     "app://open/qm/qr?url=host%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp%26p%3Dandroid%26"
                                     "jump_from%3Dwebapi%26k%3Dkey"));
}

TEST(HeadedParagraphs, OnlyAShortPlainLineThatOpensAParagraphAndGoesOnIsAHeading) {
    const std::string heading = "<b><color=#2a6254>十次契缘</color></b>";
    // A heading must open its paragraph and be followed directly by another line. A blank line
    // after it, a colon, figures with percent signs, a tag or a length of fifteen characters each
    // leave the line plain.
    const std::pair<std::string_view, std::string> cases[] = {
        {"十次契缘\n第十次必得地阶", heading + "\n第十次必得地阶"},
        {"导语\n\n十次契缘\n第十次必得地阶\n\n", "导语\n\n" + heading + "\n第十次必得地阶\n\n"},
        {"十次契缘\n\n第十次必得地阶", "十次契缘\n\n第十次必得地阶"},
        {"第一行\n十次契缘\n第十次", "<b><color=#2a6254>第一行</color></b>\n十次契缘\n第十次"},
        {"天阶 80.00%；仙阶 20.00%\n当前", "天阶 80.00%；仙阶 20.00%\n当前"},
        {"注意：保底\n当前", "注意：保底\n当前"},
        {"<b>名</b>\n当前", "<b>名</b>\n当前"},
        {"一二三四五六七八九十一二三四五\n当前", "一二三四五六七八九十一二三四五\n当前"},
        {"", ""},
    };
    for (const auto& [text, headed] : cases) EXPECT_EQ(kit::HeadedParagraphs(text), headed) << text;
}

}  // namespace
