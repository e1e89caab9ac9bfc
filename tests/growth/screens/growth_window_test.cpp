#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/ui.h"
#include "growth/screens/cultivation_growth_window.h"
#include "support/played_game.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class GrowthWindow : public PlayedGame {
protected:
    void Open(std::string_view setUp) {
        Play(setUp);
        Play(R"(tap 导航_修炼
                tap GrowthEntry
                wait 0.3)");
    }

    Node& Window() { return The<CultivationGrowthWindow>().GetNode(); }
    std::string TextOf(std::string_view name) { return Window().FindDeep(name)->FirstBelow<Text>()->GetText(); }
    std::string Result() { return Window().FindDeep("Result")->Get<Text>()->GetText(); }
};

// Each part of an effect has a line of its own: the body's four read one under another, now and after the step.
TEST_F(GrowthWindow, EachPartOfAnEffectHasALineOfItsOwn) {
    Open("enter \n set body 12");
    Play("tap Categories/Category1");
    const auto current = Split(TextOf("CurrentBlock"), "\n");
    ASSERT_EQ(current.size(), 5u) << TextOf("CurrentBlock");
    EXPECT_EQ(current[0], "<b>当前效果</b>");
    EXPECT_THAT(current[1], StartsWith("气血 +"));
    EXPECT_THAT(current[2], StartsWith("防御 +"));
    EXPECT_EQ(current[3], "反击 +4%");
    EXPECT_EQ(current[4], "法抗 +3");
    const auto next = Split(TextOf("NextBlock"), "\n");
    ASSERT_EQ(next.size(), 5u) << TextOf("NextBlock");
    EXPECT_EQ(next[0], "<b>提升后效果</b>");
    EXPECT_FALSE(Contains(TextOf("CurrentBlock") + TextOf("NextBlock"), "    "));
}

// What an action said stays in the result line over the redraws that follow; a reason that no longer holds goes, and
// so does everything when another category is chosen.
TEST_F(GrowthWindow, AnActionsMessageOutlastsTheRedrawsAfterIt) {
    Open("enter \n set spiritStones 0");
    EXPECT_EQ(Window().FindDeep("Apply")->FirstBelow<Text>()->GetText(), "灵石不足");
    const std::string refused = Result();
    EXPECT_TRUE(Contains(refused, "灵石不足")) << refused;
    Play("tap Panel/Apply \n grant stone:1");
    EXPECT_EQ(Result(), refused) << "a refusal stays";

    Play("set spiritStones 100000");
    EXPECT_EQ(Result(), "") << "the reason no longer holds";
    Play("tap Panel/Apply");
    const std::string applied = Result();
    EXPECT_FALSE(applied.empty());
    Play("grant stone:1 \n wait 0.5");
    EXPECT_EQ(Result(), applied) << "a success stays";

    Play("tap Categories/Category1");
    EXPECT_EQ(Result(), "");
}

}  // namespace
