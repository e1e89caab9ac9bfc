#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "base/lists.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/save_service.h"
#include "core/save/state_json.h"
#include "memory/failing_allocations.h"
#include "support/held_writes.h"
#include "support/log_capture.h"
#include "support/memory_limit.h"
#include "support/running_game.h"
#include "support/save_notices.h"
#include "support/sealed_payload.h"

using testing::ElementsAre;

namespace {

/// While set, the checksum fails for the pieces of a state, which are handed to the lanes, and not for the envelope's
/// header, which the writing thread adds.
std::atomic<bool> piecesFail = false;

}  // namespace

// Stands in for the library's own, which it calls unless a test has the checksum fail.
extern "C" int EVP_MAC_update(EVP_MAC_CTX* context, const unsigned char* data, size_t length) {
    using Update = int (*)(EVP_MAC_CTX*, const unsigned char*, size_t);
    static const auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "EVP_MAC_update"));
    return piecesFail && length > 1000 ? 0 : real(context, data, length);
}

/// While set, every digest fails, as the library does when it has no memory left.
std::atomic<bool> digestsFail = false;

extern "C" int EVP_Digest(const void* data, size_t count, unsigned char* digest, unsigned int* size, const EVP_MD* type,
                          ENGINE* engine) {
    using Digest = int (*)(const void*, size_t, unsigned char*, unsigned int*, const EVP_MD*, ENGINE*);
    static const auto real = reinterpret_cast<Digest>(dlsym(RTLD_NEXT, "EVP_Digest"));
    return digestsFail ? 0 : real(data, count, digest, size, type, engine);
}

namespace {

constexpr std::string_view kOutOfMemory = "存档写入失败：内存不足。当前进度尚未保存，游戏会继续尝试保存";

/// A save at once, or one on the save's thread, by the parameter.
struct SaveShortage : testing::TestWithParam<bool> {
    SaveShortage() { host.backgroundSaves = GetParam(); }

    void Write(GameState& state) {
        if (!GetParam()) {
            saves.Save(state);
            return;
        }
        saves.SaveInBackground(state);
        saves.Flush();
    }
    /// Whether the main file holds the state.
    bool Save(GameState& state) {
        Write(state);
        return SaveEnvelope::Open(host.ReadFile(saves.MainPath())).state->spiritStones == state.spiritStones;
    }
    /// What a save of one more stone allocates, when nothing fails.
    int64_t AllocationsOfASave(GameState& state) {
        const FailingAllocations none(int64_t{1} << 60, 0);
        ++state.spiritStones;
        EXPECT_TRUE(Save(state));
        return none.Made();
    }
    int64_t Loaded() {
        SaveService next;
        return next.Load().spiritStones;
    }

