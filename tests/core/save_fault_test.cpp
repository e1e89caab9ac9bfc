#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "base/crypto.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/save_service.h"
#include "support/log_capture.h"
#include "support/running_game.h"
#include "support/save_notices.h"

namespace {

/// Not a std::exception, so nothing in the game can catch it.
struct Killed {};

/// A test host whose writes wait for the storage device, as the window's do, so that a save makes every system call.
struct DurableHost : TestHost {
    DurableHost() { durable = true; }
};

/// A state told apart by its spirit stones, normalised as a save leaves it.
GameState WithStones(int64_t stones) {
    GameState state = NewState();
    state.spiritStones = stones;
    state.Normalize();
    return state;
}

/// Short enough to show where two differ.
std::string Digest(std::string_view bytes) { return ToHex(Sha256(bytes)).substr(0, 12); }

/// Every file of the folder, by name, with a digest of its bytes.
std::map<std::string, std::string> FilesIn(TestHost& host) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(host.DataFolder())) {
        files[entry.path().filename()] = Digest(host.DesktopHost::ReadFile(entry.path()));
    }
    return files;
}

bool IsFolderCall(SystemCall call) {
    return call == SystemCall::OpenFolder || call == SystemCall::SyncFolder || call == SystemCall::CloseFolder;
}

/// Saves `state` at once or, when `background`, on the save's thread, and waits for it to end.
void SaveOn(SaveService& saves, GameState& state, bool background) {
    if (!background) return saves.Save(state), void();
    saves.SaveInBackground(state);
    saves.Flush();
    saves.Collect();
}

constexpr std::string_view kNotReadBack = "存档写入失败：写入的存档无法完整读回。当前进度尚未保存，游戏会继续尝试保存";
constexpr std::string_view kNotSaved = "存档写入失败：存储设备读写出错。当前进度尚未保存，游戏会继续尝试保存";
constexpr std::string_view kUnflushed =
    "存档已写入，但存储设备未能确认保存：存储设备读写出错。此时断电可能回到之前的进度，游戏会继续尝试保存";

/// A state of `stones` that, when `large`, holds enough gear that its file is written from the sealing's own threads
/// in many pieces, and the storage device is set to work on the first of them before the last is written.
GameState Stated(int64_t stones, bool large) {
    GameState state = WithStones(stones);
    if (!large) return state;
    for (int piece = 0; piece < 6000; ++piece)
        state.inventory.emplace_back("iron_sword", 1, fmt::format("gear_{}", piece));
    state.Normalize();
    return state;
}

/// One save of 2 stones over a main file of 1 and a backup of 0, in which the system call `target` fails or, when
/// `killed`, the process dies; on a file system that links files or on one that refuses to, of a small state or a
/// large one.
struct CutSave {
    int target;
    bool killed;
    bool links;
    bool large;

    DurableHost host;
    std::string main = host.DataFolder() + "/veyrhold_save.json";
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> finished;
    /// The system calls that the save made, up to the one that failed.
    std::vector<SystemCall> calls;
    /// Those of them made on a thread other than the one that saves.
    std::vector<SystemCall> onLanes;
    const std::thread::id saving = std::this_thread::get_id();
    bool mainAlways = true;

    CutSave(int target, bool killed, bool links, bool large)
        : target(target), killed(killed), links(links), large(large) {
        host.systemFault = [this](SystemCall call, const std::string&) {
            return call == SystemCall::Link && !this->links ? EPERM : 0;
        };
        {
            SaveService saves;
            auto zero = Stated(0, large), one = Stated(1, large);
            saves.Save(zero);
            saves.Save(one);
        }
        before = FilesIn(host);
        finished = {{"veyrhold_save.json", Digest(SaveEnvelope::Seal(Stated(2, large), host.utc))},
                    {"veyrhold_save.json.bak", before.at("veyrhold_save.json")}};
    }

