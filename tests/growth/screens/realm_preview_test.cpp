/*
 * Plays through to the realm preview window, compares its list with the eight realm names in
 * order, then leaves it scrolled down and opens it again to see where it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "growth/screens/realm_preview_window.h"
#include "support/played_game.h"

namespace {

class RealmPreview : public PlayedGame {
protected:
    ScrollView& List() { return *The<RealmPreviewWindow>().GetNode().FirstBelow<ScrollView>(); }
};

TEST_F(RealmPreview, ListsEveryRealmInTableOrderAndOpensAtTheTop) {
    Play("enter \n tap 导航_修炼 \n tap RealmPreviewEntry \n wait 0.3");
    Play("see 突破修为 60 · 气血 +30 攻击 +3 防御 +1 \n see 突破修为 4万 · 气血 +170 攻击 +15 防御 +7");
    Play("see 劈柴挑水，熬筋炼骨。仙路的第一步，闻着是汗味和柴烟。");
    std::vector<std::string> names;
    const Node& content = List().Content();
    for (int i = 0; i < content.ChildCount(); ++i) {
        names.push_back(content.Child(i).FindDeep("Name")->FirstBelow<Text>()->GetText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"淬体", "炼气", "筑基", "金丹", "元婴", "化神", "炼虚", "合道"}));

    // Scrolling away first gives the last check its force: a list that kept its old place would
    // not report y as 1, the top.
    List().ScrollToBottom();
    Play("tap 境界预览/Card/Close \n tap RealmPreviewEntry \n wait 0.3");
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 1);
}

}  // namespace