    TestHost host;
    SaveService saves;
};

TEST_P(SaveShortage, MemoryThatRunsOutAnywhereInASaveAndAgainAsItFailsIsToldAndLosesNothing) {
    GameState state = NewState();
    state.spiritStones = 1;
    ASSERT_TRUE(Save(state));
    const int64_t allocations = AllocationsOfASave(state);
    ASSERT_GT(allocations, 50);
    // The first allocation to fail, and the one after it, as the failure is being told.
    for (int64_t first = 0; first < allocations; ++first) {
        SCOPED_TRACE(first);
        const int64_t before = state.spiritStones++;
        {
            const FailingAllocations failing(first, 2);
            EXPECT_NO_THROW(Write(state));
        }
        saves.Collect();
        const auto told = TakeNotices(saves);
        if (!told.empty()) {
            EXPECT_THAT(told, ElementsAre(kOutOfMemory));
            EXPECT_THAT(Loaded(), testing::AnyOf(before, state.spiritStones));
            ASSERT_TRUE(Save(state));
            EXPECT_THAT(TakeNotices(saves), ElementsAre("存档已恢复正常写入，当前进度已保存"));
        }
        ASSERT_EQ(Loaded(), state.spiritStones);
    }
}

TEST_P(SaveShortage, ASaveThatMemoryRunsOutForAnywhereStillEnds) {
    // What waits for a save to end, as the soul-star roll does before it shows, would otherwise wait on.
    GameState state = NewState();
    ASSERT_TRUE(Save(state));
    int64_t allocations = 0;
    {
        const FailingAllocations none(int64_t{1} << 60, 0);
        ++state.spiritStones;
        saves.SaveInBackground(state);
        saves.Flush();
        allocations = none.Made();
    }
    for (int64_t first = 0; first < allocations; ++first) {
        SCOPED_TRACE(first);
        ++state.spiritStones;
        SaveNumber save = 0;
        {
            const FailingAllocations failing(first, 2);
            save = saves.SaveInBackground(state);
            saves.Flush();
        }
        // The next frame takes what the write came to, if memory ran out as it was kept.
        saves.Collect();
        EXPECT_TRUE(saves.Ended(save));
        TakeNotices(saves);
    }
}

TEST_P(SaveShortage, MemoryThatRunsOutAsARemovedFolderIsMadeAgainStillHasItTold) {
    const auto told = [](SaveService& saves) {
        return AnyOf(TakeNotices(saves),
                     [](const std::string& notice) { return notice.starts_with("存档文件夹连同"); });
    };
    GameState state = NewState();
    ASSERT_TRUE(Save(state));
    int64_t allocations = 0;
    {
        std::filesystem::remove_all(host.DataFolder());
        const FailingAllocations none(int64_t{1} << 60, 0);
        ASSERT_TRUE(Save(state));
        allocations = none.Made();
    }
    ASSERT_TRUE(told(saves));
    for (int64_t first = 0; first < allocations; ++first) {
        SCOPED_TRACE(first);
        ++state.spiritStones;
        std::filesystem::remove_all(host.DataFolder());
        {
            const FailingAllocations failing(first, 2);
            EXPECT_NO_THROW(Write(state));
        }
        // Told in this run, or by the save after, and on disk for the next start either way.
        ASSERT_TRUE(Save(state));
        {
            SaveService next;
            EXPECT_EQ(next.Load().spiritStones, state.spiritStones);
            EXPECT_TRUE(told(next));
        }
        EXPECT_TRUE(told(saves));
    }
}

TEST_P(SaveShortage, TheBackupThatASaveReplacesStillGoesWhereMemoryRanOutAsItsRemovalFailed) {
    // The save after removes it first, and no copy is left beside the main file and the backup.
    const std::string replaced = saves.ReplacedBackupPath();
    const auto removalFails = [&](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Delete && path == replaced ? FileFault::Fail : FileFault::None;
    };
    GameState state = NewState();
    ASSERT_TRUE(Save(state));
    ++state.spiritStones;
    ASSERT_TRUE(Save(state));
    int64_t allocations = 0;
    {
        host.fileFault = removalFails;
        const FailingAllocations none(int64_t{1} << 60, 0);
        ++state.spiritStones;
        ASSERT_TRUE(Save(state));
        allocations = none.Made();
        host.fileFault = nullptr;
    }
    for (int64_t first = 0; first < allocations; ++first) {
        SCOPED_TRACE(first);
        ++state.spiritStones;
        host.fileFault = removalFails;
        {
            const FailingAllocations failing(first, 2);
            EXPECT_NO_THROW(Write(state));
        }
        host.fileFault = nullptr;
        saves.Collect();
        TakeNotices(saves);
        const std::string main = host.ReadFile(saves.MainPath());
        ++state.spiritStones;
        ASSERT_TRUE(Save(state));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(replaced)));
        EXPECT_EQ(host.ReadFile(saves.BackupPath()), main);
    }
}

