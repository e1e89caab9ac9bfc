#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui.h"
#include "engine/widgets/text.h"
#include "support/played_game.h"

namespace {

class CodexWindow : public PlayedGame {
protected:
    std::vector<std::string> CardNames() {
        const Node& cards = *driver.Session().GetScene().Root().FindDeep("CardScroll")->FindDeep("Content");
        std::vector<std::string> names;
        for (int i = 0; i < cards.ChildCount(); ++i) {
            if (cards.Child(i).IsActive()) names.push_back(cards.Child(i).FindDeep("Name")->Get<Text>()->GetText());
        }
        return names;
    }
};

TEST_F(CodexWindow, CountsOnlyAcquiredFellowsOfEveryCategoryAndListsTheRarestFirst) {
    // Thirty fellows are in the table; one listed but not acquired does not count.
    Play(R"(enter
            set fellows [{"id":"fellow_chidou","acquired":true},{"id":"fellow_fubei","acquired":false}]
            tap 导航_灵契
            tap 阵容/Tab1
            tap CodexButton
            see 已收录 1 / 30
            see 全部灵契
            tap 灵契录/ContentFrame/Inner/Panel/Category1
            see 当前分类：灵兽
            see 已收录 1 / 30)");
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"烛九", "奔霆", "霜翎", "衔芝", "负碑", "赤豆"}));
    Play("see 通关60次解锁 \n see 引导后解锁 \n see 灵兽·火");
}

// The general kinds are filed, and named on their cards, as 异人.
TEST_F(CodexWindow, FilesTheGeneralKindsUnderTheWanderers) {
    Play(R"(enter
            set fellows [{"id":"fellow_luqingya","acquired":true}]
            tap 导航_灵契
            tap 阵容/Tab1
            tap CodexButton
            tap 灵契录/ContentFrame/Inner/Panel/Category5
            see 当前分类：异人
            see 异人·金)");
    const std::vector<std::string> names = CardNames();
    EXPECT_NE(std::ranges::find(names, "陆青崖"), names.end());
    EXPECT_EQ(std::ranges::find(names, "赤豆"), names.end());
}

// Only the tab shown is marked; a fellow not yet won is greyed; a tap opens the entry under the fellow's name.
TEST_F(CodexWindow, MarksItsTabGreysWhatIsNotWonAndTitlesTheEntryByName) {
    Play(R"(enter
            set fellows [{"id":"fellow_chidou","acquired":true}]
            tap 导航_灵契
            tap 阵容/Tab1
            tap CodexButton
            tap 灵契录/ContentFrame/Inner/Panel/Category1)");
    const Node& codex = *driver.Session().GetScene().Root().FindDeep("灵契录");
    const auto marked = [&](int tab) {
        return codex.FindDeep(fmt::format("Category{}", tab))->Find("Selected")->IsActive();
    };
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));
    const auto tint = [&](int card) {
        return codex.FindDeep("CardScroll")
            ->FindDeep(fmt::format("Card{}", card))
            ->FindDeep("Portrait")
            ->Get<Image>()
            ->GetColor();
    };
    // The beasts run from 烛九, not won, to 赤豆, the one won.
    EXPECT_EQ(tint(0), (Color{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(tint(5), kWhite);
    Play("tap CardScroll/Content/Card5 \n see 【基础属性】");
    EXPECT_EQ(codex.Find("Detail/Card/TitlePlaque")->FirstBelow<Text>()->GetText(), "赤豆");
}

}  // namespace
