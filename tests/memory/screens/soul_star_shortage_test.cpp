#include <gtest/gtest.h>

#include "base/lists.h"
#include "companions/screens/soul_star_refine_window.h"
#include "core/root/game_bootstrap.h"
#include "core/save/save_service.h"
#include "core/state/game_state.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "memory/failing_allocations.h"
#include "support/save_notices.h"
#include "support/screen_reading.h"
#include "support/soul_star_refinement.h"
#include "ui/shell/game_screen.h"

namespace {

const FellowState& Fellow() { return *Game::State().FindFellow("fellow_luqingya"); }

TEST(SoulStarShortage, ARollThatMemoryRunsOutForIsNeverShownBeforeItIsSavedOrItsFailureTold) {
    // A roll that a killed game could undo might be drawn again and again, whatever memory ran out for on its tap.
    Driver driver;
    const Outcome ready = driver.Run(kToTheRefinement);
    ASSERT_TRUE(ready) << ready.message;
    SaveService& saves = Game::Root().Saves();
    const ScreenReading window(*Scene::Current().Root().FindDeep("命星洗炼窗口"));
    const auto onDisk = [&] {
        const auto next = SaveService(driver.Session().GetHost().DataFolder()).Peek().value();
        return Entries(next.FindFellow("fellow_luqingya")->pendingSoulStarEffects);
    };
    // Back to a fellow with nothing pending, on disk too, and the cost confirmed: the next tap rolls.
    const auto confirmed = [&] {
        Game::Root().Change([](GameState& state) {
            FellowState& fellow = *state.FindFellow("fellow_luqingya");
            fellow.pendingSoulStarEffects.clear();
            fellow.pendingSoulStarEffectCount = 0;
            fellow.shards = 500;
        });
        ASSERT_TRUE(Game::Root().SaveNow());
        TakeNotices(saves);
        auto& refinement = *Scene::Current().First<SoulStarRefineWindow>();
        refinement.Open("fellow_luqingya");
        refinement.Refresh();
        driver.Session().RunFrames(1);
        ASSERT_EQ(window.LabelOf("Refine"), "开始洗炼");
        window.At("Refine").Get<Button>()->Click();
        ASSERT_EQ(window.LabelOf("Refine"), "确认消耗");
    };
    // As a tap runs the button's handler: memory that runs out there costs that one call.
    const auto roll = [&] {
        try {
            window.At("Refine").Get<Button>()->Click();
        } catch (const std::bad_alloc&) {
        }
    };

    confirmed();
    int64_t allocations = 0;
    {
        const FailingAllocations none(int64_t{1} << 60, 0);
        roll();
        allocations = none.Made();
    }
    ASSERT_TRUE(window.Shown("Candidate"));
    for (int64_t first = 0; first < allocations; ++first) {
        SCOPED_TRACE(first);
        confirmed();
        {
            const FailingAllocations failing(first, 1);
            roll();
        }
        // What could not be told at once is told as the next frame begins; taken here, it does not cover the window.
        saves.Collect();
        const bool told =
            AnyOf(TakeNotices(saves), [](const std::string& notice) { return notice.starts_with("存档写入失败"); });
        // The frame that shows what the save has come to.
        driver.Session().RunFrames(1);
        // A redraw that memory ran out for is put right by the next one.
        Game::Root().Notify();
        EXPECT_NE(window.ReadOf("Notice"), "正在保存洗炼结果");
        const bool pending = Fellow().pendingSoulStarEffectCount > 0;
        EXPECT_EQ(window.Shown("Candidate"), pending);
        if (pending && !told) {
            EXPECT_EQ(onDisk(), Entries(Fellow().pendingSoulStarEffects));
        }
    }
}

}  // namespace
