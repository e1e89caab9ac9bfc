#include <gtest/gtest.h>

#include "engine/text/text_block.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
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

// Cultivation keeps gathering past what the last stages need, so the cost line must hold long figures on both sides.
TEST_F(CultivationPanel, TheBreakthroughCostIsShownWholeHoweverLongItsFigures) {
    for (const char* cultivation : {"61", "2925000", "123456789012"}) {
        SCOPED_TRACE(cultivation);
        Play(fmt::format("set realmIndex 7 \n set realmStage 38 \n set cultivation {} \n wait 0.1 \n audit",
                         cultivation));
        const Text& cost = *The<CultivationModule>().GetNode().FindDeep("Cost")->Get<Text>();
        EXPECT_TRUE(cost.PlainText().starts_with("突破消耗")) << cost.PlainText();
        EXPECT_EQ(cost.Block().droppedLines, 0);
    }
}

}  // namespace
