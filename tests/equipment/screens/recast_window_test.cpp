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
    EXPECT_THAT(TextOf("Owner"), testing::StartsWith("归属：未穿戴    品质："));
    EXPECT_EQ(TextOf("Attributes"), "基础属性\n攻击 +0    防御 +0\n类型：法宝    品阶：6");
    Play("tap Items/Item1");
    EXPECT_THAT(TextOf("Owner"), testing::StartsWith("归属：主角    品质："));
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
    const auto page = [this] { return Window().FindDeep("Pager")->FindDeep("Page")->FirstBelow<Text>()->GetText(); };
    const auto selected = [this](int cell) {
        return Window().FindDeep("Items")->FindDeep(fmt::format("Item{}", cell))->FindDeep("Selected")->IsActive();
    };
    ASSERT_EQ(page(), "1/2");
    EXPECT_TRUE(selected(0));
    Play("tap Pager/Next");
    EXPECT_EQ(page(), "2/2");
    EXPECT_TRUE(Window().FindDeep("Items")->FindDeep("Item0")->IsActive());
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(Window().FindDeep("Items")->FindDeep("Item1")->IsActive());
    EXPECT_FALSE(Window().FindDeep("Pager")->FindDeep("Next")->Get<Button>()->Interactable());
    Play("tap Pager/Previous");
    EXPECT_EQ(page(), "1/2");
    EXPECT_TRUE(selected(0));
}

}  // namespace
