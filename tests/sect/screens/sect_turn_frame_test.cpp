#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "engine/ui.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

class SectTurnFrame : public PlayedGame {
protected:
    void SetUp() override {
        Play(R"(enter
                set realmIndex 2
                set mainStageClears 30
                tap 宗门入口)");
    }

    static int Turn() { return Game::State().sect.turnNumber; }
};

TEST_F(SectTurnFrame, OpenItemsAskForASecondPressWithinFiveSeconds) {
    Play("tap Founding/Found \n wait 2");
    ASSERT_EQ(Turn(), 1);
    Play("tap EndTurn \n see 本回合仍有未处理事项");
    EXPECT_EQ(Turn(), 1);
    // A tap plays 11 frames after its press, so these presses come 5.13 s and 4.88 s after the one before.
    Play("wait 4.95 \n tap EndTurn");
    EXPECT_EQ(Turn(), 1) << "a late second press only opens a new window";
    Play("wait 4.7 \n tap EndTurn \n wait 0.3 \n see 第1回合战报");
    EXPECT_EQ(Turn(), 2);
}

TEST_F(SectTurnFrame, TheFoundingNameIsDrawnOnceAndThenLeftToThePlayer) {
    auto& name = *Scene::Current().Root().Find<InputField>("主界面/宗门模式/宗门页面/Page0/Founding/SectName");
    const std::string drawn = name.GetText();
    EXPECT_FALSE(drawn.empty());
    Play("tap Founding/SectName \n key selectall \n type 青云宗 \n tap 返回个人 \n tap 宗门入口");
    EXPECT_EQ(name.GetText(), "青云宗");
    Play("tap Founding/Found");
    EXPECT_EQ(Game::State().sect.name, "青云宗");
}

}  // namespace
