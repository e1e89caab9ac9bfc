#include <gmock/gmock.h>

#include "core/root/game_bootstrap.h"
#include "engine/ui.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/screens/equipment_recast_window.h"
#include "support/played_game.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class RecastWindow : public PlayedGame {
protected:
    void Open(int rarity) {
        Play(fmt::format(R"(enter
                            set equipmentRolls [{{"instanceId":"gear_1","itemId":"eq_wood_sword","affix1":"sharp","affix2":"dodge","rarity":{}}}]
                            tap 洞府
                            tap 洞府/Tab2
                            tap ForgeRoom/Detail/Inner/Recast
                            wait 0.3)",
                         rarity));
    }

    Node& Window() { return The<EquipmentRecastWindow>().GetNode(); }
    std::string Affixes() { return Window().FindDeep("Affixes")->FirstBelow<Text>()->GetText(); }
    bool RecastPressable() { return Window().FindDeep("Payment")->FindDeep("Recast")->Get<Button>()->Interactable(); }
    std::string TextOf(std::string_view name) { return Window().FindDeep(name)->FirstBelow<Text>()->GetText(); }
    std::string Page() { return Window().FindDeep("Pager")->FindDeep("Page")->FirstBelow<Text>()->GetText(); }
};

// Five recasts raise the rarity up to the fourth, 绝品; from there no recast counts toward another, and the count
// is no longer shown.
TEST_F(RecastWindow, TheRecastCountShowsOnlyBelowTheTopRarity) {
    Open(3);
    EXPECT_THAT(Affixes(), HasSubstr("\n重铸进度：0/5（满5次升稀有度）"));
    Play("set equipmentRolls.0.rarity 4");
    EXPECT_THAT(Affixes(), Not(HasSubstr("重铸进度")));
    EXPECT_THAT(Affixes(), testing::StartsWith("<b>当前器纹</b>\n"));
}

// The recast opens with exactly its price in stones and ore, and not with one short of either.
TEST_F(RecastWindow, RecastOpensWithExactlyItsPrice) {
    Open(3);  // the sword, first in the list
    const int stones = EquipmentBuildService::RecastStoneCost(Game::State(), "gear_1");
    const int ore = EquipmentBuildService::RecastOreCost(Game::State(), "gear_1");
    ASSERT_GT(ore, 0);
    Play(fmt::format("set spiritStones {}\nset ore {}", stones, ore));
    EXPECT_TRUE(RecastPressable());
    EXPECT_EQ(TextOf("CostTitle"), "本次消耗");
    // The sword's tier is the lowest; its third rarity makes it 珍稀.
    EXPECT_EQ(TextOf("Owner"), "归属：主角    品质：珍稀");
    Play(fmt::format("set ore {}", ore - 1));
    EXPECT_FALSE(RecastPressable());
    Play(fmt::format("set ore {}\nset spiritStones {}", ore, stones - 1));
    EXPECT_FALSE(RecastPressable());
}

// The header names who wears the piece and its quality, and its base figures with its kind: 护具 for armour, 法宝
// for an artifact, 灵兵 for the rest.
TEST_F(RecastWindow, TheHeaderNamesTheWearerAndTheKind) {
    Play(R"(enter
            set inventory [{"id":"armor_cloth","instanceId":"gear_2","amount":1},{"id":"artifact_pagoda","instanceId":"gear_23","amount":1}]
            set equippedArmorInstanceId "gear_2"
            set equippedArmor "armor_cloth"
            set equipmentRolls [{"instanceId":"gear_23","itemId":"artifact_pagoda","affix1":"sharp","affix2":"dodge","rarity":1},{"instanceId":"gear_2","itemId":"armor_cloth","affix1":"sharp","affix2":"dodge","rarity":1}]
            tap 洞府
            tap 洞府/Tab2
            tap ForgeRoom/Detail/Inner/Recast
            wait 0.3)");
    EXPECT_EQ(TextOf("Owner"), "归属：未穿戴    品质：天成");
    EXPECT_EQ(TextOf("Attributes"), "基础属性\n攻击 +0    防御 +0\n类型：法宝    品阶：6");
    Play("tap Items/Item1");
    EXPECT_EQ(TextOf("Owner"), "归属：主角    品质：凡品");
    EXPECT_EQ(TextOf("Attributes"), "基础属性\n攻击 +0    防御 +3\n类型：护具    品阶：1");
}

