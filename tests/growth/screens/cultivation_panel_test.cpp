#include <gtest/gtest.h>

#include "engine/widgets/slider.h"
#include "growth/screens/cultivation_module.h"
#include "support/played_game.h"

namespace {

class CultivationPanel : public PlayedGame {
protected:
    void SetUp() override { Play("enter \n tap 导航_修炼"); }

    float Filled() { return The<CultivationModule>().GetNode().Find<Slider>("ProgressCard/Progress")->Value(); }
};

// The first stage needs 60: the bar is the share gathered, and stays full beyond the need.
TEST_F(CultivationPanel, TheBarFillsTowardTheBreakthrough) {
    const std::pair<int, float> cases[] = {{0, 0}, {45, 0.75f}, {60, 1}, {90, 1}};
    for (const auto& [cultivation, share] : cases) {
        Play("set cultivation " + std::to_string(cultivation));
        EXPECT_FLOAT_EQ(Filled(), share) << cultivation;
    }
}

}  // namespace
