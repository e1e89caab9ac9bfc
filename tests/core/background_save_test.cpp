#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/save/save_envelope.h"
#include "core/save/state_json.h"
#include "support/held_save_thread.h"
#include "support/held_writes.h"
#include "support/log_capture.h"
#include "support/running_game.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The game as it runs in its window, its saves written on a thread of their own, and as tests and tools run it.
struct BackgroundSave : testing::TestWithParam<bool> {
    BackgroundSave() { game.host.backgroundSaves = GetParam(); }

    GameState Saved() { return SaveEnvelope::Open(game.host.ReadFile(game.Root().Saves().MainPath())).state.value(); }
    void Mine(int times) {
        for (int i = 0; i < times; ++i) game.Root().Change([](GameState& state) { ++state.ore; });
    }
    /// What the saves handed over came to, shown as a frame shows it.
    void Settle() {
        game.Root().Saves().Flush();
        game.Wait(Seconds(1));
    }
    /// Plays frames until a notice shows, as the window does while the save's thread writes.
    void PlayUntilANotice() {
        const size_t shown = game.notices.size();
        for (int frame = 0; frame < 10'000 && game.notices.size() == shown; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.Root().Update(1 / 60.f);
        }
    }

    RunningGame game{SmallConfigs()};
};

TEST_P(BackgroundSave, TellsAFailedRunOfSavesOnceAndItsEnd) {
    LogCapture log;
    Mine(3);
    Settle();
    // The fault is changed only while no write is going on.
    game.host.fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Write ? FileFault::DiskFull : FileFault::None;
    };
    Mine(5);
    PlayUntilANotice();
    Settle();
    EXPECT_THAT(game.notices, ElementsAre(HasSubstr("存档写入失败：存储空间不足")));
    EXPECT_THAT(log.errors, testing::Contains("[存档] 临时档写入失败，保留现有主档。"));
    EXPECT_EQ(Saved().ore, game.State().ore - 5);

    game.host.fileFault = nullptr;
    Mine(1);
    Settle();
    EXPECT_THAT(game.notices, ElementsAre(HasSubstr("存档写入失败"), "存档已恢复正常写入，当前进度已保存"));
    EXPECT_EQ(Saved().ore, game.State().ore);
}

TEST_P(BackgroundSave, PlaysOnWhileItWrites) {
    // Frames move the clock and other files are written while the save's thread writes, as in the window.
    for (int frame = 0; frame < 30; ++frame) {
        Mine(1);
        game.host.Settings().SetInt("frame", frame);
        game.host.Settings().Save();
        game.Wait(Seconds(1));
    }
    Settle();
    EXPECT_EQ(Saved().ore, game.State().ore);
    EXPECT_TRUE(game.notices.empty());
}

TEST_P(BackgroundSave, QuitsWithTheLastChangeOnDisk) {
    game.host.Advance(Seconds(30));
    Mine(40);
    game.Root().OnQuit();
    const GameState saved = Saved();
    EXPECT_EQ(saved.ore, game.State().ore);
    EXPECT_EQ(saved.lastExitUtcTicks, game.host.utc);
}

TEST_P(BackgroundSave, WritesWhatItWasHandedBeforeTheRootGoes) {
    Mine(40);
    const int ore = game.State().ore;
    game.Kill();
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.State().ore, ore);
}

TEST_P(BackgroundSave, AnImportWaitsForTheWriteAndCopiesTheLatestAside) {
    Mine(3);
    const int ore = game.State().ore;
    ASSERT_TRUE(game.Root().ImportMigratedState(NewState()));
    const auto copied = SaveEnvelope::Open(game.host.ReadFile(game.Root().Saves().MigrationBackupPath()));
    ASSERT_TRUE(copied.state);
    EXPECT_EQ(copied.state->ore, ore);
}

