#include <gmock/gmock.h>

#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "engine/ui.h"
#include "growth/rules/cultivation_growth_service.h"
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

// Each category is titled by its name, offers its own action, and says what the step costs and, when it cannot be
// taken, why; the power line sets the figures before and after apart.
TEST_F(GrowthWindow, EachCategoryIsTitledPricedAndCompared) {
    Open("enter \n set spiritStones 100000 \n set cultivation 100000000");
    const struct {
        int index;
        const char* title;
        const char* action;
    } cases[] = {{0, "灵根修行", "淬炼灵根"},
                 {1, "肉身修行", "锻体筑基"},
                 {2, "经脉修行", "贯通经脉"},
                 {3, "神魂修行", "蕴养神识"},
                 {4, "道心修行", "红尘炼心"}};
    for (const auto& [index, title, action] : cases) {
        Play(fmt::format("tap Categories/Category{}", index));
        EXPECT_EQ(Window().FindDeep("Stage")->FindDeep("Title")->FirstBelow<Text>()->GetText(), title);
        for (int other = 0; other < 6; ++other) {
            const Node* marker = Window().FindDeep(fmt::format("Category{}", other))->FindDeep("Selected");
            EXPECT_EQ(marker && marker->IsActive(), other == index) << title << " " << other;
        }
        const auto preview =
            CultivationGrowthService::Preview(Game::State(), Game::Configs(), CultivationGrowthService::Types[index]);
        // A step that is blocked, as the body at the first realm's cap, says why under its price.
        if (preview.canApply) {
            EXPECT_EQ(TextOf("Apply"), action) << title;
            EXPECT_EQ(TextOf("Cost"), "本次消耗\n" + preview.cost);
        } else {
            EXPECT_EQ(TextOf("Cost"), "本次消耗\n" + preview.cost + "\n" + preview.blockedReason);
        }
        EXPECT_EQ(TextOf("Power"), fmt::format("主角战力    {}  →  {}", preview.beforePower, preview.afterPower));
    }
    Play("set spiritStones 0 \n tap Categories/Category0");
    const auto refused =
        CultivationGrowthService::Preview(Game::State(), Game::Configs(), CultivationGrowthService::Types[0]);
    EXPECT_TRUE(Contains(refused.blockedReason, "灵石不足")) << refused.blockedReason;
    EXPECT_EQ(TextOf("Cost"), "本次消耗\n" + refused.cost + "\n" + refused.blockedReason);
    EXPECT_EQ(TextOf("Apply"), "灵石不足");
}

// A dot marks each category whose step can be taken now, and the apply button while the chosen one can.
TEST_F(GrowthWindow, DotsMarkTheStepsThatCanBeTakenNow) {
    const auto lit = [this](std::string_view name) {
        const Node* dot = Window().FindDeep(name)->FindDeep("RedDot");
        return dot && dot->IsActive();
    };
    Open("enter \n set spiritStones 0 \n set cultivation 0");
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(lit(fmt::format("Category{}", i))) << i;
    EXPECT_FALSE(lit("Apply"));
    Play("set spiritStones 100000 \n set cultivation 100000000");
    EXPECT_TRUE(lit("Category0"));
    EXPECT_TRUE(lit("Apply"));
}

}  // namespace
