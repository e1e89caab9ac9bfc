#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "core/root/game_bootstrap.h"
#include "core/save/save_service.h"
#include "core/state/game_state.h"
#include "drive/driver.h"
#include "support/held_save_thread.h"
#include "support/screen_reading.h"
#include "support/soul_star_refinement.h"
#include "ui/shell/game_screen.h"

namespace {

/// An eight-star fellow's refinement opened, its cost shown and not yet confirmed.
const std::string kToTheCost = std::string(kToTheRefinement) + "tap 开始洗炼\n";

const FellowState& Fellow() { return *Game::State().FindFellow("fellow_luqingya"); }

/// The refinement window as the player sees it, and the state that the next start would find on disk.
struct RefineWindow {
    explicit RefineWindow(Driver& driver) : driver(driver) {}

    ScreenReading Screen() const { return ScreenReading(*Scene::Current().Root().FindDeep("命星洗炼窗口")); }
    bool Open() const { return Screen().Shown("Card"); }
    bool CandidatesShown() const { return Screen().Shown("Candidate"); }
    std::string Notice() const { return Screen().ReadOf("Notice"); }
    /// A fellow as the next start would load it: in a game killed now, nothing more is written.
    FellowState NextStarts() const {
        SaveService files(driver.Session().GetHost().DataFolder());
        return *files.Peek().value().FindFellow("fellow_luqingya");
    }
    /// Waits for the save's thread to write what it was handed, and plays frames until `shown` holds, as the window
    /// takes what came of a write at its next frame.
    void PlayUntil(const std::function<bool()>& shown) const {
        Game::Root().Saves().Flush();
        for (int frame = 0; frame < 60 && !shown(); ++frame) driver.Session().RunFrames(1);
    }