    /// Saves 2 stones, failing at the target, and says what Save said.
    bool Save(SaveService& saves) {
        host.systemFault = [this](SystemCall call, const std::string&) {
            mainAlways &= host.FileExists(main);
            calls.push_back(call);
            if (std::this_thread::get_id() != saving) onLanes.push_back(call);
            if (std::ssize(calls) - 1 == target) {
                if (killed) throw Killed{};
                return EIO;
            }
            return call == SystemCall::Link && !links ? EPERM : 0;
        };
        auto two = Stated(2, large);
        const bool saved = saves.Save(two);
        host.systemFault = [this](SystemCall call, const std::string&) {
            return call == SystemCall::Link && !links ? EPERM : 0;
        };
        return saved;
    }
    bool Reached() const { return std::ssize(calls) > target; }
    int64_t StonesIn(const std::string& path) {
        return SaveEnvelope::Open(host.ReadFile(path)).state.value().spiritStones;
    }
};

/// On a file system that links files and on one that does not, a small save and a large one.
constexpr struct {
    bool links;
    bool large;
} kSaves[] = {{true, false}, {false, false}, {true, true}, {false, true}};

std::string Traced(const CutSave& cut) {
    return fmt::format("system call {} of the save, {}, {}, {}", cut.target, cut.killed ? "killed" : "failed",
                       cut.links ? "with links" : "without links", cut.large ? "large" : "small");
}

/// A whole save of the large state, once no call of it was cut, writes its file from the sealing's threads and sets
/// the storage device to work on it there, so those calls were cut in turn as well.
void ExpectCallsOnLanes(const CutSave& cut) {
    if (!cut.large) return;
    EXPECT_THAT(cut.onLanes, testing::Contains(SystemCall::Write));
    EXPECT_THAT(cut.onLanes, testing::Contains(SystemCall::WriteBack));
}

TEST(SaveFaults, AFailedSystemCallIsToldAsWhatHappenedAndTheNextSaveMendsIt) {
    for (const auto& [links, large] : kSaves) {
        for (int target = 0;; ++target) {
            CutSave cut(target, false, links, large);
            SCOPED_TRACE(Traced(cut));
            SaveService saves;
            saves.Load();
            const LogCapture log;
            const bool saved = cut.Save(saves);
            if (!cut.Reached()) {
                ExpectCallsOnLanes(cut);
                break;
            }
            const SystemCall failed = cut.calls[target];
            // Where the old main file cannot be linked as the backup, it is moved there, which leaves no main file
            // for a moment.
            const bool moved =
                !links || AnyOf(log.infos, [](const std::string& line) { return Contains(line, "改为移动"); });

            // The main file is there whatever failed, and holds the new state exactly when the save says so.
            ASSERT_TRUE(cut.host.FileExists(cut.main));
            EXPECT_TRUE(cut.mainAlways || moved);
            const int64_t stones = cut.StonesIn(cut.main);
            EXPECT_EQ(saved, stones == 2);
            // A folder that was not flushed is told as such; a save that did not reach the main file as not saved; and
            // a link that the file system refused, or a stale one that could not be cleared, leaves the moves to serve.
            const auto notices = TakeNotices(saves);
            if (IsFolderCall(failed)) {
                EXPECT_EQ(stones, 2);
                EXPECT_THAT(notices, testing::ElementsAre(kUnflushed));
            } else if (stones == 2) {
                EXPECT_THAT(notices, testing::IsEmpty());
                EXPECT_THAT(failed, testing::AnyOf(SystemCall::Unlink, SystemCall::Link, SystemCall::Rename));
            } else {
                EXPECT_THAT(notices, testing::ElementsAre(kNotSaved));
            }
            // The log says what became of the old main file.
            const bool backupFailed =
                AnyOf(log.errors, [](const std::string& line) { return Contains(line, "旧主档备份失败"); });
            if (backupFailed) {
                EXPECT_EQ(cut.StonesIn(cut.main + ".bak"), 0);
            }

            // The next save is written whole, and tells of the end of the failures that were told.
            const auto mainBefore = cut.host.ReadFile(cut.main);
            auto three = WithStones(3);
            ASSERT_TRUE(saves.Save(three));
            const std::vector<std::string> recovered = {"存档已恢复正常写入，当前进度已保存"};
            EXPECT_EQ(TakeNotices(saves), notices.empty() ? std::vector<std::string>{} : recovered);
            const std::map<std::string, std::string> written = {
                {"veyrhold_save.json", Digest(SaveEnvelope::Seal(WithStones(3), cut.host.utc))},
                {"veyrhold_save.json.bak", Digest(mainBefore)}};
            EXPECT_EQ(FilesIn(cut.host), written);
        }
    }
}

