#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "equipment/screens/naji_module.h"
#include "support/played_game.h"

namespace {

/// The player wears the sword and the robe of a new game; an axe and two pills lie beside them.
class StorageRing : public PlayedGame {
protected:
    StorageRing() {
        Play(R"(enter
                set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"armor_cloth","instanceId":"gear_2","amount":1},{"id":"eq_stone_axe","instanceId":"gear_3","amount":1},{"id":"pill_gather_qi","amount":2}]
                set herbs 0
                tap 全局顶栏/Naji)");
    }

    const Node& Ring() { return The<NajiModule>().GetNode(); }
    const Button& Control(std::string_view name) { return *Ring().FindDeep(name)->Get<Button>(); }
    std::string Label(std::string_view name) { return Control(name).Label()->GetText(); }
    std::string Shown(std::string_view name) { return Ring().FindDeep(name)->FirstBelow<Text>()->GetText(); }
    std::string Count(int cell) {
        return Ring()
            .Find(fmt::format("Store/Shelves/Grid/Slot{}", cell))
            ->FindDeep("Count")
            ->FirstBelow<Text>()
            ->GetText();
    }
};

// Pieces, pill stacks and the six materials are counted apart; each cell shows its amount, a piece and an empty
// material alike.
TEST_F(StorageRing, CountsWhatItHoldsAndShowsEachAmount) {
    Play("see 纳戒格位  10/60   ·   独立装备 3   丹药 2");
    EXPECT_EQ(Count(0), "×1");
    EXPECT_EQ(Count(3), "×2");
    EXPECT_EQ(Count(4), "×0");
    EXPECT_EQ(Shown("SelectedName"), "请选择物品");
    EXPECT_EQ(Label("Use"), "不可使用");
    EXPECT_FALSE(Control("Use").Interactable());

    Play("tap Grid/Slot0");
    EXPECT_EQ(Shown("SelectedName"), "桃木剑 · 主角已装备");
    EXPECT_EQ(Label("Use"), "卸下");
    Play("tap Grid/Slot4");
    EXPECT_EQ(Label("Use"), "材料说明");
    EXPECT_FALSE(Control("Use").Interactable());
}

// A locked piece cannot be dismantled; an unlocked one is armed by a first tap, which names the yield.
TEST_F(StorageRing, ALockedPieceIsSparedAndAnUnlockedOneArmedByTheFirstTap) {
    Play("tap Grid/Slot2 \n tap Detail/Lock");
    EXPECT_EQ(Label("Use"), "已锁定");
    EXPECT_FALSE(Control("Use").Interactable());
    EXPECT_EQ(Label("Lock"), "解锁装备");
    Play("tap Detail/Lock");
    EXPECT_EQ(Label("Lock"), "锁定装备");
    EXPECT_EQ(Label("Use"), "分解装备");
    Play("tap Stand/Use");
    EXPECT_EQ(Label("Use"), "确认分解");
    // The axe cost 6 ore to forge and returns a third of that.
    Play("waitfor 请在5秒内再次点击确认分解，可获得玄铁 2、灵石");
}

// Batch dismantling names its filter: a kind, or every kind, and the best quality it takes.
TEST_F(StorageRing, TheBatchButtonsNameTheirFilter) {
    EXPECT_EQ(Label("BatchType"), "类型：全部装备");
    EXPECT_EQ(Label("BatchQuality"), "品质：凡品及以下");
    Play("tap BatchType \n tap BatchQuality");
    EXPECT_EQ(Label("BatchType"), "类型：灵兵");
    EXPECT_EQ(Label("BatchQuality"), "品质：精良及以下");
    // No artifact lies in the ring.
    Play("tap BatchType \n tap BatchType");
    EXPECT_EQ(Label("BatchType"), "类型：法宝");
    EXPECT_EQ(Label("BatchRecycle"), "批量分解 0 件");
    EXPECT_FALSE(Control("BatchRecycle").Interactable());
}

}  // namespace