TEST_P(SaveShortage, WhereNoFileCanBeLinkedAMainFileMovedAsideForASaveThatMemoryRanOutForIsPutBack) {
    // The old main file is moved to the backup's name before the new one takes its place: a save that fails between
    // the two still leaves a main file.
    host.systemFault = [](SystemCall call, const std::string&) { return call == SystemCall::Link ? EPERM : 0; };
    GameState state = NewState();
    ASSERT_TRUE(Save(state));
    const int64_t allocations = AllocationsOfASave(state);
    // The stones of the state that the main file holds.
    int64_t written = state.spiritStones;
    for (int64_t first = 0; first < allocations; ++first) {
        SCOPED_TRACE(first);
        ++state.spiritStones;
        {
            const FailingAllocations failing(first, 1);
            EXPECT_NO_THROW(Write(state));
        }
        saves.Collect();
        TakeNotices(saves);
        ASSERT_TRUE(host.FileExists(saves.MainPath()));
        const auto onDisk = SaveEnvelope::Open(host.ReadFile(saves.MainPath())).state;
        ASSERT_TRUE(onDisk);
        EXPECT_THAT(onDisk->spiritStones, testing::AnyOf(written, state.spiritStones));
        written = onDisk->spiritStones;
    }
}

TEST_P(SaveShortage, AChecksumThatCannotBeTakenOnALaneIsToldAsSuch) {
    GameState state = NewState();
    state.spiritStones = 1;
    ASSERT_TRUE(Save(state));
    // Enough of a state that the lanes take part of it.
    state.playerName = std::string(200'000, 'x');
    state.spiritStones = 2;
    piecesFail = true;
    Write(state);
    piecesFail = false;
    EXPECT_THAT(TakeNotices(saves),
                ElementsAre("存档写入失败：无法计算存档的校验码。当前进度尚未保存，游戏会继续尝试保存"));
    EXPECT_EQ(Loaded(), 1);
    ASSERT_TRUE(Save(state));
    EXPECT_EQ(Loaded(), 2);
}

TEST_P(SaveShortage, AMainFileMissingBeforeASaveThatFailsOtherThanOnTheDiskIsCopiedBackFromTheBackup) {
    GameState state = NewState();
    // Enough of a state that the lanes take part of it.
    state.playerName = std::string(200'000, 'x');
    ASSERT_TRUE(Save(state));
    ++state.spiritStones;
    ASSERT_TRUE(Save(state));
    const std::string temporary = saves.TempPath();
    const auto throwing = [&](FileOperation failing, auto error) {
        return [=](FileOperation operation, const std::string& path) {
            if (operation == failing && path == temporary) throw error;
            return FileFault::None;
        };
    };
    const struct {
        const char* what;
        std::function<FileFault(FileOperation, const std::string&)> fault;
        bool checksumFails;
    } failures[] = {
        {"the checksum cannot be taken", nullptr, true},
        {"memory runs out", throwing(FileOperation::Write, std::bad_alloc()), false},
        {"a fault no step names", throwing(FileOperation::Read, std::runtime_error("unforeseen")), false},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        const std::string backup = host.ReadFile(saves.BackupPath());
        host.DeleteFile(saves.MainPath());
        ++state.spiritStones;
        host.fileFault = failure.fault;
        piecesFail = failure.checksumFails;
        EXPECT_NO_THROW(Write(state));
        piecesFail = false;
        host.fileFault = nullptr;
        saves.Collect();
        EXPECT_THAT(TakeNotices(saves), testing::SizeIs(1));
        ASSERT_TRUE(host.FileExists(saves.MainPath()));
        EXPECT_EQ(host.ReadFile(saves.MainPath()), backup);
        EXPECT_EQ(host.ReadFile(saves.BackupPath()), backup);
        ASSERT_TRUE(Save(state));
        TakeNotices(saves);
    }
}

TEST_P(SaveShortage, NoticesThatCannotBeSealedStillShowAndAreWrittenByALaterSave) {
    GameState state = NewState();
    ASSERT_TRUE(Save(state));
    const std::string gone =
        "存档文件夹连同其中的存档和设置文件已被移除，游戏已在原处重新建立文件夹，当前进度会重新保存在那里";
    // The folder gone, the next save has a notice to keep on disk, and no digest to keep it with.
    std::filesystem::remove_all(host.DataFolder());
    state.spiritStones = 2;
    digestsFail = true;
    EXPECT_NO_THROW(Write(state));
    digestsFail = false;
    EXPECT_EQ(Loaded(), 2);
    EXPECT_FALSE(std::filesystem::exists(saves.NoticesPath()));
    state.spiritStones = 3;
    ASSERT_TRUE(Save(state));
    // A start that cannot check them leaves them to the next.
    digestsFail = true;
    {
        SaveService next;
        EXPECT_EQ(next.Load().spiritStones, 3);
        EXPECT_THAT(TakeNotices(next), testing::IsEmpty());
    }
    digestsFail = false;
    {
        SaveService next;
        next.Load();
        EXPECT_THAT(TakeNotices(next), ElementsAre(gone));
    }
    EXPECT_THAT(TakeNotices(saves), ElementsAre(gone));
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrInTheBackground, SaveShortage, testing::Bool());

}  // namespace

TEST(LoadShortage, MemoryThatRunsOutAsTheSaveIsReadNeverSetsItAsideAsDamaged) {
    TestHost host;
    GameState state = NewState();
    state.spiritStones = 77;
    {
        SaveService saves;
        ASSERT_TRUE(saves.Save(state));
        ASSERT_TRUE(saves.Save(state));
    }
    const std::string main = SaveService().MainPath();
    const std::string sound = host.ReadFile(main);
    int64_t allocations = 0;
    {
        SaveService saves;
        const FailingAllocations none(int64_t{1} << 60, 0);
        saves.Load();
        allocations = none.Made();
    }
    // One allocation refused, or two running, which also refuses what a failure's handling would allocate.
    for (int64_t first = 0, count = 1; count <= 2; first == allocations - 1 ? (first = 0, ++count) : ++first) {
        SCOPED_TRACE(testing::Message() << first << " " << count);
        SaveService saves;
        std::optional<int64_t> loaded;
        try {
            const FailingAllocations failing(first, count);
            loaded = saves.Load().spiritStones;
        } catch (const std::bad_alloc&) {
            // The start fails, saying so, and nothing is written.
        }
        if (loaded) {
            EXPECT_EQ(*loaded, 77);
        }
        EXPECT_EQ(host.ReadFile(main), sound);
        EXPECT_FALSE(host.FileExists(main + ".invalid.recovery"));
        EXPECT_FALSE(host.FileExists(saves.NoticesPath()));
    }
}

TEST(LoadShortage, AChecksumThatCannotBeTakenAsTheSaveIsReadNeverSetsItAsideAsDamaged) {
    TestHost host;
    GameState state = NewState();
    // Enough of a state that its checksum is taken in more than one piece.
    state.playerName = std::string(200'000, 'x');
    state.spiritStones = 77;
    {
        SaveService saves;
        ASSERT_TRUE(saves.Save(state));
        ASSERT_TRUE(saves.Save(state));
    }
    SaveService saves;
    const std::string sound = host.ReadFile(saves.MainPath());
    std::optional<int64_t> loaded;
    piecesFail = true;
    try {
        loaded = saves.Load().spiritStones;
    } catch (const CryptoError&) {
        // The start fails, saying so, and nothing is written.
    }
    piecesFail = false;
    if (loaded) {
        EXPECT_EQ(*loaded, 77);
    }
    EXPECT_EQ(host.ReadFile(saves.MainPath()), sound);
    EXPECT_EQ(host.ReadFile(saves.BackupPath()), sound);
    EXPECT_FALSE(host.FileExists(saves.MainPath() + ".invalid.recovery"));
    EXPECT_FALSE(host.FileExists(saves.NoticesPath()));
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
}

TEST(LoadShortage, AStartThatCannotTakeTheSavesChecksumSaysSoInThePlayersWords) {
    TestHost host;
    GameState state = NewState();
    state.playerName = std::string(200'000, 'x');
    {
        SaveService saves;
        ASSERT_TRUE(saves.Save(state));
    }
    const std::string sound = host.ReadFile(SaveService().MainPath());
    GameBootstrap root;
    piecesFail = true;
    const bool started = root.Start(SmallConfigs);
    piecesFail = false;
    EXPECT_FALSE(started);
    EXPECT_EQ(root.StartupError(), "无法计算存档的校验码，存档没有被改动");
    EXPECT_EQ(host.ReadFile(SaveService().MainPath()), sound);
}

TEST(SettingsShortage, MemoryThatRunsOutAsTheSettingsAreReadNeverSetsThemAsideAsDamaged) {
    TestHost host;
    const std::string path = host.DataFolder() + "/settings.json";
    const std::string text = R"({"name":"无名","veyr_hykb_authorized_v1":"1"})";
    host.WriteFile(path, text);
    int64_t allocations = 0;
    {
        const FailingAllocations none(int64_t{1} << 60, 0);
        const SettingsStore settings(host, path);
        allocations = none.Made();
    }
    for (int64_t first = 0; first < allocations; ++first) {
        SCOPED_TRACE(first);
        std::optional<SettingsStore> settings;
        try {
            const FailingAllocations failing(first, 1);
            settings.emplace(host, path);
        } catch (const std::bad_alloc&) {
            // The start fails, saying so, and the file is left as it is.
        }
        if (settings) {
            EXPECT_EQ(settings->GetString("name"), "无名");
            EXPECT_EQ(settings->TakeNotice(), std::nullopt);
        }
        EXPECT_EQ(host.ReadFile(path), text);
        EXPECT_FALSE(host.FileExists(path + ".invalid.recovery"));
    }
}

namespace {

/// While it lives, leaves the process `bytes` more of memory, as LeaveMemory does, from when `file` is read until a
/// file is first written, moved, linked, flushed or removed: a start reads all of the save's files before it changes
/// any, so that only its reading runs short, and what it writes after has the room of a player's machine.
class ShortWhileReading {
public:
    ShortWhileReading(TestHost& host, std::string file, size_t bytes) : host(host) {
        // Asked on whichever thread touches a file; only one does until the limit is lifted.
        host.fileFault = [this, file = std::move(file), bytes](FileOperation operation, const std::string& path) {
            if (phase == Phase::Waiting && operation == FileOperation::Read && path == file) {
                LeaveMemory(bytes);
                phase = Phase::Limited;
            } else if (phase == Phase::Limited && operation != FileOperation::Read &&
                       operation != FileOperation::Stat) {
                LiftMemoryLimit();
                phase = Phase::Lifted;
            }
            return FileFault::None;
        };
    }
    ~ShortWhileReading() {
        LiftMemoryLimit();
        host.fileFault = nullptr;
    }
    ShortWhileReading(const ShortWhileReading&) = delete;
    ShortWhileReading& operator=(const ShortWhileReading&) = delete;

    /// Whether the file was read under the limit.
    bool Limited() const { return phase != Phase::Waiting; }

private:
    enum class Phase { Waiting, Limited, Lifted };
    TestHost& host;
    std::atomic<Phase> phase = Phase::Waiting;
};

}  // namespace

/// Starts on a save whose state is padded far beyond the memory left to the process as it is read, and ends by what
/// came of it: 3 when the start failed as out of memory and left the files as they were, 4 when it failed otherwise,
/// before reading the save or touching the files, 0 when it started.
[[noreturn]] void StartBeyondTheMemoryLeft() {
    TestHost host;
    // Each figure of the padding is a value of its own in the tree that reads it, eight times the room it takes here.
    const std::string padded = R"({"padding":[)" + Repeat("0,", 1 << 21) + "0]," + ToJson(NewState()).substr(1);
    const std::string path = SaveService().MainPath();
    host.WriteFile(path, SealedAround(padded, host.utc));
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(host.DataFolder()))
            names.push_back(file.path().filename().string() + " " + std::to_string(file.file_size()));
        std::ranges::sort(names);
        return names;
    };
    const auto before = files();
    GameBootstrap root;
    bool limited = false;
    bool started = false;
    {
        const ShortWhileReading reading(host, path, 40 << 20);
        started = root.Start(SmallConfigs);
        limited = reading.Limited();
    }
    if (started) std::_Exit(0);
    std::_Exit(limited && root.StartupError() == "内存不足" && files() == before ? 3 : 4);
}

/// Starts with far less memory left than a tree of `main` would take as it is read, on a sound backup, and ends by what
/// came of it: 3 when the start went on from the backup, with the damaged main kept aside, the player told of that
/// alone and the backup's play saved over the main; 4, saying what went wrong, when it started otherwise, and 5 when it
/// failed.
[[noreturn]] void StartPastADamagedMain(const std::string& main) {
    TestHost host;
    GameState state = NewState();
    state.spiritStones = 77;
    {
        SaveService saves;
        saves.Save(state);
        saves.Save(state);
    }
    const std::string path = SaveService().MainPath();
    host.WriteFile(path, main);
    GameBootstrap root;
    bool limited = false;
    bool started = false;
    {
        // Reading the file takes its text, the reader's copy of its longest string and the tree's, each about its
        // size, wherever the allocator finds room for them: five times its size leaves room enough, and is far less
        // than a tree that grew with the file's depth would take.
        const ShortWhileReading reading(host, path, std::max(size_t{40} << 20, 5 * main.size()));
        started = root.Start(SmallConfigs);
        limited = reading.Limited();
    }
    if (!started) std::_Exit(5);
    std::vector<std::string> faults;
    const auto expect = [&](bool held, const std::string& fault) {
        if (!held) faults.push_back(fault);
    };
    expect(limited, "the main file was not read");
    expect(root.State().spiritStones == 77, fmt::format("the start went on from {}", root.State().spiritStones));
    expect(host.ReadFile(path + ".invalid.recovery") == main, "the damaged main was not kept aside");
    const auto told = TakeNotices(root.Saves());
    expect(told == std::vector<std::string>{"检测到主档异常，已从veyrhold_save.json.bak自动恢复，"
                                            "异常主档已另存为 veyrhold_save.json.invalid.recovery"},
           fmt::format("the player is told: {}", Join(told, " | ")));
    const auto saved = SaveEnvelope::Open(host.ReadFile(path)).state;
    expect(saved && saved->spiritStones == 77, "the main file does not hold the backup's play");
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::_Exit(faults.empty() ? 3 : 4);
}

TEST(LoadShortage, ASaveThatNestsTooDeepIsDamagedAndNotTooLarge) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program itself when memory runs out";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The file itself, and a state sealed as the game seals it, each of lists that open and never close, or close.
    const std::string deep = Repeat("[", 8 << 20);
    for (const std::string& main : {deep, SealedAround(deep, TestHost::kDefaultUtc),
                                    SealedAround(deep + Repeat("]", 8 << 20), TestHost::kDefaultUtc)}) {
        EXPECT_EXIT(StartPastADamagedMain(main), testing::ExitedWithCode(3), "");
    }
}

