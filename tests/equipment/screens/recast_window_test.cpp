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
    Open(1);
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

}  // namespace
