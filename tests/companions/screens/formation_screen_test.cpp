#include <fmt/format.h>
#include <gtest/gtest.h>

#include "companions/rules/companion_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "drive/driver.h"
#include "ui/shell/game_screen.h"

namespace {

TEST(FormationScreen, ShowsThePowerThatABondAdds) {
    Driver driver;
    const Outcome deployed = driver.Run(R"(
        enter
        set fellows [{"id":"fellow_xiaoman","acquired":true},{"id":"fellow_shidun","acquired":true}]
        tap 导航_灵契
        tap 阵容/Slot1
        tap SelectorPanel/Inner/Cards/Card0
        tap 阵容/Slot3
        tap SelectorPanel/Inner/Cards/Card0
    )");
    ASSERT_TRUE(deployed) << deployed.message;

    GameConfigs withoutBonds = Game::Configs();
    withoutBonds.FellowFormationBonds.clear();
    const int power = CompanionService::FormationPower(Game::State(), Game::Configs());
    EXPECT_GT(power, CompanionService::FormationPower(Game::State(), withoutBonds));
    const Outcome shown = driver.Run(fmt::format("see 阵容战力  {}", power));
    EXPECT_TRUE(shown) << shown.message;
}

}  // namespace
