#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "engine/ui.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

class TopBar : public PlayedGame {
protected:
    void SetUp() override { Play("enter"); }

    std::string Shown(std::string_view path) {
        return driver.Session().GetScene().Root().Find<Text>("主界面/全局顶栏/" + std::string(path))->PlainText();
    }
};

TEST_F(TopBar, ShowsTheNameTheRealmAndTheThreeResources) {
    struct Case {
        std::string_view script;
        std::string_view path;
        std::string_view shown;
    };
    const Case cases[] = {
        {"set spiritStones 1234567", "Stones/Value", "123.46万"},
        {"set spiritStones 9999", "Stones/Value", "9999"},
        {"set fateTokens 123456", "Tokens/Value", "123456"},
        {"set maxStamina 30 \n set stamina 7", "Stamina/Value", "7/30"},
        {"set realmIndex 4 \n set realmStage 11", "Identity/Realm", "元婴·中期 · 2重"},
        {"set realmIndex 1 \n set realmStage 2", "Identity/Realm", "炼气·后期"},
        // A player without a name still has the realm on its own line.
        {"set playerName \"\"", "Identity/Name", ""},
        {"set playerName \"\"", "Identity/Realm", "炼气·后期"},
    };
    for (const auto& [script, path, shown] : cases) {
        Play(script);
        EXPECT_EQ(Shown(path), shown) << script;
    }
}

TEST_F(TopBar, CountsDownToTheNextStaminaPointUntilItIsFull) {
    // A new player's stamina comes back a point every ten minutes.
    Play("set stamina 24 \n set maxStamina 24 \n wait 0.3");
    EXPECT_EQ(Shown("Stamina/RecoveryCountdown"), "真元已满");
    // Before the clock has counted any of the interval, the whole of it is shown rather than nothing left.
    Game::Change([](GameState& state) { state.stamina = 23; });
    EXPECT_EQ(Shown("Stamina/RecoveryCountdown"), "下次恢复 10:00");
    Play("wait 475.5");
    EXPECT_EQ(Shown("Stamina/RecoveryCountdown"), "下次恢复 02:05");
    Play("set stamina 24 \n wait 0.3");
    EXPECT_EQ(Shown("Stamina/RecoveryCountdown"), "真元已满");
}

}  // namespace
