/*
 * Drives the settings window by script and compares its wording with fixed texts. Values, button
 * labels and toasts are read from the scene as plain text, and some results are checked again with
 * `expect` on the state. The tests of the group window replace a config resource and restart the
 * game, so that the new text is in force when the window opens.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/ui.h"
#include "support/played_game.h"

namespace {

constexpr std::string_view kAppSettings = "Veyrhold/Configs/app_settings.csv";

class Settings : public PlayedGame {
protected:
    void SetUp() override { Play("enter \n tap 全局顶栏/Settings"); }

    Node& Window() { return *driver.Session().GetScene().Root().Find("主界面/全局设置窗口"); }
    std::string Value(const std::string& option) {
        return Window().FindDeep(option + "Value")->Get<Text>()->PlainText();
    }
    std::string Label(const std::string& option) {
        return Window().FindDeep(option)->Get<Button>()->Label()->PlainText();
    }
    /// What the toast says after the tap on `target`, which it is left to say to the end.
    std::string Toasted(const std::string& target) {
        Play("tap " + target + " \n wait 0.1");
        std::string said = driver.Session().GetScene().Root().Find<Text>("主界面/轻提示/Message")->PlainText();
        // Toasts queue up, so without this the next one would wait its turn and the old message
        // would be read instead.
        Play("settle");
        return said;
    }
};

TEST_F(Settings, EachSwitchSaysHowItStandsAndItsButtonWhatAPressWillDo) {
    struct Row {
        std::string option;
        std::string on;
        std::string off;
        std::string toastOn;
        std::string toastOff;
    };
    // The texts are written out in full because they do not follow one pattern: the toast for
    // Sound says 音效 where its value says 游戏音效.
    const Row rows[] = {
        {"Music", "背景音乐 · 已开启", "背景音乐 · 已关闭", "背景音乐已开启", "背景音乐已关闭"},
        {"Sound", "游戏音效 · 已开启", "游戏音效 · 已关闭", "音效已开启", "音效已关闭"},
        {"RedDots", "红点提示 · 已开启", "红点提示 · 已关闭", "红点提示已开启", "红点提示已关闭"},
        {"SummonFlip", "结缘动画 · 已开启", "结缘动画 · 已关闭", "结缘动画已开启", "结缘动画已关闭"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        // The reveal of a draw starts switched off, every other switch on.
        const bool startsOn = row.option != "SummonFlip";
        // Visiting the starting state, its opposite and the start again covers both directions.
        // While Music is on, its value reads 已开启, its button offers 关闭 and the tap announces 已关闭.
        for (const bool on : {startsOn, !startsOn, startsOn}) {
            EXPECT_EQ(Value(row.option), on ? row.on : row.off);
            EXPECT_EQ(Label(row.option), on ? "关闭" : "开启");
            EXPECT_EQ(Toasted(row.option), on ? row.toastOff : row.toastOn);
        }
    }
}

TEST_F(Settings, TheBattleSpeedGoesRoundOneTwoAndFour) {
    // The first tap gives 2, so the speed starts at 1; the last two show that 4 leads back to 1
    // and round again.
    for (const int speed : {2, 4, 1, 2}) {
        EXPECT_EQ(Toasted("Speed"), fmt::format("默认战斗速度已设为 {}倍", speed));
        EXPECT_EQ(Value("Speed"), fmt::format("默认战斗速度 · {}倍", speed));
        Play(fmt::format("expect battleSpeedPreference {}", speed));
    }
}

TEST_F(Settings, ABlankCodeIsNotSentToBeRedeemed) {
    Play("set spiritStones 0 \n tap CodeInput \n type \" \"");
    EXPECT_EQ(Toasted("Redeem"), "请先输入兑换码");
    Play("expect spiritStones 0");
}

TEST_F(Settings, ACodeKeepsOnlyItsFirstThirtyTwoLettersAndDigits) {
    // The first string leaves abc123, six characters, so only 26 of the forty x still fit into the
    // 32.
    Play("tap CodeInput \n type \"ab-c 12_3一\" \n type " + std::string(40, 'x'));
    EXPECT_EQ(Window().FindDeep("CodeInput")->Get<InputField>()->GetText(), "abc123" + std::string(26, 'x'));
}

TEST_F(Settings, TheGroupWindowOffersWhatItsNumberAndKeyAllow) {
    // Read once before the loop, since each case replaces the placeholder row, and a text already
    // altered would no longer contain it.
    const std::string shipped = *Machine().ReadResource(kAppSettings);
    struct Case {
        std::string numberAndKey;
        std::string body;
        std::string label;
        bool pressable;
    };
    // A blank number counts as unset, just like the placeholder. A number without a key can only
    // be copied, and both together offer to join.
    const Case cases[] = {
        {"待配置,待配置", "官方交流群尚未配置\n请在 app_settings.csv 中填写 qqGroupNumber 与 qqGroupKey。",
         "群号待配置", false},
        {" ,", "官方交流群尚未配置\n请在 app_settings.csv 中填写 qqGroupNumber 与 qqGroupKey。", "群号待配置", false},
        {"123456,待配置", "官方交流群\n群号：123456\n官方群号配置后可一键加入", "复制群号", true},
        {"123456,abcdef", "官方交流群\n群号：123456\n官方群号配置后可一键加入", "一键加入QQ群", true},
    };
    for (const auto& [numberAndKey, body, label, pressable] : cases) {
        SCOPED_TRACE(numberAndKey);
        Machine().resources[std::string(kAppSettings)] =
            ReplaceAll(shipped, "\n待配置,待配置,", "\n" + numberAndKey + ",");
        Play("restart \n enter \n tap 全局顶栏/QQGroup");
        const Node& window = *driver.Session().GetScene().Root().Find("主界面/QQ加群窗口");
        EXPECT_EQ(window.FindDeep("Body")->Get<Text>()->PlainText(), body);
        const Button& copy = *window.FindDeep("Copy")->Get<Button>();
        EXPECT_EQ(copy.Label()->PlainText(), label);
        EXPECT_EQ(copy.Interactable(), pressable);
    }
}

TEST_F(Settings, AGroupThatCannotBeJoinedFromHereHasItsNumberCopied) {
    Machine().resources[std::string(kAppSettings)] =
        ReplaceAll(*Machine().ReadResource(kAppSettings), "\n待配置,待配置,", "\n123456,待配置,");
    Play("restart \n enter \n tap 全局顶栏/QQGroup");
    EXPECT_EQ(Toasted("复制群号"), "QQ群Key尚未配置；群号 123456 已复制");
    EXPECT_EQ(Machine().Clipboard(), "123456");
}

}  // namespace
