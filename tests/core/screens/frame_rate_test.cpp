/*
 * Plays the same 620 seconds at 60 and then at 10 frames a second and checks that breathing cycles
 * and stamina grow by the same rule at both rates. The expected gain is worked out from the
 * countdowns before the frames run, then compared with the change in game state.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/ticks.h"
#include "core/root/game_bootstrap.h"
#include "growth/rules/cultivation_economy.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

/// The window left behind others draws ten frames a second; the game's clocks must not notice.
class FrameRate : public PlayedGame {
protected:
    FrameRate() {
        Play("enter \n tap 导航_修炼");
        Game::Change([](GameState& state) { state.stamina = 0; });
        driver.Session().RunFrames(1);
    }

    struct Paid {
        int cycles = 0;
        int stamina = 0;
        bool operator==(const Paid&) const = default;
    };

    /// What the countdowns say that `seconds` will pay.
    static Paid Due(int seconds) {
        // The first payment falls after `remaining`, later ones every `interval`: 12 seconds with
        // 3 left of 5 give 1 + floor(9 / 5) = 2. Flooring before the cast matters when `remaining`
        // is longer: -0.4 becomes -1, so nothing is due.
        const auto due = [seconds](float remaining, int interval) {
            return 1 + static_cast<int>(std::floor((static_cast<float>(seconds) - remaining) / interval));
        };
        const GameBootstrap& root = Game::Root();
        return {due(root.CultivationSecondsRemaining(), 5),
                due(root.StaminaSecondsRemaining(), CultivationEconomy::StaminaRecoverySeconds(Game::State()))};
    }

    /// What `seconds` at `framesPerSecond` pay.
    Paid Run(int seconds, int framesPerSecond) {
        const GameState& state = Game::State();
        const Paid before{state.breathingCycles, state.stamina};
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            Machine().Advance(kTicksPerSecond / framesPerSecond);
            driver.Session().GetScene().RunFrame(1.0 / framesPerSecond);
        }
        return {Game::State().breathingCycles - before.cycles, Game::State().stamina - before.stamina};
    }
};

TEST_F(FrameRate, TenFramesASecondPayWhatTheClocksSay) {
    for (const int framesPerSecond : {60, 10}) {
        constexpr int kSeconds = 620;
        // Read anew each pass, before Run moves the countdowns.
        const Paid due = Due(kSeconds);
        // Keeps the comparison from passing on zero stamina.
        EXPECT_GE(due.stamina, 1);
        EXPECT_EQ(Run(kSeconds, framesPerSecond), due) << framesPerSecond;
    }
}

}  // namespace
