/*
 * Plays the sect screen from the founding form to the end of a turn and compares the header,
 * message band and turn report with the state behind them. Each test begins with the sect not yet
 * founded, so those about a running turn tap Found first. State is edited through Arrange, which
 * also lets the screen redraw before a text is read. Ending a turn with open items takes two
 * presses, and several tests depend on how much time lies between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/ticks.h"
#include "core/state/game_state.h"
#include "core/time/game_clock.h"
#include "engine/ui.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_turns.h"
#include "sect/screens/sect_screen.h"
#include "support/log_capture.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

class SectTurnFrame : public PlayedGame {
protected:
    // Realm 2 and 30 stage clears meet the founding conditions, so the tests start on the founding
    // form; with realm 0 the lock would stand in its place.
    void SetUp() override {
        Play(R"(enter
                set realmIndex 2
                set mainStageClears 30
                tap 宗门入口)");
    }

    static int Turn() { return Game::State().sect.turnNumber; }

    // Paths are relative to the sect mode's node. A wrong path throws with its name, so the test
    // fails there and does not go on with a null pointer.
    static Node& Part(std::string_view path) {
        Node* node = Scene::Current().Find(fmt::format("主界面/宗门模式/{}", path));
        if (!node) throw std::runtime_error(fmt::format("nothing at {}", path));
        return *node;
    }
    static std::string TextOf(std::string_view path) { return Part(path).FirstBelow<Text>()->GetText(); }
    static bool Shown(std::string_view path) { return Part(path).IsShown(); }

    // The wait after the change lets frames pass, so the texts read next are those of the new
    // state.
    void Arrange(const std::function<void(SectState&)>& change) {
        Game::Change([&](GameState& state) { change(state.sect); });
        Play("wait 0.1");
    }
};

constexpr std::string_view kFounding = "宗门页面/Page0/Founding/";

TEST_F(SectTurnFrame, BeforeTheFoundingTheHeaderWaitsAndTheTenetsMarkTheOneChosen) {
    EXPECT_EQ(TextOf("宗门顶栏/Title"), "宗门模式");
    EXPECT_FALSE(Shown("宗门页面/Page0/Lock")) << "the conditions are met";
    EXPECT_EQ(TextOf("宗门顶栏/Resources"), "建立宗门后开启独立宗门经济");
    EXPECT_EQ(TextOf("宗门顶栏/Turn"), "宗门尚未建立");
    EXPECT_EQ(TextOf("宗门顶栏/Reserve"), "");
    EXPECT_FALSE(Shown("宗门顶栏/StartTurn"));
    EXPECT_FALSE(Shown("宗门顶栏/EndTurn"));

    using Labels = std::array<std::string, 4>;
    // Reads the buttons afresh at each call, so the same lambda serves before and after the tap.
    const auto labels = [&] {
        Labels read;
        for (int i = 0; i < 4; ++i) read[i] = TextOf(fmt::format("{}Tenet{}", kFounding, i));
        return read;
    };
    EXPECT_EQ(labels(), (Labels{"已选 · 清静无为", "有教无类", "剑行天下", "济世安民"}));
    EXPECT_EQ(TextOf(fmt::format("{}Tenet", kFounding)), "清静无为\n" + SectService::TenetDescription("清静无为"));
    // The mark has to move: the fourth tenet gains the prefix and the first loses it, so exactly
    // one carries it at a time.
    Play(fmt::format("tap {}Tenet3", kFounding));
    EXPECT_EQ(labels(), (Labels{"清静无为", "有教无类", "剑行天下", "已选 · 济世安民"}));
    EXPECT_EQ(TextOf(fmt::format("{}Tenet", kFounding)), "济世安民\n" + SectService::TenetDescription("济世安民"));

    // Short of the realm, the founding form gives way to the conditions.
    Play("set realmIndex 0 \n wait 0.1");
    EXPECT_FALSE(Shown(fmt::format("{}Tenet0", kFounding)));
    EXPECT_TRUE(Shown("宗门页面/Page0/Lock"));
    // The status is asked of the rules, so the test does not repeat their wording. Without the
    // check for an empty text, a blank status on both sides would pass unnoticed.
    const std::string missing = SectService::CanUnlock(Game::State(), SectConfigs::Load()).message;
    EXPECT_FALSE(missing.empty());
    EXPECT_EQ(TextOf("宗门页面/Page0/Lock/Text"),
              "开宗条件\n\n1. 达到筑基境\n2. 完成落霞山全部主线\n\n当前状态：" + missing);
}

TEST_F(SectTurnFrame, TheHeaderCountsTheTurnThePointsAndTheReserveUntilItsNextPoint) {
    Play("tap Founding/Found \n wait 0.3");
    Arrange([](SectState& sect) {
        // Five different values, so two resources swapped in the header would be noticed.
        std::tie(sect.funds, sect.materials, sect.prestige, sect.supplies, sect.contribution) =
            std::tuple(1, 2, 3, 4, 5);
        sect.actionPoints = 4;
        sect.actionReserve = 12;
    });
    EXPECT_EQ(TextOf("宗门顶栏/Resources"), "灵资 1　灵材 2\n声望 3　灵粮 4　贡献 5");
    EXPECT_EQ(TextOf("宗门顶栏/Turn"), "第1回合\n宗令 4/6");
    EXPECT_EQ(TextOf("宗门顶栏/Reserve"), "宗令储备 12/18\n扶持回合 2") << "free turns tell no countdown";
    Arrange([](SectState& sect) { sect.freeTurnsRemaining = 1; });
    EXPECT_EQ(TextOf("宗门顶栏/Reserve"), "宗令储备 12/18\n扶持回合 1") << "the last free turn is one still";
    EXPECT_TRUE(Shown("宗门顶栏/EndTurn"));
    EXPECT_FALSE(Shown("宗门顶栏/StartTurn"));
    EXPECT_EQ(TextOf("宗门顶栏/EndTurn"), "结束回合");

    // 1735.3 s since the last point of 1800: 65 whole seconds are left.
    Arrange([](SectState& sect) {
        sect.freeTurnsRemaining = 0;
        sect.turnInProgress = false;
        sect.actionReserve = 3;
        // The odd 300 ms leave 64.7 s, which the header rounds up to 01:05. The tenth of a second
        // that Arrange waits does not carry the rest past the next whole second.
        sect.lastReserveUtcTicks = GameClock::CurrentUtc() - Seconds(1735) - 300 * kTicksPerMillisecond;
    });
    EXPECT_EQ(TextOf("宗门顶栏/Reserve"), "宗令储备 3/18\n下1点 01:05");
    EXPECT_TRUE(Shown("宗门顶栏/StartTurn"));
    EXPECT_FALSE(Shown("宗门顶栏/EndTurn"));
    EXPECT_EQ(TextOf("宗门顶栏/StartTurn"), "开启回合");

    Arrange([](SectState& sect) { sect.actionReserve = 18; });
    EXPECT_EQ(TextOf("宗门顶栏/Reserve"), "宗令储备 18/18") << "a full reserve waits for nothing";
    // The reserve goes back below its cap first, so that only the open turn can be what hides the
    // countdown.
    Arrange([](SectState& sect) {
        sect.actionReserve = 3;
        sect.turnInProgress = true;
    });
    EXPECT_EQ(TextOf("宗门顶栏/Reserve"), "宗令储备 3/18") << "nor does an open turn";
}

TEST_F(SectTurnFrame, OpenItemsAskForASecondPressWithinFiveSeconds) {
    Play("tap Founding/Found \n wait 2");
    ASSERT_EQ(Turn(), 1);
    Play("tap EndTurn \n see 本回合仍有未处理事项");
    EXPECT_EQ(Turn(), 1);
    // A tap plays 11 frames after its press, so these presses come 5.13 s and 4.88 s after the one before.
    Play("wait 4.95 \n tap EndTurn");
    EXPECT_EQ(Turn(), 1) << "a late second press only opens a new window";
    // This press is timed from the late one, not from the first: 4.7 s and about 0.18 s of tapping
    // make 4.88 s, inside the window that the late press opened.
    Play("wait 4.7 \n tap EndTurn \n wait 0.3 \n see 第1回合战报");
    EXPECT_EQ(Turn(), 2);
}

TEST_F(SectTurnFrame, TwoPressesInOneFrameCountAsOne) {
    Play("tap Founding/Found \n wait 2");
    // Clicked on the button itself, since a played tap lasts several frames and could not put two
    // presses into one.
    Button& end = *Part("宗门顶栏/EndTurn").Get<Button>();
    end.Click();
    end.Click();
    EXPECT_THAT(TextOf("ActionMessage"), testing::StartsWith("本回合仍有未处理事项："));
    Play("wait 0.3");
    EXPECT_EQ(Turn(), 1) << "the second press came in the frame of the first, not as its confirmation";
}

TEST_F(SectTurnFrame, AnEndOfTurnThatIsRolledBackIsStillReportedButTeachesNothing) {
    Play("tap Founding/Found \n wait 2");
    // A mission that the tables do not know makes the settlement fail, and the rules undo it.
    Arrange([](SectState& sect) {
        sect.activeMissions = {{.missionId = "unknown", .memberKind = SectMemberKind::kPlayer, .memberId = "player"}};
    });
    // Created after the founding, so the errors counted below are those of the end of turn alone.
    const LogCapture log;
    // The first tap brings the warning and the second confirms it, which is what reaches the
    // failing settlement.
    Play("tap EndTurn \n wait 0.3 \n tap EndTurn \n wait 0.3 \n see 第0回合战报");
    EXPECT_EQ(Turn(), 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], testing::StartsWith("宗门回合结算异常"));
    EXPECT_FALSE(SectGuideService::Has(Game::State(), SectGuideService::kEndTurn));
}

TEST_F(SectTurnFrame, ABattleUnderWayHoldsTheTurnAtEveryPress) {
    Play(R"(tap Founding/Found
            wait 0.3
            set sect.sectBattleSession.sessionId "sect_battle_1"
            set sect.sectBattleSession.active true)");
    // The second press falls well within the five seconds that would confirm open items, so it
    // shows that a battle cannot be confirmed away.
    for (int press = 0; press < 2; ++press) {
        Play("tap EndTurn \n wait 0.3 \n see 当前有待处置的宗门战斗，必须先完成战后处置，不能结束回合。");
        EXPECT_EQ(Turn(), 1) << press;
        EXPECT_FALSE(Shown("TurnReportPopup")) << press;
    }
}

TEST_F(SectTurnFrame, TheFoundingNameIsDrawnOnceAndThenLeftToThePlayer) {
    // The reference is held while the player leaves the sect and returns, so the test relies on
    // the field being the same node throughout.
    auto& name = *Scene::Current().Root().Find<InputField>("主界面/宗门模式/宗门页面/Page0/Founding/SectName");
    const std::string drawn = name.GetText();
    EXPECT_FALSE(drawn.empty());
    // Selecting all first makes the typed name replace the drawn one. Leaving and entering again
    // is the moment at which a second draw would overwrite it.
    Play("tap Founding/SectName \n key selectall \n type 青云宗 \n tap 返回个人 \n tap 宗门入口");
    EXPECT_EQ(name.GetText(), "青云宗");
    Play("tap Founding/Found");
    EXPECT_EQ(Game::State().sect.name, "青云宗");
}

TEST_F(SectTurnFrame, ARefusalBeforeTheFoundingKeepsItsBandThroughTheNextRedraw) {
    EXPECT_FALSE(Shown("ActionMessage")) << "nothing to tell before the founding";
    SectScreen::ShowMessage("");
    Play("wait 0.1");
    EXPECT_FALSE(Shown("ActionMessage")) << "nor after an empty message";
    Play("tap Founding/SectName \n key selectall \n type 宗 \n tap Founding/Found");
    ASSERT_FALSE(Game::State().sect.founded) << "a name of one character";
    const std::string refusal = TextOf("ActionMessage");
    EXPECT_FALSE(refusal.empty());
    // Changes nothing in the sect; it is here for the redraw, which must not wipe the refusal.
    Arrange([](SectState&) {});
    EXPECT_TRUE(Shown("ActionMessage"));
    EXPECT_EQ(TextOf("ActionMessage"), refusal);
}

TEST_F(SectTurnFrame, AMessageIsShownWholeWhileItsToastTellsOnlyItsFirstLine) {
    SectScreen::ShowMessage("第一行\n第二行\n第三行");
    Play("wait 0.1");
    EXPECT_EQ(TextOf("ActionMessage"), "第一行\n第二行\n第三行");
    const Node* toast = Scene::Current().Root().FindDeep("轻提示");
    ASSERT_TRUE(toast && toast->IsShown());
    EXPECT_EQ(toast->Find("Message")->Get<Text>()->GetText(), "第一行");

    // The first toast has to be gone before the empty message is sent, or the last check could not
    // tell an old toast from a new one.
    Play("wait 2");
    ASSERT_FALSE(toast->IsShown());
    SectScreen::ShowMessage("");
    Play("wait 0.1");
    EXPECT_EQ(TextOf("ActionMessage"), "");
    EXPECT_FALSE(toast->IsShown()) << "nothing to say, nothing to toast";
}

}  // namespace