    Driver& driver;
};

TEST(SoulStarRefinement, ThePairChosenAfterARestartIsTheOneRolledBeforeIt) {
    Driver driver;
    const RefineWindow window(driver);
    const Outcome ready = driver.Run(kToTheCost);
    ASSERT_TRUE(ready) << ready.message;
    // Written at once, as by drive, the roll is shown by the tap itself, before another frame.
    window.Screen().At("Refine").Get<Button>()->Click();
    EXPECT_TRUE(window.CandidatesShown());
    EXPECT_EQ(window.Notice(), "请选择整组保留原词条，或整组保留新词条。");
    const SoulStarPair candidates = Entries(Fellow().pendingSoulStarEffects);
    ASSERT_EQ(candidates.size(), 2);

    const Outcome kept = driver.Run(R"(
        restart
        enter
        tap 导航_灵契
        tap RosterScroll/Content/Card0
        tap GrowthTab1
        tap StarUp
        see 本次命魂已消耗
        tap KeepNew
        restart
        enter
    )");
    ASSERT_TRUE(kept) << kept.message;
    EXPECT_EQ(Entries(Fellow().soulStarEffects), candidates);
    EXPECT_TRUE(Fellow().pendingSoulStarEffects.empty());
}

TEST(SoulStarRefinement, TheRollIsOnDiskBeforeItIsShown) {
    // In the window the roll's save goes to the save's own thread, so that its tap does not wait for the disk. The
    // roll is shown only once it is on disk: one that a killed game could still undo might be drawn again and again.
    Driver driver;
    const RefineWindow window(driver);
    const Outcome ready = driver.Run(kToTheCost);
    ASSERT_TRUE(ready) << ready.message;
    SoulStarPair candidates;
    {
        HeldSaveThread held(driver.Session().GetHost());
        const Outcome rolled = driver.Run("tap 确认消耗");
        ASSERT_TRUE(rolled) << rolled.message;
        ASSERT_EQ(Fellow().soulStarRefineCount, 1);
        EXPECT_FALSE(window.CandidatesShown());
        EXPECT_EQ(window.Notice(), "正在保存洗炼结果");
        for (const char* button : {"Refine", "Close"}) EXPECT_FALSE(window.Screen().Pressable(button)) << button;
        EXPECT_EQ(window.NextStarts().shards, 500);
        EXPECT_TRUE(window.NextStarts().pendingSoulStarEffects.empty());

        // Neither a second roll nor a way out while it is being saved.
        const Outcome again = driver.Run("tap 确认消耗 \n tap 命星洗炼窗口/Card/Close \n key escape");
        ASSERT_TRUE(again) << again.message;
        EXPECT_EQ(Fellow().soulStarRefineCount, 1);
        EXPECT_TRUE(window.Open());
        EXPECT_FALSE(window.CandidatesShown());

        held.Release();
        window.PlayUntil([&] { return window.CandidatesShown(); });
        ASSERT_TRUE(window.CandidatesShown());
        candidates = Entries(Fellow().pendingSoulStarEffects);
        EXPECT_EQ(Entries(window.NextStarts().pendingSoulStarEffects), candidates);
        EXPECT_EQ(window.Notice(), "请选择整组保留原词条，或整组保留新词条。");
        for (const char* button : {"KeepOld", "KeepNew"}) EXPECT_TRUE(window.Screen().Pressable(button)) << button;
        const Outcome told = driver.Run("see 命星洗炼完成，请选择保留原词条或保留新词条");
        EXPECT_TRUE(told) << told.message;
    }

    // The choice, too, closes the window only once it is on disk.
    {
        HeldSaveThread held(driver.Session().GetHost());
        const Outcome kept = driver.Run("tap 保留新词条 \n tap 保留原词条");
        ASSERT_TRUE(kept) << kept.message;
        EXPECT_EQ(Entries(Fellow().soulStarEffects), candidates);
        EXPECT_TRUE(window.Open());
        EXPECT_EQ(window.Notice(), "正在保存洗炼结果");
        for (const char* button : {"KeepOld", "KeepNew"}) EXPECT_FALSE(window.Screen().Pressable(button)) << button;
        EXPECT_EQ(Entries(window.NextStarts().pendingSoulStarEffects), candidates);

        held.Release();
        window.PlayUntil([&] { return !window.Open(); });
        EXPECT_FALSE(window.Open());
        EXPECT_EQ(Entries(window.NextStarts().soulStarEffects), candidates);
        EXPECT_TRUE(window.NextStarts().pendingSoulStarEffects.empty());
        const Outcome told = driver.Run("waitfor 已保留新命星词条");
        EXPECT_TRUE(told) << told.message;
    }

    // Opened again, it starts from the beginning and can be closed: nothing of the wait is left.
    const Outcome reopened =
        driver.Run("tap StarUp \n see 开始洗炼 \n see 首次洗炼必定生成两条；之后可能变化一条或两条。词条不可锁定。");
    ASSERT_TRUE(reopened) << reopened.message;
    for (const char* button : {"Refine", "Close"}) EXPECT_TRUE(window.Screen().Pressable(button)) << button;
    const Outcome closed = driver.Run("key escape");
    ASSERT_TRUE(closed) << closed.message;
    EXPECT_FALSE(window.Open());
}

TEST(SoulStarRefinement, ARollWhoseSaveFailsIsShownAndTheFailureTold) {
    Driver driver;
    const RefineWindow window(driver);
    const Outcome ready = driver.Run(kToTheCost);
    ASSERT_TRUE(ready) << ready.message;
    TestHost& host = driver.Session().GetHost();
    host.backgroundSaves = true;
    // Only the save's own thread finds the disk full.
    host.fileFault = [game = std::this_thread::get_id()](FileOperation operation, const std::string&) {
        const bool full = operation == FileOperation::Write && std::this_thread::get_id() != game;
        return full ? FileFault::DiskFull : FileFault::None;
    };
    const Outcome rolled = driver.Run("tap 确认消耗");
    ASSERT_TRUE(rolled) << rolled.message;
    window.PlayUntil([&] { return window.CandidatesShown(); });
    EXPECT_TRUE(window.CandidatesShown());
    const Outcome told = driver.Run("waitfor 存档写入失败：存储空间不足。当前进度尚未保存，游戏会继续尝试保存");
    EXPECT_TRUE(told) << told.message;
    Game::Root().Saves().Flush();
    host.fileFault = nullptr;
    EXPECT_TRUE(window.NextStarts().pendingSoulStarEffects.empty());
}

}  // namespace