TEST_P(BackgroundSave, MakesAgainAFolderRemovedWhileItPlays) {
    Mine(1);
    Settle();
    std::filesystem::remove_all(game.host.DataFolder());
    Mine(1);
    Settle();
    EXPECT_THAT(game.notices, ElementsAre(HasSubstr("存档文件夹连同其中的存档和设置文件已被移除")));
    EXPECT_EQ(Saved().ore, game.State().ore);
}

TEST_P(BackgroundSave, AFolderRemovedAsASaveIsWrittenIsToldAsRemovedAndMadeAgain) {
    Mine(1);
    Settle();
    std::atomic<bool> removed = false;
    game.host.fileFault = [&](FileOperation operation, const std::string& path) {
        if (operation == FileOperation::Write && path == game.Root().Saves().TempPath() && !removed.exchange(true)) {
            std::filesystem::remove_all(game.host.DataFolder());
        }
        return FileFault::None;
    };
    Mine(1);
    Settle();
    // Nothing is wrong with the storage device: the write failed as the folder had gone, and the next makes it again.
    EXPECT_THAT(game.notices, ElementsAre("存档写入失败：存档文件夹已被移除。当前进度尚未保存，游戏会继续尝试保存"));
    Mine(1);
    Settle();
    EXPECT_THAT(game.notices, ElementsAre(HasSubstr("存档文件夹已被移除"), HasSubstr("存档文件夹连同其中的存档"),
                                          "存档已恢复正常写入，当前进度已保存"));
    EXPECT_EQ(Saved().ore, game.State().ore);
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrInTheBackground, BackgroundSave, testing::Bool());

/// Whether the thread `thread` of this process sleeps, as one does that waits for another.
bool Asleep(pid_t thread) {
    std::string stat;
    std::getline(std::ifstream(fmt::format("/proc/self/task/{}/stat", thread)), stat);
    // The state follows the command's name, in brackets that the name itself may hold.
    const size_t named = stat.rfind(')');
    return named != std::string::npos && stat.compare(named, 3, ") S") == 0;
}

TEST(BackgroundSaveAtOnce, WaitsForTheWriteUnderWayAndDropsTheCopyThatWaits) {
    RunningGame game(SmallConfigs());
    game.host.backgroundSaves = true;
    const std::string temporary = game.Root().Saves().TempPath();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> writing = false, released = false;
    std::atomic<int> written = 0;
    // The save's thread is held at its first write until the test lets it go.
    game.host.fileFault = [&](FileOperation operation, const std::string& path) {
        while (std::this_thread::get_id() != mainThread && !released) {
            writing = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (operation == FileOperation::Write && path == temporary) ++written;
        return FileFault::None;
    };
    const auto mine = [](GameState& state) { ++state.ore; };
    game.Root().Change(mine);
    while (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Root().Change(mine);
    game.Root().Change(mine, false);
    // Let go once this thread waits in the save at once, which has taken the copy that waited by then; or once that
    // save has returned without waiting.
    std::atomic<bool> returned = false;
    std::thread release([&, waiting = gettid()] {
        while (!returned && !Asleep(waiting)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        released = true;
    });
    EXPECT_TRUE(game.Root().SaveNow());
    returned = true;
    release.join();
    game.host.fileFault = nullptr;
    // The write under way, then the newest state; the copy that waited between them is never written.
    EXPECT_EQ(written, 2);
    const auto saved = SaveEnvelope::Open(game.host.ReadFile(game.Root().Saves().MainPath())).state;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ore, game.State().ore);
}

TEST(BackgroundSaveAtOnce, ASaveHandedOverEndsOnceItsWriteOrANewerOneHasEndedAndBeenTaken) {
    RunningGame game(SmallConfigs());
    SaveService& saves = game.Root().Saves();
    const auto mine = [&] {
        game.Root().Change([](GameState& state) { ++state.ore; }, false);
        return game.Root().SaveInBackground();
    };
    {
        HeldSaveThread held(game.host);
        // The first is held at its write; the third takes the place of the second, which is never written.
        const SaveNumber first = mine(), second = mine(), third = mine();
        EXPECT_LT(first, second);
        EXPECT_LT(second, third);
        game.Root().Update(0);
        for (const SaveNumber save : {first, second, third}) EXPECT_FALSE(saves.Ended(save)) << save;
        held.Release();
        saves.Flush();
        for (const SaveNumber save : {first, second, third}) EXPECT_TRUE(saves.Ended(save)) << save;
    }
    {
        // A save at once writes the newest state, which holds what the copies handed over before it held.
        HeldSaveThread held(game.host);
        const SaveNumber written = mine(), dropped = mine();
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            held.Release();
        });
        EXPECT_TRUE(game.Root().SaveNow());
        release.join();
        EXPECT_TRUE(saves.Ended(written));
        EXPECT_TRUE(saves.Ended(dropped));
    }
    {
        // One that fails before it reaches the thread, as a folder that cannot be made again, ends as it is asked for.
        const std::string folder = game.host.DataFolder();
        std::filesystem::remove_all(folder);
        game.host.WriteFile(folder, "");
        const SaveNumber failed = mine();
        EXPECT_TRUE(saves.Ended(failed));
        std::filesystem::remove(folder);
    }
}

