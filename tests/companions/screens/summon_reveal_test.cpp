/*
 * Plays scripted sessions through the summoning screen and checks the card reveal that a draw
 * brings up. The scripts set tokens and pity, tap through the screen and fail with a message of
 * their own. Where a script cannot tell, the tests then read nodes of the current scene directly:
 * which card faces and glows are active, how many lines the list of results takes, and the colour
 * of the token line.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/text/text_block.h"
#include "engine/widgets/text.h"

namespace {

// Goes on below a match, so nodes of the same name nested in one another are all found, parents
// first. The node it starts from is not itself tested.
void CollectNamed(const Node& node, std::string_view name, std::vector<const Node*>& found) {
    for (const Node* child : node.Children()) {
        if (child->Name() == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

std::vector<const Node*> Named(const Node& root, std::string_view name) {
    std::vector<const Node*> found;
    CollectNamed(root, name, found);
    return found;
}

TEST(SummonReveal, ASkipTurnsEveryCardAndPutsOutTheLight) {
    // Nine tokens pay for just one draw of ten. The tap comes 0.3 seconds into the reveal.
    Driver driver;
    // The high pity falls due, so that one card is rare.
    const Outcome skipped = driver.Run(R"(
        enter
        set summonFlipEnabled true
        set fateTokens 9
        set recruitPity 29
        tap 导航_灵契
        tap 阵容/Tab1
        tap RecruitPage/Ten
        wait 0.3
        tap 十方契缘
        see 收下契缘
    )");
    ASSERT_TRUE(skipped) << skipped.message;

    const Node& reveal = *Scene::Current().Root().FindDeep("契缘翻牌演出");
    EXPECT_EQ(Named(reveal, "Front").size(), 10);
    for (const Node* front : Named(reveal, "Front")) EXPECT_TRUE(front->IsActive());
    for (const Node* back : Named(reveal, "Back")) EXPECT_FALSE(back->IsActive());
    const auto glows = Named(reveal, "Glow");
    // Without a glow the loop below would pass with nothing checked.
    ASSERT_FALSE(glows.empty());
    for (const Node* glow : glows) EXPECT_FALSE(glow->IsActive());
}

// A single card waits out its suspense before it turns, and the buttons follow once the card has settled.
TEST(SummonReveal, ASingleCardOffersItsButtonsOnlyAfterItsSuspense) {
    // The two waits bracket the moment: no button at 0.78 seconds, but one by 0.78 + 0.3 = 1.08.
    Driver driver;
    const Outcome drawn = driver.Run(R"(
        enter
        set summonFlipEnabled true
        set fateTokens 5
        tap 导航_灵契
        tap 阵容/Tab1
        tap RecruitPage/Single
        see 天缘将至
        wait 0.78
        not 收下契缘
        wait 0.3
        see 收下契缘
    )");
    EXPECT_TRUE(drawn) << drawn.message;
}

TEST(SummonReveal, TheTenDrawsListAllTheirNamesWithoutScrolling) {
    Driver driver;
    // Late in the game these draws bring fellows of long names and many souls, which take four lines.
    const Outcome drawn = driver.Run(R"(
        enter
        set summonFlipEnabled true
        tap 导航_灵契
        tap 阵容/Tab1
        tap RecruitPage/Single
        wait 2
        tap 收下契缘
        wait 1.5
        set mainStageClears 120
        set realmIndex 8
        grant token:1000
        tap RecruitPage/Ten
        wait 2
        tap 收下契缘
        wait 1.5
    )");
    ASSERT_TRUE(drawn) << drawn.message;

    const Node& results = *Scene::Current().Root().FindDeep("ResultScroll");
    const Node& viewport = *results.FindDeep("Viewport");
    const Text& list = *results.FindDeep("Text")->Get<Text>();
    // Exactly four lines shows that the draw did bring the long list; a shorter one would fit the
    // viewport and prove nothing.
    EXPECT_EQ(list.Block().lines.size(), 4);
    EXPECT_LE(list.Block().extent.y, viewport.Height());
}

// The line over the cards counts the tokens left against another draw of the same size, in red once they fall short.
TEST(SummonReveal, TheTokenLineAndTheButtonToDrawAgainTellWhatAnotherDrawCosts) {
    Driver driver;
    // Looked up afresh at each call, so no node is held across a script that may replace it.
    const auto tokens = [] {
        return Scene::Current().Root().FindDeep("契缘翻牌演出")->Find("Tokens")->FirstBelow<Text>();
    };
    constexpr Color kEnough{0.85f, 0.78f, 0.52f};
    constexpr Color kShort{0.82f, 0.28f, 0.18f};
    // 18 tokens less 9 leave 9, just enough for another ten. Drawing again leaves 0, which is
    // short. Later 2 less 1 leave 1, enough for another single draw.
    const Outcome ten = driver.Run(R"(
        enter
        set summonFlipEnabled true
        set fateTokens 18
        tap 导航_灵契
        tap 阵容/Tab1
        tap RecruitPage/Ten
        see 契缘符 9   十连消耗 9
        tap 十方契缘
        see 契缘十次 (9)
    )");
    ASSERT_TRUE(ten) << ten.message;
    EXPECT_EQ(tokens()->GetColor(), kEnough);

    const Outcome again = driver.Run("tap SummonAgain \n see 契缘符 0   十连消耗 9");
    ASSERT_TRUE(again) << again.message;
    EXPECT_EQ(tokens()->GetColor(), kShort);

    const Outcome single = driver.Run(R"(
        tap 十方契缘
        tap 收下契缘
        set fateTokens 2
        tap RecruitPage/Single
        see 天缘将至
        see 契缘符 1   单抽消耗 1
        tap 天缘将至
        see 契缘一次 (1)
    )");
    ASSERT_TRUE(single) << single.message;
    EXPECT_EQ(tokens()->GetColor(), kEnough);
}

}  // namespace