/// A save at once, or one on the save's thread, by the parameter.
struct SaveFaultsEitherWay : testing::TestWithParam<bool> {
    const bool background = GetParam();
};

TEST_P(SaveFaultsEitherWay, ALargeSaveThatTheSystemRefusesPartWayKeepsTheFilesAsTheyWereAndSaysWhy) {
    // Written while it is sealed, a large save has written much of its file, from the sealing's own threads, when the
    // system refuses a piece of it.
    const struct {
        int error;
        std::string_view reason;
    } refusals[] = {{ENOSPC, "存储空间不足"}, {EFBIG, "存档文件超过了系统允许的文件大小"}, {EIO, "存储设备读写出错"}};
    for (const auto& [error, reason] : refusals) {
        SCOPED_TRACE(fmt::format("{} {}", background ? "on the save's thread" : "at once", error));
        DurableHost host;
        host.backgroundSaves = background;
        SaveService saves;
        GameState state = WithStones(0);
        for (int piece = 0; piece < 4000; ++piece)
            state.inventory.emplace_back("iron_sword", 1, fmt::format("gear_{}", piece));
        const auto save = [&](int64_t stones) {
            state.spiritStones = stones;
            SaveOn(saves, state, background);
        };
        save(0);
        save(1);
        ASSERT_GT(host.ReadFile(saves.MainPath()).size(), 300'000u);
        const auto before = FilesIn(host);
        std::atomic<int> writes = 0;
        host.systemFault = [&, error](SystemCall call, const std::string& path) {
            return call == SystemCall::Write && path.ends_with(".tmp") && ++writes == 3 ? error : 0;
        };
        save(2);
        host.systemFault = nullptr;
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(fmt::format(
                                            "存档写入失败：{}。当前进度尚未保存，游戏会继续尝试保存", reason)));
        EXPECT_EQ(FilesIn(host), before);
        EXPECT_EQ(writes, 3);

        save(3);
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre("存档已恢复正常写入，当前进度已保存"));
        SaveService next;
        EXPECT_EQ(next.Load().spiritStones, 3);
    }
}

TEST_P(SaveFaultsEitherWay, ASaveWhoseFileCannotBeReadBackIsNotPutInPlace) {
    // The file is read back while the storage device takes it, on a lane of the seal: a read that keeps failing is a
    // failed save, told by why it failed, and one that fails once is tried again.
    const struct {
        int failing;
        bool atTheLimit;
        std::string_view notice;
    } reads[] = {
        {1, false, ""},
        {3, false, kNotSaved},
        {3, true, "存档写入失败：同时打开的文件数已达系统上限。当前进度尚未保存，游戏会继续尝试保存"},
    };
    for (const auto& [failing, atTheLimit, notice] : reads) {
        SCOPED_TRACE(fmt::format("{}, {} reads failing{}", background ? "on the save's thread" : "at once", failing,
                                 atTheLimit ? " at the limit on open files" : ""));
        DurableHost host;
        host.backgroundSaves = background;
        SaveService saves;
        GameState state = WithStones(1);
        saves.Save(state);
        const auto before = FilesIn(host);
        std::atomic<int> reads = 0;
        host.fileFault = [&](FileOperation operation, const std::string& path) {
            const bool fails = operation == FileOperation::Read && path.ends_with(".tmp") && ++reads <= failing;
            if (fails && atTheLimit) throw FileError(path + ": EMFILE", FileProblem::OpenFileLimit, path);
            return fails ? FileFault::Fail : FileFault::None;
        };
        state.spiritStones = 2;
        SaveOn(saves, state, background);
        host.fileFault = nullptr;
        if (notice.empty()) {
            EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
            EXPECT_EQ(SaveService().Load().spiritStones, 2);
            continue;
        }
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(notice));
        // The main file and the backup stay as they were.
        auto after = FilesIn(host);
        after.erase("veyrhold_save.json.tmp");
        EXPECT_EQ(after, before);
    }
}