TEST(LoadShortage, ASaveTooLargeForTheMemoryLeftFailsTheStartAsSuchAndWritesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program itself when memory runs out";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartBeyondTheMemoryLeft(), testing::ExitedWithCode(3), "");
}

/// Saves twice in the background with less room left in the process's address space than a thread's stack takes, and
/// ends by what came of it: 3 when the save's thread could not start, that was logged once, each save was on disk
/// whole as soon as its call returned and nothing was told to the player; 4, saying what went wrong, otherwise.
[[noreturn]] void SaveInBackgroundWithNoRoomForAThread() {
    TestHost host;
    host.backgroundSaves = true;
    SaveService saves;
    LogCapture log;
    std::vector<std::string> faults;
    const auto expect = [&](bool held, const std::string& fault) {
        if (!held) faults.push_back(fault);
    };
    const auto onDisk = [&]() -> std::optional<int64_t> {
        try {
            const auto state = SaveEnvelope::Open(host.ReadFile(saves.MainPath())).state;
            if (state) return state->spiritStones;
        } catch (const std::exception&) {
            // Not there, or not whole.
        }
        return std::nullopt;
    };
    GameState state = NewState();

    for (const int64_t stones : {1, 2}) {
        state.spiritStones = stones;
        // No other thread has started in this process, so none has left a stack behind for the save's to take. The
        // room left is less than the 8 MB that a thread's stack takes under the usual stack limit, and enough to write
        // and read back a new player's state several times over. What is checked after has room of its own.
        LeaveMemory(4 << 20);
        const SaveNumber save = saves.SaveInBackground(state);
        LiftMemoryLimit();
        const auto written = onDisk();
        expect(saves.Ended(save), fmt::format("save {} has not ended", stones));
        expect(written == stones, fmt::format("save {} is not on disk: {}", stones, written.value_or(-1)));
    }
    saves.Collect();
    const auto told = TakeNotices(saves);

    expect(std::ranges::count_if(log.warnings,
                                 [](const std::string& warning) {
                                     return warning.starts_with("[存档] 无法启动存档线程，改为立即写入：");
                                 }) == 1,
           fmt::format("the thread that could not start is not logged once: {}", Join(log.warnings, " | ")));
    expect(told.empty(), fmt::format("the player is told: {}", Join(told, " | ")));
    expect(SaveService().Load().spiritStones == 2, "the next start does not go on from the second save");
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::_Exit(faults.empty() ? 3 : 4);
}

