#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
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

}  // namespace