TEST_P(SaveFaultsEitherWay, AFileCutShortIsReadBackAsWrittenNotAsTheLeftoverItReplaces) {
    // A save cut off before its move left its file, which the next save of the same state makes again. Written half,
    // that one is read back only once it is written, however long the system takes to make it, and is no save.
    SCOPED_TRACE(background ? "on the save's thread" : "at once");
    TestHost host;
    host.backgroundSaves = background;
    SaveService saves;
    GameState state = WithStones(1);
    saves.Save(state);
    const auto mainBefore = host.ReadFile(saves.MainPath());
    state.spiritStones = 2;
    host.WriteFile(saves.TempPath(), SaveEnvelope::Seal(state, host.utc));
    const std::string temporary = saves.TempPath();
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Write && path == temporary ? FileFault::ShortWrite : FileFault::None;
    };
    host.systemFault = [&](SystemCall call, const std::string& path) {
        if (call == SystemCall::Open && path == temporary) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return 0;
    };
    SaveOn(saves, state, background);
    host.fileFault = nullptr;
    host.systemFault = nullptr;
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(kNotReadBack));
    EXPECT_EQ(host.ReadFile(saves.MainPath()), mainBefore);
}

TEST_P(SaveFaultsEitherWay, AReadBackOfAFileThatFailedItsFlushDoesNotFailItsWriteUnderTheOtherName) {
    // The device fails to flush the temporary file and to remove it, so the save writes the other temporary name. The
    // first file's read back, still on the lane that takes the next file's checksum, fails too: that is no failure of
    // the next file's.
    SCOPED_TRACE(background ? "on the save's thread" : "at once");
    DurableHost host;
    host.backgroundSaves = background;
    SaveService saves;
    GameState state = WithStones(1);
    saves.Save(state);
    const std::string temporary = saves.TempPath();
    host.systemFault = [&](SystemCall call, const std::string& path) {
        return (call == SystemCall::Sync || call == SystemCall::Unlink) && path == temporary ? EIO : 0;
    };
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Read && path == temporary ? FileFault::Fail : FileFault::None;
    };
    state.spiritStones = 2;
    SaveOn(saves, state, background);
    host.systemFault = nullptr;
    host.fileFault = nullptr;
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    EXPECT_EQ(SaveEnvelope::Open(host.ReadFile(saves.MainPath())).state.value().spiritStones, 2);
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrInTheBackground, SaveFaultsEitherWay, testing::Bool());

TEST(SaveFaults, AKillAtAnySystemCallOfASaveLeavesTheFilesOfTheSaveOrOfTheOneBefore) {
    for (const auto& [links, large] : kSaves) {
        for (int target = 0;; ++target) {
            CutSave cut(target, true, links, large);
            SCOPED_TRACE(Traced(cut));
            {
                SaveService saves;
                saves.Load();
                try {
                    cut.Save(saves);
                } catch (Killed) {
                }
            }
            if (!cut.Reached()) {
                ExpectCallsOnLanes(cut);
                break;
            }
            EXPECT_TRUE(cut.mainAlways || !links);

            SaveService next;
            const int64_t stones = next.Load().spiritStones;
            EXPECT_THAT(stones, testing::AnyOf(1, 2));
            EXPECT_EQ(next.LastRecoveryMessage(), "");
            EXPECT_EQ(next.PendingNotice(), nullptr);
            EXPECT_EQ(FilesIn(cut.host), stones == 2 ? cut.finished : cut.before);
        }
    }
}

