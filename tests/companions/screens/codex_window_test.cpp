#include <gtest/gtest.h>

#include "support/played_game.h"

namespace {

class CodexWindow : public PlayedGame {};

TEST_F(CodexWindow, CountsOnlyAcquiredFellowsOfEveryCategory) {
    // Thirty fellows are in the table; one listed but not acquired does not count.
    Play(R"(enter
            set fellows [{"id":"fellow_chidou","acquired":true},{"id":"fellow_shidun","acquired":false}]
            tap 导航_灵契
            tap 阵容/Tab1
            tap CodexButton
            see 已收录 1 / 30
            see 全部灵契
            tap 灵契录/ContentFrame/Inner/Panel/Category2
            see 当前分类：器灵
            see 已收录 1 / 30)");
}

}  // namespace