// The lock that is set is marked, and a tap on another moves the mark and keeps that affix at the next recast.
TEST_F(RecastWindow, TheLockThatIsSetIsMarked) {
    Open(3);  // first in the list, above the plain armour
    const auto marked = [this] {
        std::vector<bool> shown;
        for (const char* lock : {"NoLock", "FirstLock", "SecondLock"})
            shown.push_back(Window().FindDeep("Locks")->FindDeep(lock)->FindDeep("Selected")->IsActive());
        return shown;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    Play("tap Locks/SecondLock \n expect equipmentRolls.0.lockedAffix 1");
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
    Play("set equipmentRolls.0.lockedAffix 0");
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
}

// Four pieces to a page: the next page selects its first piece, and the pager stops at either end.
TEST_F(RecastWindow, TheNextPageSelectsItsFirstPiece) {
    std::string inventory;
    for (int i = 0; i < 5; ++i)
        inventory += fmt::format(R"({}{{"id":"armor_cloth","instanceId":"gear_{}","amount":1}})", i ? "," : "", 40 + i);
    Play(fmt::format(R"(enter
                        set inventory [{}]
                        tap 洞府
                        tap 洞府/Tab2
                        tap ForgeRoom/Detail/Inner/Recast
                        wait 0.3)",
                     inventory));
    const auto selected = [this](int cell) {
        return Window().FindDeep("Items")->FindDeep(fmt::format("Item{}", cell))->FindDeep("Selected")->IsActive();
    };
    ASSERT_EQ(Page(), "1/2");
    EXPECT_TRUE(selected(0));
    Play("tap Pager/Next");
    EXPECT_EQ(Page(), "2/2");
    EXPECT_TRUE(Window().FindDeep("Items")->FindDeep("Item0")->IsActive());
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(Window().FindDeep("Items")->FindDeep("Item1")->IsActive());
    EXPECT_FALSE(Window().FindDeep("Pager")->FindDeep("Next")->Get<Button>()->Interactable());
    Play("tap Pager/Previous");
    EXPECT_EQ(Page(), "1/2");
    EXPECT_TRUE(selected(0));
}

// Pieces of one quality are listed by type and then by name, below the better ones; a tap on a cell of a later page
// selects the piece of that page.
TEST_F(RecastWindow, PiecesOfOneQualityGoByTypeThenNameAndACellSelectsOnItsOwnPage) {
    std::string rolls;
    for (const auto& [id, item] : {std::pair{"gear_1", "eq_wood_sword"}, std::pair{"gear_2", "armor_cloth"},
                                   std::pair{"gear_3", "eq_stone_axe"}, std::pair{"gear_4", "eq_iron_sabre"},
                                   std::pair{"gear_5", "armor_stone_vest"}, std::pair{"gear_6", "eq_wood_sword"}}) {
        rolls += fmt::format(R"({}{{"instanceId":"{}","itemId":"{}","affix1":"sharp","affix2":"dodge","rarity":1}})",
                             rolls.empty() ? "" : ",", id, item);
    }
    Play(fmt::format(R"(enter
                        set inventory [{{"id":"eq_wood_sword","instanceId":"gear_1","amount":1}},{{"id":"armor_cloth","instanceId":"gear_2","amount":1}},{{"id":"eq_stone_axe","instanceId":"gear_3","amount":1}},{{"id":"eq_iron_sabre","instanceId":"gear_4","amount":1}},{{"id":"armor_stone_vest","instanceId":"gear_5","amount":1}},{{"id":"eq_wood_sword","instanceId":"gear_6","amount":1}}]
                        set equipmentRolls [{}]
                        tap 洞府
                        tap 洞府/Tab2
                        tap ForgeRoom/Detail/Inner/Recast
                        wait 0.3)",
                     rolls));
    const auto cells = [this] {
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i) {
            const Node& cell = *Window().FindDeep("Items")->FindDeep(fmt::format("Item{}", i));
            if (cell.IsActive()) names.push_back(cell.Find("Name")->Get<Text>()->GetText());
        }
        return names;
    };
    EXPECT_EQ(cells(), (std::vector<std::string>{"雁翎刀", "粗布短褐", "青石护心甲", "桃木剑"}));
    Play("tap Pager/Next");
    EXPECT_EQ(cells(), (std::vector<std::string>{"桃木剑", "青石斧"}));
    Play("tap Items/Item1");
    EXPECT_EQ(Page(), "2/2");
    EXPECT_EQ(Window().FindDeep("Header")->FindDeep("Name")->FirstBelow<Text>()->GetText(), "青石斧");
}

// A window whose last piece is gone says so and offers nothing.
TEST_F(RecastWindow, WithoutPiecesNothingCanBeRecastOrLocked) {
    Open(3);
    Play(R"(set inventory [{"id":"pill_gather_qi","amount":1}]
            set equippedWeaponInstanceId ""
            set equippedArmorInstanceId ""
            see 纳戒中还没有装备
            see 暂无可重铸法器
            see 请先在炼器室打造装备
            see 重铸规则\n不锁定时，两条器纹都会改变；锁定一条后，仅重铸另一条。每完成5次重铸，装备稀有度提升1级，最高为绝品。)");
    EXPECT_EQ(Page(), "1/1");
    EXPECT_FALSE(RecastPressable());
    for (const char* control : {"NoLock", "FirstLock", "SecondLock", "Previous", "Next"})
        EXPECT_FALSE(Window().FindDeep(control)->Get<Button>()->Interactable()) << control;
}

}  // namespace