/// Whether a call flushed the folder after the last of `calls` that moved a file.
bool FlushedAfterTheLastMove(const std::vector<SystemCall>& calls) {
    const auto moved = std::ranges::find(calls.rbegin(), calls.rend(), SystemCall::Rename);
    return moved != calls.rend() && std::find(moved.base(), calls.end(), SystemCall::SyncFolder) != calls.end();
}

TEST(SaveFaults, AMainFileCopiedBackFromTheBackupIsNeverPartlyAtItsNameAndIsFlushedThere) {
    // Where the file system links no files, the old main file is moved to the backup's name; the new one then fails to
    // take the main name, and the backup is copied back to it. The copy is killed at each of its system calls in turn.
    for (int target = 0;; ++target) {
        SCOPED_TRACE(fmt::format("system call {} of the copy", target));
        DurableHost host;
        const std::string main = host.DataFolder() + "/veyrhold_save.json";
        {
            SaveService saves;
            auto zero = WithStones(0), one = WithStones(1);
            saves.Save(zero);
            saves.Save(one);
        }
        const std::string kept = Digest(host.ReadFile(main));
        bool moveFailed = false;
        std::vector<SystemCall> copying;
        host.systemFault = [&](SystemCall call, const std::string& path) {
            if (call == SystemCall::Link) return EPERM;
            if (moveFailed) {
                copying.push_back(call);
                if (std::ssize(copying) - 1 == target) throw Killed{};
            } else if (call == SystemCall::Rename && path == main) {
                moveFailed = true;
                return EIO;
            }
            return 0;
        };
        {
            SaveService saves;
            saves.Load();
            auto two = WithStones(2);
            try {
                EXPECT_FALSE(saves.Save(two));
            } catch (Killed) {
            }
        }
        host.systemFault = nullptr;
        ASSERT_TRUE(moveFailed);
        if (host.FileExists(main)) {
            EXPECT_EQ(Digest(host.ReadFile(main)), kept);
        }
        if (std::ssize(copying) <= target) {
            EXPECT_EQ(Digest(host.ReadFile(main)), kept);
            EXPECT_TRUE(FlushedAfterTheLastMove(copying));
            break;
        }
        EXPECT_THAT(SaveService().Load().spiritStones, testing::AnyOf(1, 2));
    }
}

TEST(SaveFaults, TheCopyBeforeAnImportReplacesTheOlderOneOnlyWholeAndIsFlushed) {
    for (const bool killed : {false, true}) {
        for (int target = 0;; ++target) {
            SCOPED_TRACE(fmt::format("system call {} of the copy, {}", target, killed ? "killed" : "failed"));
            DurableHost host;
            SaveService saves;
            auto state = WithStones(1);
            saves.Save(state);
            ASSERT_TRUE(saves.BackupBeforeMigration());
            const std::string path = saves.MigrationBackupPath(), older = Digest(host.ReadFile(path));
            state.spiritStones = 2;
            saves.Save(state);
            const std::string newer = Digest(host.ReadFile(saves.MainPath()));
            std::vector<SystemCall> calls;
            host.systemFault = [&](SystemCall call, const std::string&) {
                calls.push_back(call);
                if (std::ssize(calls) - 1 != target) return 0;
                if (killed) throw Killed{};
                return EIO;
            };
            std::optional<std::string> made;
            try {
                made = saves.BackupBeforeMigration();
            } catch (Killed) {
            }
            host.systemFault = nullptr;
            // One copy or the other, whole; the new one whenever it is said to be made.
            ASSERT_TRUE(host.FileExists(path));
            const std::string copy = Digest(host.ReadFile(path));
            EXPECT_THAT(copy, testing::AnyOf(older, newer));
            if (made) {
                EXPECT_EQ(copy, newer);
            }
            if (std::ssize(calls) <= target) {
                EXPECT_EQ(made, "veyrhold_save.json.before_migration");
                EXPECT_TRUE(FlushedAfterTheLastMove(calls));
                break;
            }
            EXPECT_EQ(made, std::nullopt);
        }
    }
}

}  // namespace
