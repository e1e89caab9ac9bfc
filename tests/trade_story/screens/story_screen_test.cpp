/*
 * Plays the story up to a choice that starts a battle and checks that both choice buttons are
 * closed during the fight and follow the chapter's own conditions after it.
 */
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "modes/trade_story/rules/story_service.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

class StoryScreen : public PlayedGame {
protected:
    // Find and Get are used unchecked, so the name must be that of a button on the open story
    // panel.
    static bool Open(std::string_view choice) {
        return Scene::Current().Find(fmt::format("主界面/模块容器/尘缘/{}", choice))->Get<Button>()->Interactable();
    }
};

TEST_F(StoryScreen, TheChoicesWaitWhileTheirBattleIsFought) {
    Play(R"(enter
            set mainStageClears 15
            tap 全局顶栏/Story
            tap ChoiceA
            tap ChoiceB
            tap ChoiceB
            tap ChoiceB
            tap ChoiceA
            set attack 50000
            set maxHp 500000
            set hp 500000
            see 对阵
            tap ChoiceA
            waitfor 回合)");
    EXPECT_FALSE(Open("ChoiceA"));
    EXPECT_FALSE(Open("ChoiceB"));
    // The stored chapter counts from 0, so the seventh chapter on the screen is 6 in the state.
    Play("tap BattleTop/Skip \n wait 2 \n tap BattleResultPanel/Card/Confirm \n see 第7章 \n expect storyChapter 6");
    // Once it is over, only the chapter's conditions close a choice.
    const auto* chapter = StoryService::CurrentChapter(Game::State(), Game::Configs());
    ASSERT_TRUE(chapter);
    for (const bool first : {true, false}) {
        EXPECT_EQ(Open(first ? "ChoiceA" : "ChoiceB"),
                  StoryService::ChoiceOpen(Game::State(), Game::Configs(), *chapter, first).ok);
    }
}

}  // namespace
