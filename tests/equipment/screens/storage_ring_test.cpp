#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "equipment/screens/naji_module.h"
#include "support/played_game.h"
#include "ui/kit/item_display.h"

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
    EXPECT_FALSE(Ring().FindDeep("Lock")->IsShown()) << "only a piece can be locked";
    Play("tap Grid/Slot3");
    EXPECT_FALSE(Ring().FindDeep("Lock")->IsShown());
}

// A locked piece cannot be dismantled; an unlocked one is armed by a first tap, which names the yield.
TEST_F(StorageRing, ALockedPieceIsSparedAndAnUnlockedOneArmedByTheFirstTap) {
    Play("tap Grid/Slot2 \n tap Detail/Lock");
    EXPECT_EQ(Label("Use"), "已锁定");
    EXPECT_FALSE(Control("Use").Interactable());
    EXPECT_EQ(Label("Lock"), "解锁装备");
    EXPECT_TRUE(Shown("纳戒详情滚动区").ends_with("\n\n【分解预览】\n装备已锁定，不可分解。"));
    Play("tap Detail/Lock");
    EXPECT_EQ(Label("Lock"), "锁定装备");
    EXPECT_EQ(Label("Use"), "分解装备");
    EXPECT_TRUE(Shown("纳戒详情滚动区").ends_with("\n\n【分解预览】\n返还玄铁 2、灵石 25"));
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

// A worn piece can always be taken off, locked or not.
TEST_F(StorageRing, AWornPieceIsTakenOffEvenWhenLocked) {
    Play("tap Grid/Slot0 \n tap Detail/Lock");
    EXPECT_EQ(Label("Lock"), "解锁装备");
    EXPECT_EQ(Label("Use"), "卸下");
    EXPECT_TRUE(Control("Use").Interactable());
    Play("tap Stand/Use \n expect equippedWeaponInstanceId \"\"");
}

// A second tap within the five seconds dismantles the piece and leaves nothing selected.
TEST_F(StorageRing, ASecondTapWithinFiveSecondsDismantles) {
    Play("tap Grid/Slot2 \n tap Stand/Use \n wait 4.5 \n tap Stand/Use \n see 独立装备 2");
    EXPECT_EQ(Shown("SelectedName"), "请选择物品");
}

// The first tap arms the dismantling; a second tap on the same cell keeps it armed, and locking the piece in
// between takes it back.
TEST_F(StorageRing, OnlyLockingOrAnotherPieceTakesBackTheFirstTap) {
    Play("tap Grid/Slot2 \n tap Stand/Use \n tap Grid/Slot2");
    EXPECT_EQ(Label("Use"), "确认分解");
    Play("tap Detail/Lock \n tap Detail/Lock");
    EXPECT_EQ(Label("Use"), "分解装备");
}

// The quality filter runs from 凡品 to 仙品 and back; the first batch tap names what a second one would pay.
TEST_F(StorageRing, TheBatchQualityGoesRoundAndTheFirstTapNamesTheYield) {
    std::vector<std::string> qualities;
    for (int i = 0; i < 5; ++i) {
        Play("tap BatchQuality");
        qualities.push_back(Label("BatchQuality"));
    }
    EXPECT_EQ(qualities, (std::vector<std::string>{"品质：精良及以下", "品质：珍稀及以下", "品质：天成及以下",
                                                   "品质：仙品及以下", "品质：凡品及以下"}));
    // Only the axe lies unworn; it cost 6 ore and is of the first tier and rarity.
    Play("tap BatchRecycle \n waitfor 将分解 1 件未锁定且未穿戴装备，返还玄铁 2、灵石 25。请在5秒内再次确认");
    EXPECT_EQ(Label("BatchRecycle"), "确认分解 1 件");
    Play("tap BatchType");
    EXPECT_EQ(Label("BatchRecycle"), "批量分解 1 件") << "another filter takes a first tap again";
    Play("tap BatchRecycle \n tap BatchRecycle \n see 独立装备 2");
    EXPECT_EQ(Label("BatchRecycle"), "批量分解 0 件");
}

// A pill that cannot be taken says why on its greyed button, and is offered again once it can.
TEST_F(StorageRing, APillThatCannotBeTakenSaysWhy) {
    Play(R"(set inventory [{"id":"pill_stamina","amount":1},{"id":"pill_beast","amount":2}]
            tap Grid/Slot0
            see 回元露)");
    EXPECT_EQ(Label("Use"), "真元已满");
    EXPECT_FALSE(Control("Use").Interactable());
    EXPECT_TRUE(Shown("纳戒详情滚动区").ends_with("\n服用成功后消耗一枚。\n\n当前持有：1"));
    Play("set stamina 0");
    EXPECT_EQ(Label("Use"), "服用丹药");
    EXPECT_TRUE(Control("Use").Interactable());
    // A beast's pill is fed from the beast's own page.
    Play("tap Grid/Slot1");
    EXPECT_EQ(Label("Use"), "前往灵兽详情喂养");
    EXPECT_FALSE(Control("Use").Interactable());
    EXPECT_TRUE(Shown("纳戒详情滚动区").ends_with("\n请在灵兽详情中选择目标喂养。\n\n当前持有：2"));
}

// A piece is as good as its tier or its roll: the axe rolled 珍稀 is named in that quality's colour.
TEST_F(StorageRing, APieceIsColouredForItsRolledQuality) {
    Play(
        R"(set equipmentRolls [{"instanceId":"gear_3","itemId":"eq_stone_axe","affix1":"sharp","affix2":"dodge","rarity":3}]
            tap Grid/Slot2)");
    EXPECT_EQ(Ring().FindDeep("SelectedName")->FirstBelow<Text>()->GetColor(), QualityColor(3));
}

// A tab pages through its own entries from the first page, while the capacity still counts them all.
TEST_F(StorageRing, ATabPagesThroughItsOwnEntriesFromTheFirst) {
    std::string ring;
    for (int i = 1; i <= 14; ++i)
        ring += fmt::format(R"({{"id":"eq_wood_sword","instanceId":"gear_{}","amount":1}},)", i);
    Play(fmt::format(R"(set inventory [{}{{"id":"pill_gather_qi","amount":2}}]
                        see 纳戒格位  21/60
                        see 1/2
                        tap Pager/Next
                        see 2/2
                        tap Store/Category1
                        see 1/2
                        tap Store/Category3
                        see 1/1
                        see 纳戒格位  21/60)",
                     ring));
}

}  // namespace