TEST(SaveThreadShortage, ASaveThreadThatCannotStartLeavesEachSaveWrittenAtOnceAndNothingLostOrTold) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program itself when memory runs out";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SaveInBackgroundWithNoRoomForAThread(), testing::ExitedWithCode(3), "");
}

namespace {

TEST(SaveWorkerShortage, MemoryThatRunsOutAsAStateIsCopiedIntoAKeptCopyHandsNothingOverAndTheNextIsWrittenWhole) {
    const GameState first = ShapedState(1, 10, false), replaced = ShapedState(2, 20, true),
                    waiting = ShapedState(3, 30, false), larger = ShapedState(30, 300, true),
                    after = ShapedState(4, 40, true);
    int64_t allocations = 0;
    for (int64_t failed = 0;; ++failed) {
        SCOPED_TRACE(failed);
        HeldWrites writes;
        writes.worker.Hand(first, 1);
        writes.WaitUntilWriting();
        // The copy that `waiting` replaces is kept, and `larger` is copied into it.
        writes.worker.Hand(replaced, 2);
        writes.worker.Hand(waiting, 3);
        bool handed = true;
        {
            const FailingAllocations failing(failed, 1);
            try {
                writes.worker.Hand(larger, 4);
            } catch (const std::bad_alloc&) {
                handed = false;
            }
            allocations = failing.Made();
        }
        writes.Release();
        writes.worker.Wait();
        EXPECT_THAT(writes.Written(), ElementsAre(StateToJson(first), StateToJson(handed ? larger : waiting)));
        writes.worker.Hand(after, 5);
        writes.worker.Wait();
        EXPECT_EQ(writes.Written().back(), StateToJson(after));
        if (handed) break;
    }
    // Each of its 30 flags and 30 reports' summaries is longer than any that the kept copy held, so each was one of the
    // allocations failed in turn.
    EXPECT_GE(allocations, 60);
}

TEST(SaveWorkerShortage, AStateCopiedIntoAKeptCopyOfTheSameShapeAllocatesNothing) {
    GameState state = ShapedState(30, 300, true);
    HeldWrites writes;
    // The save's thread is held at the first write, so that what it allocates is not counted with the hand-over: the
    // copy that the third replaces is kept, and the fourth is copied into it.
    writes.worker.Hand(state, 1);
    writes.WaitUntilWriting();
    writes.worker.Hand(state, 2);
    writes.worker.Hand(state, 3);
    state.lastStoryEcho.assign(300, 'x');
    state.flags.back().back() = 'x';
    int64_t allocations = 0;
    {
        const FailingAllocations none(int64_t{1} << 60, 0);
        writes.worker.Hand(state, 4);
        allocations = none.Made();
    }
    writes.Release();
    writes.worker.Wait();
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(writes.Written().back(), StateToJson(state));
}

}  // namespace