TEST(BackgroundSaveAtOnce, APauseIsOnDiskWhenItReturnsAndTheResumeIsHandedToTheThread) {
    RunningGame game(SmallConfigs());
    const auto saved = [&] { return SaveEnvelope::Open(game.host.ReadFile(game.Root().Saves().MainPath())).state; };
    const Ticks paused = game.host.utc;
    {
        const HeldSaveThread held(game.host);
        game.Root().OnPause();
        ASSERT_TRUE(saved());
        EXPECT_EQ(saved()->lastExitUtcTicks, paused);
        game.host.Advance(Hours(1));
        game.Root().OnResume();
        ASSERT_TRUE(saved());
        EXPECT_EQ(saved()->lastExitUtcTicks, paused) << "the resume waited for the write";
    }
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->lastExitUtcTicks, game.host.utc);
}

TEST(BackgroundSaveKept, AStateWrittenIntoTheCopyOfALargerOrASmallerOneIsWrittenAsItStands) {
    TestHost host;
    host.backgroundSaves = true;
    SaveService saves;
    const struct {
        int entries, length;
        bool battleKept;
    } shapes[] = {{3, 20, false}, {40, 300, true}, {40, 5, false}, {2, 5, false}, {60, 600, true}, {0, 0, false}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.entries);
        GameState state = ShapedState(shape.entries, shape.length, shape.battleKept);
        saves.SaveInBackground(state);
        saves.Flush();
        const std::string written = host.ReadFile(saves.MainPath());
        const auto saved = SaveEnvelope::Open(written).state;
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->lastStoryEcho, state.lastStoryEcho);
        EXPECT_EQ(saved->flags, state.flags);
        ASSERT_EQ(saved->sect.defenseReports.size(), static_cast<size_t>(shape.entries));
        if (shape.entries > 0) {
            EXPECT_EQ(saved->sect.defenseReports.back().encounter.has_value(), shape.battleKept);
            EXPECT_EQ(saved->sect.defenseReports.back().result.has_value(), shape.battleKept);
        }
        // Every other member too, in the bytes that a save at once writes.
        EXPECT_EQ(StateToJson(*saved, JsonLayout::Pretty), StateToJson(state, JsonLayout::Pretty));
        ASSERT_TRUE(saves.Save(state));
        EXPECT_EQ(host.ReadFile(saves.MainPath()), written);
    }
}

TEST(BackgroundSaveKept, StatesHandedOverWhileAWriteIsHeldLeaveTheCopyBeingWrittenAsItWasHanded) {
    HeldWrites writes;
    const GameState states[] = {ShapedState(2, 10, true),   ShapedState(20, 200, false), ShapedState(5, 50, true),
                                ShapedState(30, 300, true), ShapedState(1, 5, false),    ShapedState(10, 100, false)};
    // First with no copy kept yet, then with the copy of the first round's last write kept.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        writes.Hold();
        const GameState* handed = states + 3 * round;
        writes.worker.Hand(handed[0], 3 * round + 1);
        writes.WaitUntilWriting();
        // The second waits and the third takes its place.
        writes.worker.Hand(handed[1], 3 * round + 2);
        writes.worker.Hand(handed[2], 3 * round + 3);
        writes.Release();
        writes.worker.Wait();
    }
    EXPECT_THAT(writes.Written(), ElementsAre(StateToJson(states[0]), StateToJson(states[2]), StateToJson(states[3]),
                                              StateToJson(states[5])));
}

/// Mines for ever on the save's thread in `folder`, and after every few changes waits for their save and writes the ore
/// that is now on disk to `written`.
[[noreturn]] void MineUntilKilled(const std::string& folder, int written) {
    TestHost host(folder);
    host.backgroundSaves = true;
    GameBootstrap root;
    if (!root.Start(SmallConfigs)) _exit(1);
    for (int change = 1;; ++change) {
        root.Change([](GameState& state) { ++state.ore; });
        if (change % 5 != 0) continue;
        root.Saves().Flush();
        const int ore = root.State().ore;
        if (write(written, &ore, sizeof ore) != sizeof ore) _exit(1);
    }
}

TEST(BackgroundSaveKilled, StartsAgainOnTheLastSaveThatEnded) {
    TestHost host;
    std::mt19937 random(7);
    int lastOre = 0;
    for (int round = 0; round < 30; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            MineUntilKilled(host.DataFolder(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        int ore = 0, saved = 0;
        ASSERT_EQ(read(pipeEnds[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &ore, sizeof ore) == static_cast<ssize_t>(sizeof ore)) saved = ore;
        close(pipeEnds[0]);

        SaveService saves;
        const GameState loaded = saves.Load();
        EXPECT_THAT(saves.LastRecoveryMessage(), testing::Not(HasSubstr("完整性异常"))) << "kill " << round;
        // What was on disk stays; a change after it may be lost, or written just before the kill.
        EXPECT_GE(loaded.ore, saved) << "kill " << round;
        EXPECT_LE(loaded.ore, saved + 5) << "kill " << round;
        EXPECT_GT(loaded.ore, lastOre) << "kill " << round;
        lastOre = loaded.ore;
    }
}

}  // namespace

TEST(BackgroundSaveAtOnce, AFolderRemovedUnderTheWriteAndMadeAgainByTheNextSaveIsToldAsRemoved) {
    RunningGame game(SmallConfigs());
    game.host.backgroundSaves = true;
    const auto mine = [](GameState& state) { ++state.ore; };
    game.Root().Change(mine);
    game.Root().Saves().Flush();
    const std::string temporary = game.Root().Saves().TempPath(), folder = game.host.DataFolder();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> removed = false;
    // The save's thread, about to move its file into place, finds the folder gone and waits until the next save on
    // the main thread has made it again.
    game.host.fileFault = [&](FileOperation operation, const std::string& path) {
        if (std::this_thread::get_id() != mainThread && operation == FileOperation::Move && path == temporary &&
            !removed) {
            std::filesystem::remove_all(folder);
            removed = true;
            for (int wait = 0; wait < 5000 && !std::filesystem::exists(folder); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return FileFault::None;
    };
    game.Root().Change(mine);
    while (!removed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Root().Change(mine);
    game.Root().Saves().Flush();
    game.Wait(Seconds(1));
    EXPECT_THAT(game.notices, ElementsAre("存档写入失败：存档文件夹已被移除。当前进度尚未保存，游戏会继续尝试保存",
                                          HasSubstr("存档文件夹连同其中的存档"), "存档已恢复正常写入，当前进度已保存"));
    EXPECT_EQ(SaveEnvelope::Open(game.host.ReadFile(game.Root().Saves().MainPath())).state->ore, game.State().ore);
}
