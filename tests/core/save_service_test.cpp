/*
 * Drives a SaveService over the files of a test host and checks three things: which copy a load
 * takes, what then stands on disk, and what the player is told. Faults come in through
 * host.fileFault, a hook that is asked about an operation and its path and lets it run, makes it
 * fail, blocks it for a while or throws out of it. A usual test arranges the main, backup and
 * temporary files, sets the hook, loads or saves, clears the hook and compares. The checks read
 * through the same host, so a hook that fails reads has to be cleared first. Notices build up in
 * the service until TakeNotices takes them, so an expectation covers what was told since the last
 * taking.
 */
#include "core/save/save_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <sys/stat.h>

#include "base/crypto.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/state_json.h"
#include "mutator.h"
#include "support/log_capture.h"
#include "support/run_length.h"
#include "support/running_game.h"
#include "support/save_notices.h"
#include "support/sealed_payload.h"

using testing::AnyOfArray;

namespace {

/// States are told apart by their spirit stones; a new game has 500.
GameState WithStones(int64_t stones) {
    GameState state = NewState();
    state.spiritStones = stones;
    return state;
}

// The order of the members matters: the service is built after the host and destroyed before it,
// and the path is asked of the service once that exists.
struct SaveFiles : testing::Test {
    // The age counts back from the host's clock and decides which copy a load prefers. Age 0 is
    // written now, 1 is one tick older, and Ticks(-1) lies one tick in the future, newer than
    // anything saved at the present time.
    void Put(const std::string& path, int64_t stones, Ticks age) {
        host.WriteFile(path, SaveEnvelope::Seal(WithStones(stones), host.utc - age));
    }
    // A file that opens to no state makes value() throw, so the test fails there instead of
    // comparing the stones of some default state.
    int64_t StonesIn(const std::string& path) {
        return SaveEnvelope::Open(host.ReadFile(path)).state.value().spiritStones;
    }

    TestHost host;
    SaveService saves;
    const std::string main = saves.MainPath();
};

TEST_F(SaveFiles, WritesAKeyedEnvelopeAndKeepsThePreviousSave) {
    // With no file at all a load gives a new game, and a save that does not exist is not damage,
    // so there is no recovery message.
    EXPECT_EQ(saves.Load().inventory.size(), 4u);
    EXPECT_EQ(saves.LastRecoveryMessage(), "");
    auto first = WithStones(1), second = WithStones(2);
    ASSERT_TRUE(saves.Save(first) && saves.Save(second));

    const JsonDocument file(host.ReadFile(host.DataFolder() + "/veyrhold_save.json"));
    // The checksum covers the format number, the time of writing and the payload, joined by line
    // breaks, so a change to the time alone breaks it as well. The expected text can use host.utc
    // because the test's clock has not moved since the save.
    const std::string signedText = fmt::format("2\n{}\n{}", host.utc, file.Root()["payload"].AsString().value());
    EXPECT_EQ(file.Root()["checksum"].AsString(), ToHex(HmacSha256("Ambrevast.Save.Integrity.2026", signedText)));
    EXPECT_EQ(StonesIn(main + ".bak"), 1);
    EXPECT_FALSE(host.FileExists(main + ".tmp"));
    EXPECT_EQ(saves.Load().spiritStones, 2);
    EXPECT_EQ(saves.LastRecoveryMessage(), "");
}

TEST_F(SaveFiles, ANewerTemporaryFileIsASaveCutOffThatTheStartFinishesUntold) {
    // Beside a sound main file, or where the main file had been moved to the backup's name, as on a file system
    // without links; a damaged main is told of.
    for (const bool mainMoved : {false, true}) {
        SCOPED_TRACE(mainMoved);
        // In both rounds the temporary file is one tick newer than the other copy, so 2 beats 1.
        // The second round has to delete the main file because the first one left 2 in it, which
        // would stand in for the moved file.
        Put(mainMoved ? saves.BackupPath() : main, 1, 1);
        if (mainMoved) host.DeleteFile(main);
        Put(saves.TempPath(), 2, 0);
        EXPECT_EQ(saves.Load().spiritStones, 2);
        EXPECT_EQ(saves.LastRecoveryMessage(), "");
        EXPECT_EQ(saves.PendingNotice(), nullptr);
        EXPECT_EQ(StonesIn(main), 2);
        EXPECT_EQ(StonesIn(saves.BackupPath()), 1);
        EXPECT_FALSE(host.FileExists(saves.TempPath()));
    }
    // The main file held 2 until now and the backup holds 1. With the main file damaged, the
    // temporary file's 3 is both sound and newest, and it is taken as before, but this time with a
    // message, since real damage was found.
    host.WriteFile(main, "damaged");
    Put(saves.TempPath(), 3, 0);
    EXPECT_EQ(saves.Load().spiritStones, 3);
    EXPECT_THAT(saves.LastRecoveryMessage(), testing::StartsWith("检测到主档异常，已从veyrhold_save.json.tmp自动恢复"));
}

TEST_F(SaveFiles, ACutOffSaveThatTheStartCannotFinishIsToldAsAnyOtherSave) {
    const std::pair<FileOperation, std::string_view> faults[] = {
        {FileOperation::Move, "存档写入失败：存储设备读写出错。当前进度尚未保存，游戏会继续尝试保存"},
        {FileOperation::Sync,
         "存档已写入，但存储设备未能确认保存：存储设备读写出错。此时断电可能回到之前的进度，游戏会继续尝试保存"},
    };
    // A failing move leaves the cut-off save at its temporary name, so it counts as not saved. A
    // failing flush comes after the file is in place, so it counts as written but unconfirmed. In
    // both cases the load still returns the newer 2.
    for (const auto& [failed, told] : faults) {
        SCOPED_TRACE(told);
        Put(main, 1, 1);
        Put(saves.TempPath(), 2, 0);
        host.fileFault = [failed](FileOperation operation, const std::string&) {
            return operation == failed ? FileFault::Fail : FileFault::None;
        };
        EXPECT_EQ(saves.Load().spiritStones, 2);
        host.fileFault = nullptr;
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(told));
        // The copy that could not be put in place is the sound one, which the next save puts there first.
        auto state = WithStones(3);
        EXPECT_TRUE(saves.Save(state));
        EXPECT_EQ(StonesIn(main), 3);
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre("存档已恢复正常写入，当前进度已保存"));
        // The save of 3 left a backup stamped with the present clock, the same time as the
        // temporary file that the next round puts down. Removing it leaves that round with just
        // its own two files to choose from.
        host.DeleteFile(saves.BackupPath());
    }
}

TEST_F(SaveFiles, ASaveThatFirstPutsACutOffSaveInPlaceIsToldByWhatBecameOfItsOwnState) {
    Put(main, 1, 1);
    Put(saves.TempPath(), 2, 0);
    host.fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Move ? FileFault::Fail : FileFault::None;
    };
    EXPECT_EQ(saves.Load().spiritStones, 2);
    // Takes the notices of the failed start, so that nothing from it is left over for later
    // checks.
    TakeNotices(saves);
    // The sound copy goes in place, and the state's own file cannot be written.
    host.fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Write ? FileFault::DiskFull : FileFault::None;
    };
    auto state = WithStones(3);
    // The result speaks for the state passed in, not for the disk as a whole: the call fails
    // although the main file went from 1 to 2 when the waiting copy was moved into place.
    EXPECT_FALSE(saves.Save(state));
    EXPECT_EQ(StonesIn(main), 2);
    host.fileFault = nullptr;
    EXPECT_TRUE(saves.Save(state));
    EXPECT_EQ(StonesIn(main), 3);
}

TEST_F(SaveFiles, OfCopiesWrittenAtOneTimeTheMainFileWins) {
    Put(main, 1, 0);
    Put(saves.BackupPath(), 2, 0);
    EXPECT_EQ(saves.Load().spiritStones, 1);
    EXPECT_EQ(saves.LastRecoveryMessage(), "");
    // A bare state is as old as its file.
    for (const auto& [backupAge, stones] : {std::pair(Hours(1), 9), std::pair(Ticks(-1), 2)}) {
        host.WriteFile(main, R"({"saveVersion":75,"spiritStones":9})");
        Put(saves.BackupPath(), 2, backupAge);
        EXPECT_EQ(saves.Load().spiritStones, stones);
    }
}

TEST_F(SaveFiles, ADamagedMainFileGivesWayToTheBackup) {
    const std::string sound = SaveEnvelope::Seal(WithStones(12345), host.utc);
    // The flag says whether the text still reads as a sealed save whose checksum no longer
    // matches. Only the first case does: its stones were changed from 12345 to 99999 with the rest
    // intact. The others are cut short, lack a field, hold no game or are not an envelope. The
    // million open brackets would exhaust the stack of a parser that recursed without a limit.
    const std::pair<std::string, bool> damagedAndEdited[] = {
        {ReplaceAll(sound, "12345", "99999"), true},
        {sound.substr(0, sound.size() / 2), false},
        {ReplaceAll(sound, "payload", "paylaod"), false},
        {"{}", false},
        // Sealed as the game seals a save, but holding no game: newer than the backup, which still wins.
        {SealedAround("{}", host.utc), false},
        {SealedAround(R"({"spiritStones":9})", host.utc), false},
        {SealedAround("[]", host.utc), false},
        {"", false},
        {Repeat("[", 1'000'000), false},
    };
    int number = 1;
    for (const auto& [text, edited] : damagedAndEdited) {
        host.WriteFile(main, text);
        // Put again in each round, an hour old, so that a damaged main file sealed at the present
        // time would win if age were weighed before soundness.
        Put(saves.BackupPath(), 7, Hours(1));
        EXPECT_EQ(saves.Load().spiritStones, 7);
        // The damaged main file is kept under a numbered name of its own before the backup is saved over it.
        const std::string copy = number == 1 ? "veyrhold_save.json.invalid.recovery"
                                             : fmt::format("veyrhold_save.json.invalid.{}.recovery", number);
        ++number;
        EXPECT_EQ(saves.LastRecoveryMessage(),
                  "检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档已另存为 " + copy);
        EXPECT_EQ(host.ReadFile(host.DataFolder() + "/" + copy), text);
        EXPECT_EQ(saves.LastLoadHadParseableIntegrityFailure(), edited);
        // Both names must hold the sound state after the recovery. Rotating the damaged main file
        // into the backup's name in the usual way would have put damage over the copy just
        // recovered from.
        EXPECT_EQ(StonesIn(main), 7);
        EXPECT_EQ(StonesIn(saves.BackupPath()), 7);
    }
}

/// What the tools read to set their clocks by, before the game starts on the same files.
TEST_F(SaveFiles, APeekGivesTheStateThatALoadWouldAndTouchesNothing) {
    // A snapshot from file name to contents. Comparing two of them shows a file added, removed or
    // changed, so an equal pair means that the peek left no copy, repair or notice behind.
    const auto files = [this] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(host.DataFolder())) {
            contents[entry.path().filename()] = host.ReadFile(entry.path());
        }
        return contents;
    };
    // An empty folder gives no state at all, where Load would give a new game.
    EXPECT_FALSE(saves.Peek().has_value());
    Put(main, 1, 1);
    Put(saves.TempPath(), 2, 0);
    host.WriteFile(saves.BackupPath(), "damaged");
    auto before = files();
    // The temporary file's 2 is a tick newer than the main file's 1, and the damaged backup is
    // passed over without being copied aside.
    EXPECT_EQ(saves.Peek().value_or(GameState{}).spiritStones, 2);
    EXPECT_EQ(files(), before);

    // The backup is still damaged from before, so with these two no sound copy is left, and the
    // load below counts three recovery copies.
    for (const std::string& damaged : {main, saves.TempPath()}) host.WriteFile(damaged, "damaged");
    before = files();
    EXPECT_FALSE(saves.Peek().has_value());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(saves.PendingNotice(), nullptr);
    // The start that follows finds the files as they were, and tells of them once.
    saves.Load();
    EXPECT_THAT(TakeNotices(saves),
                testing::ElementsAre("存档完整性异常，已额外保留 3 份恢复副本，请勿卸载游戏并联系官方协助"));
}

TEST_F(SaveFiles, OlderFormsAreUpgraded) {
    // The two older forms are a state with no envelope, and an envelope of format 1 whose checksum
    // is a plain SHA-256 of the payload, without a key. Doubled braces in the format string stand
    // for single ones.
    const std::string bare = R"({"saveVersion":75,"spiritStones":9})";
    const std::string unkeyed =
        fmt::format(R"({{"formatVersion":1,"payload":{},"checksum":"{}"}})", ToJson(bare), ToHex(Sha256(bare)));
    for (const auto& text : {bare, unkeyed}) {
        host.WriteFile(main, text);
        // An upgrade saves, and may leave a backup from the round before. Each form has to be read
        // from the main file alone.
        host.DeleteFile(saves.BackupPath());
        EXPECT_EQ(saves.Load().spiritStones, 9);
        EXPECT_EQ(saves.LastRecoveryMessage(), "已将旧版存档安全升级为校验存档");
        EXPECT_FALSE(SaveEnvelope::Open(host.ReadFile(main)).legacy);
    }
}

TEST_F(SaveFiles, EachIncidentOfDamageKeepsCopiesOfItsOwn) {
    // Neither text is a save, so each call must fall back to a new game with its 500 stones. The
    // texts serve as identities: a copy is recognised by its contents, which is how a repeated
    // incident is told from a new one.
    const auto loadOf = [&](std::string_view mainText, std::string_view backupText) {
        host.WriteFile(main, mainText);
        host.WriteFile(saves.BackupPath(), backupText);
        EXPECT_EQ(saves.Load().spiritStones, 500);
        return saves.LastRecoveryMessage();
    };
    // Lies beside the two files of the first call, which makes three copies. It is deleted before
    // the second incident so that only the main file and the backup count there.
    host.WriteFile(saves.TempPath(), "first temporary");
    EXPECT_EQ(loadOf("first", "first backup"), "存档完整性异常，已额外保留 3 份恢复副本，请勿卸载游戏并联系官方协助");
    // The same files met again are already kept.
    EXPECT_EQ(loadOf("first", "first backup"), "存档完整性异常，原文件已保留，请勿卸载游戏并联系官方协助");
    host.DeleteFile(saves.TempPath());
    EXPECT_EQ(loadOf("second", "second backup"), "存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助");
    // A name that something else has taken is passed over.
    host.WriteFile(main + ".invalid.3.recovery", "not ours");
    EXPECT_EQ(loadOf("third", "second backup"), "存档完整性异常，已额外保留 1 份恢复副本，请勿卸载游戏并联系官方协助");

    // The main file's copies take the plain name, then 2. Number 3 is held by a foreign file that
    // must keep its text, so the third damaged main file goes to 4. The backup has two copies
    // only, because its second text was met twice and kept once.
    const std::pair<std::string, std::string_view> kept[] = {
        {main + ".invalid.recovery", "first"},
        {saves.TempPath() + ".invalid.recovery", "first temporary"},
        {saves.BackupPath() + ".invalid.recovery", "first backup"},
        {main + ".invalid.2.recovery", "second"},
        {saves.BackupPath() + ".invalid.2.recovery", "second backup"},
        {main + ".invalid.3.recovery", "not ours"},
        {main + ".invalid.4.recovery", "third"},
    };
    for (const auto& [path, text] : kept) EXPECT_EQ(host.ReadFile(path), text) << path;
    EXPECT_FALSE(host.FileExists(saves.BackupPath() + ".invalid.3.recovery"));
}

TEST_F(SaveFiles, ADamagedFileThatCannotBeKeptIsNotCountedAsKept) {
    // Keeping a damaged file can go by a copy to a recovery name or by a move, so both ways are
    // closed, and only for paths of the backup. The main file can still be kept, which gives one
    // kept and one not.
    host.fileFault = [](FileOperation operation, const std::string& path) {
        const bool keeping = Contains(path, "recovery") || operation == FileOperation::Move;
        return keeping && path.find("veyrhold_save.json.bak") != std::string::npos ? FileFault::Fail : FileFault::None;
    };
    host.WriteFile(main, "damaged");
    host.WriteFile(saves.BackupPath(), "damaged backup");
    saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(),
              "存档完整性异常，已额外保留 1 份恢复副本，另有 1 份异常档案未能保留（存储设备读写出错），"
              "请勿卸载游戏并联系官方协助");
    EXPECT_EQ(host.ReadFile(main + ".invalid.recovery"), "damaged");
}

TEST_F(SaveFiles, WhatALoadRepairedIsToBeShown) {
    host.WriteFile(main, "damaged");
    saves.Load();
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(saves.LastRecoveryMessage()));
    // The damaged main file is still there but its copy exists by now, so the second load tells of
    // kept originals and counts no new copies.
    saves.Load();
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre("存档完整性异常，原文件已保留，请勿卸载游戏并联系官方协助"));
    // A sound save makes the next load quiet.
    auto state = saves.Load();
    TakeNotices(saves);
    saves.Save(state);
    saves.Load();
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
}

TEST_F(SaveFiles, ARunOfFailedSavesIsToldOnceAndItsEndToo) {
    const std::pair<FileFault, std::string_view> faults[] = {
        {FileFault::DiskFull, "存储空间不足"},
        {FileFault::Denied, "没有写入存档文件夹的权限"},
        {FileFault::ReadOnly, "存档文件夹所在的存储设备为只读"},
        {FileFault::Fail, "存储设备读写出错"},
    };
    auto state = WithStones(1);
    ASSERT_TRUE(saves.Save(state));
    for (const auto& [fault, reason] : faults) {
        // Only writes fail. Reads, moves and removals go on working, so the reason that is told
        // can come from the write alone.
        host.fileFault = [fault](FileOperation operation, const std::string&) {
            return operation == FileOperation::Write ? fault : FileFault::None;
        };
        state.spiritStones = 2;
        EXPECT_FALSE(saves.Save(state));
        // The second failure belongs to the same run as the first and adds no notice of its own.
        EXPECT_FALSE(saves.Save(state));
        host.fileFault = nullptr;
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(fmt::format(
                                            "存档写入失败：{}。当前进度尚未保存，游戏会继续尝试保存", reason)));
        EXPECT_EQ(StonesIn(main), 1);
        // Puts 1 back into the main file, which the next round compares against after its
        // failures. The second good save shows that the end of a run is told once as well.
        state.spiritStones = 1;
        EXPECT_TRUE(saves.Save(state) && saves.Save(state));
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre("存档已恢复正常写入，当前进度已保存"));
    }
}

TEST_F(SaveFiles, ABackupBlockedAsACutOffSaveIsPutInPlaceIsToldThoughTheNewerSaveFails) {
    Put(main, 1, 1);
    Put(saves.TempPath(), 2, 0);
    const auto failAt = [this](FileOperation failed) {
        host.fileFault = [failed](FileOperation operation, const std::string&) {
            return operation == failed ? FileFault::Fail : FileFault::None;
        };
    };
    failAt(FileOperation::Move);
    EXPECT_EQ(saves.Load().spiritStones, 2);
    TakeNotices(saves);
    std::filesystem::create_directories(saves.BackupPath() + "/kept");
    // From here moves work again and writes do not. The waiting 2 is renamed into place, which
    // meets the folder at the backup's name, and the new 3 cannot be written at all.
    failAt(FileOperation::Write);
    auto state = WithStones(3);
    EXPECT_FALSE(saves.Save(state));
    host.fileFault = nullptr;
    EXPECT_EQ(StonesIn(main), 2);
    // Only the blocked backup is new. The failure itself was told at the load and taken above, and
    // this save merely continues that run, so it adds no second failure notice.
    EXPECT_THAT(TakeNotices(saves),
                testing::ElementsAre("存档文件 veyrhold_save.json.bak 的位置被同名文件夹占用，存档会照常保存，"
                                     "但在移走它之前不再保留上一份存档作为备份"));
}

TEST_F(SaveFiles, SavesThatFailAndWorkByTurnsUnseenLeaveOneFailureAndItsEnd) {
    const auto fail = [this](FileFault fault) {
        host.fileFault = [fault](FileOperation operation, const std::string&) {
            return operation == FileOperation::Write ? fault : FileFault::None;
        };
    };
    auto state = WithStones(1);
    for (const FileFault fault : {FileFault::Fail, FileFault::Denied, FileFault::DiskFull}) {
        fail(fault);
        EXPECT_FALSE(saves.Save(state));
        host.fileFault = nullptr;
        EXPECT_TRUE(saves.Save(state));
    }
    // None of the earlier failures and recoveries has been shown. They give way to the failure
    // that still holds, so the player does not read through a list of troubles that are over.
    fail(FileFault::DiskFull);
    EXPECT_FALSE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves),
                testing::ElementsAre("存档写入失败：存储空间不足。当前进度尚未保存，游戏会继续尝试保存"));
}

TEST_F(SaveFiles, ASaveNotWrittenAfterOneWrittenButNotFlushedIsToldAsNotWritten) {
    constexpr std::string_view kUnflushed =
        "存档已写入，但存储设备未能确认保存：存储设备读写出错。此时断电可能回到之前的进度，游戏会继续尝试保存";
    constexpr std::string_view kNotSaved = "存档写入失败：存储设备读写出错。当前进度尚未保存，游戏会继续尝试保存";
    const auto failAt = [this](FileOperation failed) {
        host.fileFault = [failed](FileOperation operation, const std::string&) {
            return operation == failed ? FileFault::Fail : FileFault::None;
        };
    };
    auto state = WithStones(1);
    ASSERT_TRUE(saves.Save(state));
    for (const bool seenBetween : {true, false}) {
        SCOPED_TRACE(seenBetween ? "the first notice seen" : "neither seen");
        std::vector<std::string> notices;
        // Appends in the order shown, so the list holds what a player would have read in this
        // round, whether it was taken in one go or two.
        const auto take = [&] { std::ranges::move(TakeNotices(saves), std::back_inserter(notices)); };
        failAt(FileOperation::Sync);
        state.spiritStones = 2;
        // An unconfirmed flush still returns true, because the new state is in the main file. Only
        // the notice warns that a power cut may undo it.
        EXPECT_TRUE(saves.Save(state));
        if (seenBetween) {
            take();
            // Another written but not confirmed goes on in the same run, untold.
            EXPECT_TRUE(saves.Save(state));
            EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
        }
        failAt(FileOperation::Write);
        state.spiritStones = 3;
        EXPECT_FALSE(saves.Save(state));
        EXPECT_FALSE(saves.Save(state));
        take();
        // The failed writes of 3 leave the 2 that was written without confirmation. It is the last
        // state that reached the main file.
        EXPECT_EQ(StonesIn(main), 2);
        if (seenBetween) {
            EXPECT_THAT(notices, testing::ElementsAre(kUnflushed, kNotSaved));
        } else {
            // The two notices contradict each other on whether progress was written. When neither
            // has been seen, only the later and worse one is left.
            EXPECT_THAT(notices, testing::ElementsAre(kNotSaved));
        }
        host.fileFault = nullptr;
        ASSERT_TRUE(saves.Save(state));
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre("存档已恢复正常写入，当前进度已保存"));
    }
    // A save that is written after one that was not stays a failure, told once: it is not yet confirmed.
    failAt(FileOperation::Write);
    EXPECT_FALSE(saves.Save(state));
    failAt(FileOperation::Sync);
    EXPECT_TRUE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(kNotSaved));
}

TEST_F(SaveFiles, AFolderWhereTheTemporaryFileGoesIsWrittenAround) {
    // The entry inside matters: a folder that is not empty can neither be removed by a plain
    // remove nor be replaced by a rename, so the save has to go around it.
    std::filesystem::create_directories(saves.TempPath() + "/kept");
    auto state = WithStones(1);
    EXPECT_TRUE(saves.Save(state));
    state.spiritStones = 2;
    EXPECT_TRUE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    EXPECT_EQ(StonesIn(main), 2);
    EXPECT_EQ(StonesIn(saves.BackupPath()), 1);
    // The spare name is a passing place too. Once the save has been renamed to the main file
    // nothing may stay there.
    EXPECT_FALSE(host.FileExists(saves.SpareTempPath()));

    // With both names blocked nothing can be written, until one of them is free again.
    std::filesystem::create_directories(saves.SpareTempPath() + "/kept");
    state.spiritStones = 3;
    EXPECT_FALSE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves),
                testing::ElementsAre("存档写入失败：存档文件 veyrhold_save.json.tmp 的位置被同名文件夹占用。"
                                     "当前进度尚未保存，游戏会继续尝试保存"));
    // Frees just one of the two names. That is enough for the save, while the folder at the spare
    // name must survive untouched.
    std::filesystem::remove_all(saves.TempPath());
    EXPECT_TRUE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre("存档已恢复正常写入，当前进度已保存"));
    EXPECT_EQ(saves.Load().spiritStones, 3);
    EXPECT_TRUE(std::filesystem::is_directory(saves.SpareTempPath() + "/kept"));

    // On a device mounted read-only the folder is not what keeps the save out.
    std::filesystem::remove_all(saves.SpareTempPath());
    std::filesystem::create_directories(saves.TempPath() + "/kept");
    // Removal is refused as read-only, so the attempt to clear the temporary name yields the real
    // cause. The message must give that cause and not the folder, and the spare name must not be
    // tried, since it lies on the same device.
    host.fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Delete ? FileFault::ReadOnly : FileFault::None;
    };
    state.spiritStones = 4;
    EXPECT_FALSE(saves.Save(state));
    EXPECT_THAT(
        TakeNotices(saves),
        testing::ElementsAre("存档写入失败：存档文件夹所在的存储设备为只读。当前进度尚未保存，游戏会继续尝试保存"));
    EXPECT_FALSE(host.FileExists(saves.SpareTempPath()));
}

TEST_F(SaveFiles, WhatStandsAtTheTemporaryNameAndCanBeRemovedMakesWayForTheSave) {
    auto state = WithStones(1);
    ASSERT_TRUE(saves.Save(state));
    // A link to nowhere, and one to itself: it is removed as a name, and the save goes in its place at once.
    for (const std::string& target : {host.DataFolder() + "/gone/save", saves.TempPath()}) {
        // Writing through the first link would need a folder that does not exist, and opening the
        // second one would loop. A save that cleared the name only after looking at its target
        // would stumble on both.
        std::filesystem::create_symlink(target, saves.TempPath());
        state.spiritStones += 1;
        EXPECT_TRUE(saves.Save(state));
        EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
        EXPECT_EQ(StonesIn(main), state.spiritStones);
        // symlink_status looks at the name itself. A plain exists() follows links and reports
        // false for a dangling one, so it would pass even if the link were still there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(saves.TempPath())));
        EXPECT_FALSE(std::filesystem::exists(host.DataFolder() + "/gone"));
        EXPECT_FALSE(host.FileExists(saves.SpareTempPath()));
    }
}

TEST_F(SaveFiles, APipeAtASaveNameIsNeverWaitedOn) {
    // Opening a pipe normally blocks until somebody opens its other end, and nobody does here. One
    // careless open for reading or writing would hang the test, which is how a fault in this rule
    // would show.
    const auto pipeAt = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    // At the temporary name, which the game writes, it is removed as a name, never opened, from the first save of a
    // start on.
    pipeAt(saves.TempPath());
    auto state = saves.Load();
    state.spiritStones = 1;
    EXPECT_TRUE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    EXPECT_EQ(StonesIn(main), 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(saves.TempPath())));

    // At the main file's name nothing can be saved, and the player is told what stands there.
    std::filesystem::remove(main);
    // Unlike the temporary name, the main file's name is not cleared by force. What stands there
    // may be the player's, so the save fails, the pipe stays, and saving works again as soon as it
    // has been removed.
    pipeAt(main);
    state.spiritStones += 1;
    EXPECT_FALSE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre("存档写入失败：存档文件 veyrhold_save.json "
                                                         "的位置被同名的管道、设备之类占用。当前进度尚未保存，游戏会"
                                                         "继续尝试保存"));
    EXPECT_TRUE(std::filesystem::is_fifo(main));
    std::filesystem::remove(main);
    EXPECT_TRUE(saves.Save(state));
    EXPECT_EQ(saves.Load().spiritStones, state.spiritStones);
}

// Tells a rename from an overwrite. Writing over a file in place keeps its inode, while a rename
// brings in that of the temporary file, which existed beside the old one and so has a different
// number. Gives 0 when nothing can be found at the path.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SaveFiles, WhatStandsAtTheBackupsNameIsLeftAndTheSavesGoOnWithoutABackup) {
    const std::pair<std::function<void()>, std::string_view> blockers[] = {
        {[this] { std::filesystem::create_directories(saves.BackupPath() + "/kept"); }, "同名文件夹"},
        {[this] { ASSERT_EQ(mkfifo(saves.BackupPath().c_str(), 0600), 0); }, "同名的管道、设备之类"},
    };
    auto state = WithStones(1);
    for (const auto& [block, what] : blockers) {
        SCOPED_TRACE(what);
        state.spiritStones += 1;
        ASSERT_TRUE(saves.Save(state));
        // The save before this may have made a regular backup file, which has to go before a
        // folder or pipe can take its name.
        std::filesystem::remove(saves.BackupPath());
        block();
        // Remembered so that it can be seen after all the saves that the folder or pipe was left
        // standing and not replaced by a file.
        const auto kind = std::filesystem::symlink_status(saves.BackupPath()).type();
        for (int save = 1; save <= 2; ++save) {
            const ino_t before = InodeOf(main);
            state.spiritStones += 1;
            EXPECT_TRUE(saves.Save(state));
            EXPECT_EQ(StonesIn(main), state.spiritStones);
            // Put in place by a rename, not written over where it stood.
            EXPECT_NE(InodeOf(main), before);
        }
        // Told once, though every save goes without a backup.
        EXPECT_THAT(TakeNotices(saves),
                    testing::ElementsAre(fmt::format("存档文件 veyrhold_save.json.bak 的位置被{}占用，存档会照常保存，"
                                                     "但在移走它之前不再保留上一份存档作为备份",
                                                     what)));
        // A save that fails in between is no save that kept a backup: it is not told again.
        host.fileFault = [](FileOperation operation, const std::string&) {
            return operation == FileOperation::Write ? FileFault::DiskFull : FileFault::None;
        };
        EXPECT_FALSE(saves.Save(state));
        host.fileFault = nullptr;
        state.spiritStones += 1;
        EXPECT_TRUE(saves.Save(state));
        // The blocked backup was told before the failure. A failed save in between must not reset
        // that memory, so only the failure and its end appear here.
        EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(testing::StartsWith("存档写入失败：存储空间不足"),
                                                             "存档已恢复正常写入，当前进度已保存"));
        EXPECT_EQ(std::filesystem::symlink_status(saves.BackupPath()).type(), kind);
        // The old main file is linked under a passing name on its way to the backup. When the
        // backup's own name is blocked, that link must be cleared away again, as must the
        // temporary file.
        EXPECT_FALSE(std::filesystem::exists(saves.BackupLinkPath()));
        EXPECT_FALSE(std::filesystem::exists(saves.TempPath()));
        EXPECT_EQ(saves.Load().spiritStones, state.spiritStones);

        // Once it is gone the old main file is the backup again.
        std::filesystem::remove_all(saves.BackupPath());
        state.spiritStones += 1;
        EXPECT_TRUE(saves.Save(state));
        // No restart is needed: the first save after the obstacle has gone rotates the old main
        // file again, and the backup is one save behind as usual.
        EXPECT_EQ(StonesIn(saves.BackupPath()), state.spiritStones - 1);
        EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    }
}

TEST_F(SaveFiles, AFolderAtANameThatTheBackupPassesThroughStillLeavesABackup) {
    // Where the old main file is linked on its way to the backup's name, and where the backup that it replaces waits.
    int64_t stones = 0;
    // The counter runs on across the rounds, 1 and 2 in the first and 3 and 4 in the second, so a
    // backup left from an earlier round cannot pass for the right one.
    for (const std::string& name : {saves.BackupLinkPath(), saves.ReplacedBackupPath()}) {
        SCOPED_TRACE(name);
        auto state = WithStones(++stones);
        ASSERT_TRUE(saves.Save(state));
        std::filesystem::create_directories(name + "/kept");
        state.spiritStones = ++stones;
        EXPECT_TRUE(saves.Save(state));
        EXPECT_EQ(StonesIn(main), stones);
        EXPECT_EQ(StonesIn(saves.BackupPath()), stones - 1);
        EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
        EXPECT_TRUE(std::filesystem::is_directory(name + "/kept"));
        std::filesystem::remove_all(name);
    }
}

TEST_F(SaveFiles, TheBackupThatASaveReplacesIsKeptWholeUntilTheSaveIsInPlaceAndThenGoes) {
    const std::string replaced = saves.ReplacedBackupPath();
    // Reads past the host on purpose. It is called from inside the fault hook, and a read through
    // the host would enter that hook again.
    const auto bytesAt = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    auto state = WithStones(1);
    ASSERT_TRUE(saves.Save(state));
    // Written at once, and on the save's own thread, where a frame finds the save in place while it is removed.
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "on the save's thread" : "at once");
        host.backgroundSaves = background;
        ++state.spiritStones;
        ASSERT_TRUE(saves.Save(state));
        const std::string oldBackup = bytesAt(saves.BackupPath());
        // Atomic because in the second round the hook runs on the save's thread while the test's
        // thread waits on the same flags.
        std::atomic<bool> keptAtTheFlush = false, removing = false, released = false;
        host.fileFault = [&](FileOperation operation, const std::string& path) {
            // Flushing the main file is the step that confirms the new save. Until then a power
            // cut could undo the rename, so the backup being replaced must still be there, byte
            // for byte.
            if (operation == FileOperation::Sync && path == main) keptAtTheFlush = bytesAt(replaced) == oldBackup;
            // Holds the save's thread at the removal of the old backup until the main thread lets
            // go. The wait is bounded at 5000 sleeps of a millisecond, so a failed check ends the
            // test instead of hanging it.
            if (operation == FileOperation::Delete && path == replaced && background) {
                removing = true;
                for (int wait = 0; wait < 5000 && !released; ++wait) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            return FileFault::None;
        };
        ++state.spiritStones;
        const SaveNumber save = saves.SaveInBackground(state);
        if (background) {
            while (!removing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The thread still stands in the removal at this point. Collecting must already report
            // the save as ended, since its file is in place and confirmed, so the game need not
            // wait for the tidying up.
            saves.Collect();
            EXPECT_TRUE(saves.Ended(save));
            released = true;
            saves.Flush();
        }
        EXPECT_TRUE(saves.Ended(save));
        host.fileFault = nullptr;
        EXPECT_TRUE(keptAtTheFlush);
        EXPECT_EQ(StonesIn(main), state.spiritStones);
        EXPECT_EQ(StonesIn(saves.BackupPath()), state.spiritStones - 1);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(replaced)));
        EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    }

    // One that cannot be removed is no failed save. It is logged by the next save, which removes it.
    host.backgroundSaves = false;
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Delete && path == replaced ? FileFault::Fail : FileFault::None;
    };
    ++state.spiritStones;
    EXPECT_TRUE(saves.Save(state));
    host.fileFault = nullptr;
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    // The leftover is two saves behind: with the main file at n and the backup at n - 1, the
    // backup that was replaced held n - 2.
    EXPECT_EQ(SaveEnvelope::Open(bytesAt(replaced)).state.value().spiritStones, state.spiritStones - 2);
    // Started after the save whose removal failed, so the warning caught here must come from the
    // save that follows.
    const LogCapture log;
    ++state.spiritStones;
    EXPECT_TRUE(saves.Save(state));
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("[存档] 清理被替换的旧备份失败：")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(replaced)));
    EXPECT_EQ(StonesIn(saves.BackupPath()), state.spiritStones - 1);
}

TEST_F(SaveFiles, ABackupThatCannotBeRemovedOnceReplacedFailsNoSaveAndLeavesEachItsBackup) {
    const std::string replaced = saves.ReplacedBackupPath();
    auto state = WithStones(1);
    ASSERT_TRUE(saves.Save(state) && saves.Save(state));
    // The main file stays in place throughout, as the old one is linked to the backup's name and not moved there.
    std::atomic<bool> mainAlways = true;
    // Runs before each operation, so it sees the folder between any two steps of a save. If the
    // old main file were moved to the backup's name, there would be a moment without a main file,
    // and the flag would turn false for good.
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        mainAlways = mainAlways && std::filesystem::exists(main);
        return operation == FileOperation::Delete && path == replaced ? FileFault::Fail : FileFault::None;
    };
    // At once and on the save's thread, by turns: each save after the first tries again to remove the one before.
    for (int save = 0; save < 4; ++save) {
        SCOPED_TRACE(save);
        host.backgroundSaves = save % 2 == 1;
        ++state.spiritStones;
        const LogCapture log;
        const SaveNumber number = saves.SaveInBackground(state);
        saves.Flush();
        EXPECT_TRUE(saves.Ended(number));
        EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
        EXPECT_EQ(StonesIn(main), state.spiritStones);
        EXPECT_EQ(StonesIn(saves.BackupPath()), state.spiritStones - 1);
        // The first round has no failed removal before it and so nothing to report. Every later
        // one finds the leftover of its predecessor. The capture is made anew in each round, so an
        // old warning cannot satisfy the check.
        if (save > 0) {
            EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("[存档] 清理被替换的旧备份失败：")));
        }
    }
    host.fileFault = nullptr;
    EXPECT_TRUE(mainAlways);
}

TEST_F(SaveFiles, AFolderRemovedWhileTheGameRunsIsMadeAgainAndTold) {
    auto state = WithStones(1);
    ASSERT_TRUE(saves.Save(state) && saves.Save(state));
    const std::string gone =
        "存档文件夹连同其中的存档和设置文件已被移除，游戏已在原处重新建立文件夹，当前进度会重新保存在那里";
    std::filesystem::remove_all(host.DataFolder());
    state.spiritStones = 2;
    EXPECT_TRUE(saves.Save(state));
    EXPECT_EQ(StonesIn(main), 2);
    // The notice waits on disk in the new folder, as one about the files does.
    {
        // A second service on the same folder plays the next start. It can know of the notice only
        // from disk, while the first service still holds its own copy in memory and shows it
        // afterwards.
        SaveService next;
        next.Load();
        EXPECT_THAT(TakeNotices(next), testing::ElementsAre(gone));
    }
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(gone));

    // Where it cannot be made again, each save fails and says why, until it can.
    std::filesystem::remove_all(host.DataFolder());
    // A plain file at the folder's own path, so the folder cannot be made again.
    host.WriteFile(host.DataFolder(), "");
    state.spiritStones = 3;
    EXPECT_FALSE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(fmt::format("存档写入失败：存档文件夹无法重新建立（{}: "
                                                                     "这是一个文件，不是文件夹）。当前进度尚未保存，"
                                                                     "游戏会继续尝试保存",
                                                                     host.DataFolder())));
    std::filesystem::remove(host.DataFolder());
    EXPECT_TRUE(saves.Save(state));
    // The order follows the events: the folder is made again first, and then the save succeeds and
    // ends the run of failures.
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(gone, "存档已恢复正常写入，当前进度已保存"));
    EXPECT_EQ(saves.Load().spiritStones, 3);
}

TEST_F(SaveFiles, ANewerGamesSaveIsCopiedAsideBeforeTheFirstSaveOverIt) {
    GameState newer = WithStones(76);
    newer.saveVersion = GameState::kCurrentSaveVersion + 1;
    const std::string original = SaveEnvelope::Seal(newer, host.utc);
    const std::string copy = fmt::format("{}.v{}.newer", main, newer.saveVersion);
    // Takes the first name for the copy, with different contents. It must stay as it is, and the
    // copy of this save goes to the name numbered 2.
    host.WriteFile(copy, "a copy from before");
    host.WriteFile(main, original);

    auto state = saves.Load();
    // The load brings the version down to the current one in memory. Saving that state would lose
    // what only the newer game knows, hence the copy before the first save.
    EXPECT_EQ(state.saveVersion, GameState::kCurrentSaveVersion);
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    // The copy cannot be made: nothing is written over the file.
    host.fileFault = [](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Write && path.ends_with(".newer") ? FileFault::DiskFull : FileFault::None;
    };
    EXPECT_FALSE(saves.Save(state));
    host.fileFault = nullptr;
    EXPECT_EQ(host.ReadFile(main), original);
    EXPECT_THAT(TakeNotices(saves), testing::ElementsAre(testing::StartsWith("存档写入失败：存储空间不足")));
    // Half a copy is not left under the name that the whole one takes.
    EXPECT_FALSE(host.FileExists(fmt::format("{}.v{}.2.newer", main, newer.saveVersion)));

    state.spiritStones = 1;
    // Two saves make one copy. By the second, the main file is already this game's own.
    EXPECT_TRUE(saves.Save(state) && saves.Save(state));
    EXPECT_EQ(host.ReadFile(copy), "a copy from before");
    EXPECT_EQ(host.ReadFile(fmt::format("{}.v{}.2.newer", main, newer.saveVersion)), original);
    EXPECT_FALSE(host.FileExists(fmt::format("{}.v{}.3.newer", main, newer.saveVersion)));
    EXPECT_EQ(StonesIn(main), 1);
    EXPECT_THAT(
        TakeNotices(saves),
        testing::ElementsAre(fmt::format("此存档来自更新版本的游戏（存档版本 {}），原存档已另存为 "
                                         "veyrhold_save.json.v{}.2.newer。继续游戏会丢失新版本的内容，请尽快更新游戏",
                                         newer.saveVersion, newer.saveVersion),
                             "存档已恢复正常写入，当前进度已保存"));
    // What this game wrote is its own.
    saves.Load();
    EXPECT_TRUE(saves.Save(state));
    EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    EXPECT_FALSE(host.FileExists(fmt::format("{}.v{}.3.newer", main, newer.saveVersion)));
}

TEST_F(SaveFiles, ANewerGamesVersionIsToldAndNamedAsItsFileWritesIt) {
    // Beyond what the state's version holds: told as it stands, not as the largest version the state can hold.
    for (const std::string version : {"1099511627776", "4294967372"}) {
        // The version is swapped in as text because the state itself cannot hold it. Cut down to
        // 32 bits, 1099511627776 would become 0 and 4294967372 would become 76, so a loader that
        // narrowed first would miss that the save is newer or name the wrong version.
        const std::string payload =
            ReplaceAll(StateToJson(WithStones(76)), fmt::format(R"("saveVersion":{})", GameState::kCurrentSaveVersion),
                       R"("saveVersion":)" + version);
        const std::string original = SealedAround(payload, host.utc);
        host.WriteFile(main, original);
        auto state = saves.Load();
        EXPECT_EQ(state.spiritStones, 76);
        ASSERT_TRUE(saves.Save(state));
        const std::string copy = fmt::format("veyrhold_save.json.v{}.newer", version);
        EXPECT_EQ(host.ReadFile(host.DataFolder() + "/" + copy), original);
        EXPECT_THAT(TakeNotices(saves),
                    testing::ElementsAre(fmt::format("此存档来自更新版本的游戏（存档版本 {}），原存档已另存为 {}。"
                                                     "继续游戏会丢失新版本的内容，请尽快更新游戏",
                                                     version, copy)));
    }
}

/// As on a file system mounted read-only: files read, and nothing is written, moved or removed.
std::function<FileFault(FileOperation, const std::string&)> ReadOnly() {
    return [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Read || operation == FileOperation::Stat ? FileFault::None
                                                                                    : FileFault::ReadOnly;
    };
}

TEST_F(SaveFiles, AFolderThatRefusesEveryWriteIsNotWrittenAround) {
    LogCapture log;
    const auto denied = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Read || operation == FileOperation::Stat ? FileFault::None
                                                                                    : FileFault::Denied;
    };
    // A device mounted read-only, with nothing at the temporary name or with a file that an earlier start left there,
    // and a folder that may not be written.
    const std::pair<std::function<FileFault(FileOperation, const std::string&)>, bool> cases[] = {
        {ReadOnly(), false},
        {ReadOnly(), true},
        {denied, false},
    };
    auto state = WithStones(1);
    for (const auto& [refuse, leftBehind] : cases) {
        if (leftBehind) host.WriteFile(saves.TempPath(), "left behind");
        std::set<std::string> written;
        host.fileFault = [&](FileOperation operation, const std::string& path) {
            // Collects each path that a write was tried at, refused or not. The hook is cleared
            // before the save that works, so the set covers the two refused saves only, and a
            // single entry shows that the spare name was not tried.
            if (operation == FileOperation::Write) written.insert(path);
            return refuse(operation, path);
        };
        state.spiritStones = 2;
        EXPECT_FALSE(saves.Save(state));
        EXPECT_FALSE(saves.Save(state));
        host.fileFault = nullptr;
        EXPECT_TRUE(saves.Save(state));
        EXPECT_THAT(written, testing::ElementsAre(saves.TempPath()));
        EXPECT_FALSE(host.FileExists(saves.SpareTempPath()));
        EXPECT_EQ(StonesIn(main), 2);
        TakeNotices(saves);
    }
    EXPECT_THAT(log.warnings, testing::Each(testing::Not(testing::HasSubstr("临时档位置无法清理"))));
}

TEST_F(SaveFiles, ANoticeAboutTheFilesWaitsForTheNextStartUntilItIsSeen) {
    host.WriteFile(main, "damaged");
    auto state = saves.Load();
    ASSERT_TRUE(saves.Save(state));
    const std::string told = saves.LastRecoveryMessage();
    // The game ended before it could show it: the next start finds a sound save, and the notice.
    {
        SaveService next;
        next.Load();
        EXPECT_EQ(next.LastRecoveryMessage(), "");
        // Looking at the pending notice does not mark it as shown, so it stays on disk for the
        // service after this one.
        ASSERT_TRUE(next.PendingNotice());
        EXPECT_EQ(*next.PendingNotice(), told);
    }
    // Seen, it is gone for good; the notices of this run's saves never waited on disk.
    SaveService next;
    next.Load();
    // Taking it counts as shown, which removes the file of waiting notices. The third service then
    // has nothing left to tell.
    EXPECT_THAT(TakeNotices(next), testing::ElementsAre(told));
    EXPECT_FALSE(host.FileExists(next.NoticesPath()));
    SaveService after;
    after.Load();
    EXPECT_THAT(TakeNotices(after), testing::IsEmpty());
}

TEST_F(SaveFiles, ANoticeThatWaitsIsToldOnceThoughTheSameIncidentIsFoundAgain) {
    GameState newer = WithStones(76);
    newer.saveVersion = GameState::kCurrentSaveVersion + 1;
    host.WriteFile(main, SaveEnvelope::Seal(newer, host.utc));
    // The newer game's save is copied aside and the notice kept, but the save itself fails: the next start finds the
    // same save, and the same copy of it.
    host.fileFault = [](FileOperation operation, const std::string& path) {
        // Matches the temporary file of the save alone. That of the notices ends in .notices.tmp,
        // so the notice reaches the disk while the save does not.
        return operation == FileOperation::Write && path.ends_with("json.tmp") ? FileFault::DiskFull : FileFault::None;
    };
    auto state = saves.Load();
    EXPECT_FALSE(saves.Save(state));
    host.fileFault = nullptr;
    SaveService next;
    state = next.Load();
    ASSERT_TRUE(next.Save(state));
    // The notice waits on disk from the first run, and the second run meets the same newer save
    // again. The two must merge into one.
    EXPECT_THAT(TakeNotices(next), testing::ElementsAre(testing::StartsWith("此存档来自更新版本的游戏")));
}

TEST_F(SaveFiles, ANoticeThatCannotBeWrittenStillShowsAndIsWrittenWithTheNextSave) {
    host.WriteFile(main, "damaged");
    host.fileFault = [](FileOperation operation, const std::string& path) {
        return operation != FileOperation::Read && path.ends_with(".notices.tmp") ? FileFault::ReadOnly
                                                                                  : FileFault::None;
    };
    auto state = saves.Load();
    ASSERT_TRUE(saves.PendingNotice());
    EXPECT_FALSE(host.FileExists(saves.NoticesPath()));
    host.fileFault = nullptr;
    // The folder can be written now, and this save brings the waiting notice to disk with it, so
    // it outlives a game that ends before showing it.
    ASSERT_TRUE(saves.Save(state));
    SaveService next;
    next.Load();
    EXPECT_THAT(TakeNotices(next), testing::ElementsAre(testing::StartsWith("存档完整性异常")));
}

TEST_F(SaveFiles, AFileOfManyNoticesIsReadAndEachToldOnceInItsPlace) {
    // A notice told again keeps the place of its last line; the benchmark ManyNotices shows how long they take.
    std::vector<std::string> lines{"乙", "甲", "乙"};
    for (int notice = 0; notice < 100'000; ++notice) lines.push_back(fmt::format("提示{}", notice));
    const std::string body = Join(lines, "\n") + "\n";
    // The file starts with a line holding the digest of everything after it, and then has one
    // notice to a line. The digest must cover the final line break as well, which is why it is
    // taken over the finished body.
    host.WriteFile(saves.NoticesPath(), "sha256:" + ToHex(Sha256(body)) + "\n" + body);
    Put(main, 3, 0);
    EXPECT_EQ(saves.Load().spiritStones, 3);
    // Seen one at a time, as a player would, the first of them.
    std::vector<std::string> first;
    for (; first.size() < 3 && saves.PendingNotice(); saves.NoticeShown()) first.push_back(*saves.PendingNotice());
    EXPECT_THAT(first, testing::ElementsAre("甲", "乙", "提示0"));
}

TEST_F(SaveFiles, ADamagedNoticeFileIsPassedOver) {
    // A digest that does not match, an empty file, no digest line, a digest line with nothing
    // after it, and bytes that are not UTF-8. Each costs the notices but not the save beside them.
    for (const std::string text : {"sha256:00\ntold\n", "", "no digest at all", "sha256:", "\xff\xfe"}) {
        host.WriteFile(saves.NoticesPath(), text);
        Put(main, 3, 0);
        EXPECT_EQ(saves.Load().spiritStones, 3);
        EXPECT_THAT(TakeNotices(saves), testing::IsEmpty());
    }
    // Nor does one that cannot be read stop the game.
    host.fileFault = [](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Read && path.ends_with(".notices") ? FileFault::Fail : FileFault::None;
    };
    EXPECT_EQ(saves.Load().spiritStones, 3);
}

TEST_F(SaveFiles, DamagedFilesThatCouldNotBeKeptAreKeptBeforeAnySaveReplacesThem) {
    host.WriteFile(main, "damaged main");
    host.WriteFile(saves.BackupPath(), "damaged backup");
    host.fileFault = ReadOnly();
    auto state = saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(),
              "存档完整性异常，2 份异常档案都未能另存恢复副本（存档文件夹所在的存储设备为只读），原文件仍留在原处，"
              "游戏会在能写入时再保留它们，请勿卸载游戏并联系官方协助");
    // Refused here in any case by the read-only folder. What matters is the following save, which
    // has to see to the damaged files before its own.
    EXPECT_FALSE(saves.Save(state));
    // The folder can be written again: the damaged files are copied aside before the first save rotates them.
    host.fileFault = nullptr;
    state.spiritStones = 9;
    // Two saves are needed for the proof. The first would rotate the damaged main file over the
    // damaged backup and the second would rotate that away too, so without copies made first both
    // texts would be lost.
    ASSERT_TRUE(saves.Save(state) && saves.Save(state));
    EXPECT_EQ(host.ReadFile(main + ".invalid.recovery"), "damaged main");
    EXPECT_EQ(host.ReadFile(main + ".bak.invalid.recovery"), "damaged backup");
    EXPECT_EQ(StonesIn(main), 9);
    EXPECT_THAT(
        TakeNotices(saves),
        testing::ElementsAre(testing::StartsWith("存档完整性异常，2 份异常档案都未能另存恢复副本"),
                             "存档写入失败：存档文件夹所在的存储设备为只读。当前进度尚未保存，游戏会继续尝试保存",
                             "之前未能保留的 2 份异常档案现已另存为恢复副本：veyrhold_save.json.invalid.recovery、"
                             "veyrhold_save.json.bak.invalid.recovery，请勿卸载游戏并联系官方协助",
                             "存档已恢复正常写入，当前进度已保存"));
}

TEST_F(SaveFiles, DamagedFilesWithNoRoomForACopyStayWhereTheNextStartFindsThem) {
    host.WriteFile(main, "damaged main");
    host.WriteFile(saves.BackupPath(), "damaged backup");
    // The disk is full: no copy, no notice and no save can be written, though a file could still be renamed.
    host.fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Write ? FileFault::DiskFull : FileFault::None;
    };
    auto state = saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(),
              "存档完整性异常，2 份异常档案都未能另存恢复副本（存储空间不足），原文件仍留在原处，"
              "游戏会在能写入时再保留它们，请勿卸载游戏并联系官方协助");
    EXPECT_FALSE(saves.Save(state));
    EXPECT_EQ(host.ReadFile(main), "damaged main");
    EXPECT_EQ(host.ReadFile(saves.BackupPath()), "damaged backup");
    EXPECT_FALSE(host.FileExists(saves.NoticesPath()));
    // Nor is anything left of the writes that the full disk cut short.
    for (const auto& entry : std::filesystem::directory_iterator(host.DataFolder())) {
        EXPECT_THAT(entry.path().filename().string(), AnyOfArray({"veyrhold_save.json", "veyrhold_save.json.bak"}));
    }

    // The player left at the gate; the next start, with room again, finds the files and tells of them.
    host.fileFault = nullptr;
    SaveService next;
    next.Load();
    EXPECT_EQ(next.LastRecoveryMessage(), "存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助");
    EXPECT_EQ(host.ReadFile(main + ".invalid.recovery"), "damaged main");
    EXPECT_EQ(host.ReadFile(main + ".bak.invalid.recovery"), "damaged backup");
}

TEST_F(SaveFiles, ASaveOnItsOwnThreadKeepsTheDamagedFilesFirstToo) {
    host.backgroundSaves = true;
    host.WriteFile(main, "damaged main");
    host.WriteFile(saves.BackupPath(), "damaged backup");
    // Keeps the load from making the copies, so that the work is left to the save's thread once
    // the folder can be written.
    host.fileFault = ReadOnly();
    auto state = saves.Load();
    host.fileFault = nullptr;
    state.spiritStones = 9;
    saves.SaveInBackground(state);
    saves.SaveInBackground(state);
    saves.Flush();
    EXPECT_EQ(host.ReadFile(main + ".invalid.recovery"), "damaged main");
    EXPECT_EQ(host.ReadFile(main + ".bak.invalid.recovery"), "damaged backup");
    EXPECT_EQ(StonesIn(main), 9);
}

TEST_F(SaveFiles, ASaveOnItsOwnThreadWritesTheWaitingNoticesFirstAndStillGoesThere) {
    host.backgroundSaves = true;
    host.WriteFile(main, "damaged");
    const auto mainThread = std::this_thread::get_id();
    // A plain bool will do: it changes only while no save is running, since Flush waits for the
    // thread before the next round sets it.
    bool noticesWritable = false;
    // For each write of the save: whether it was on the main thread, and whether the notices were on disk by then.
    std::vector<std::pair<bool, bool>> saveWrites;
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        if (operation != FileOperation::Write) return FileFault::None;
        if (path == saves.NoticesPath() + ".tmp") return noticesWritable ? FileFault::None : FileFault::ReadOnly;
        if (path == saves.TempPath()) {
            saveWrites.emplace_back(std::this_thread::get_id() == mainThread, host.FileExists(saves.NoticesPath()));
        }
        return FileFault::None;
    };
    auto state = saves.Load();
    ASSERT_FALSE(host.FileExists(saves.NoticesPath()));
    // Notices that still cannot be written do not stall the game; once they can be, they go first.
    for (const bool writable : {false, true}) {
        noticesWritable = writable;
        state.spiritStones = writable ? 3 : 2;
        saves.SaveInBackground(state);
        saves.Flush();
        // One write of the save per round, not on the main thread. The second value follows the
        // round: false while the notices are refused, and true once they can be written, which
        // shows that they go before the save.
        EXPECT_THAT(saveWrites, testing::ElementsAre(std::pair(false, writable)));
        saveWrites.clear();
        EXPECT_EQ(StonesIn(main), state.spiritStones);
    }
    host.fileFault = nullptr;
    SaveService next;
    next.Load();
    EXPECT_THAT(TakeNotices(next), testing::ElementsAre(testing::StartsWith("存档完整性异常")));
}

TEST_F(SaveFiles, ADamagedFileThatCanBeNeitherReadNorMovedIsToldByWhyItCouldNotBeMoved) {
    host.WriteFile(main, "damaged main");
    Put(saves.BackupPath(), 7, Hours(1));
    const auto readOnly = ReadOnly();
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        // The main file cannot be read, for want of permission, and everything else is refused as
        // read-only. The message must give the second reason, since that is what has to change
        // before the file can be moved to a recovery name.
        return operation == FileOperation::Read && path == main ? FileFault::Denied : readOnly(operation, path);
    };
    saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(),
              "检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档暂未能另存副本（存档文件夹所在的存储设备为"
              "只读），游戏会在能写入时再保留它");
}

TEST_F(SaveFiles, DamagedFilesThatARecoverySavesOverAreKeptFirst) {
    // Saving the temporary file's state moves the main file over the backup. The first time both are damaged; the
    // second time the main file is sound but older than the temporary file, a save cut off, of which only the
    // damaged backup is told.
    const struct {
        std::function<void()> arrangeMain;
        std::string_view backup, told;
        std::vector<std::pair<std::string, std::string>> kept;
    } cases[] = {
        {[&] { host.WriteFile(main, "damaged main"); },
         "damaged backup",
         "检测到主档异常，已从veyrhold_save.json.tmp自动恢复，异常主档已另存为 veyrhold_save.json.invalid.recovery，"
         "异常备份档已另存为 veyrhold_save.json.bak.invalid.recovery",
         {{main + ".invalid.recovery", "damaged main"}, {main + ".bak.invalid.recovery", "damaged backup"}}},
        {[&] { Put(main, 6, Hours(1)); },
         "another damaged backup",
         "检测到备份档异常，异常备份档已另存为 veyrhold_save.json.bak.invalid.2.recovery",
         {{main + ".bak.invalid.2.recovery", "another damaged backup"}}},
    };
    for (const auto& c : cases) {
        c.arrangeMain();
        // The texts differ between the cases so that the second damaged backup counts as a new
        // incident and takes the name numbered 2.
        host.WriteFile(saves.BackupPath(), c.backup);
        Put(saves.TempPath(), 7, 0);
        auto state = saves.Load();
        EXPECT_EQ(state.spiritStones, 7);
        EXPECT_EQ(saves.LastRecoveryMessage(), c.told);
        ASSERT_TRUE(saves.Save(state));
        for (const auto& [path, text] : c.kept) EXPECT_EQ(host.ReadFile(path), text) << path;
        EXPECT_EQ(StonesIn(main), 7);
        // The load had already put the recovered 7 in the main file, so the ordinary rotation of
        // this save carries 7 into the backup as well.
        EXPECT_EQ(StonesIn(saves.BackupPath()), 7);
        TakeNotices(saves);
    }

    // Neither can be kept: the message names both, and nothing is saved over them until they are.
    host.WriteFile(main, "damaged main 3");
    host.WriteFile(saves.BackupPath(), "damaged backup 3");
    Put(saves.TempPath(), 8, 0);
    host.fileFault = ReadOnly();
    auto state = saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(),
              "检测到主档异常，已从veyrhold_save.json.tmp自动恢复，异常主档和异常备份档暂未能另存副本（存档文件夹所在"
              "的存储设备为只读），游戏会在能写入时再保留它们");
    // The folder takes writes again but has no room for recovery copies. Putting the waiting
    // temporary file in place would now be possible, and must still not happen while the damaged
    // files have no copy.
    host.fileFault = [](FileOperation, const std::string& path) {
        return path.ends_with(".recovery") ? FileFault::DiskFull : FileFault::None;
    };
    EXPECT_FALSE(saves.Save(state));
    EXPECT_EQ(host.ReadFile(main), "damaged main 3");
    EXPECT_EQ(host.ReadFile(saves.BackupPath()), "damaged backup 3");
    host.fileFault = nullptr;
    ASSERT_TRUE(saves.Save(state));
    // The numbers differ because each file counts for itself: one damaged main file was kept
    // before this one, but two damaged backups.
    EXPECT_EQ(host.ReadFile(main + ".invalid.2.recovery"), "damaged main 3");
    EXPECT_EQ(host.ReadFile(main + ".bak.invalid.3.recovery"), "damaged backup 3");
    EXPECT_EQ(StonesIn(main), 8);
}

TEST_F(SaveFiles, ADamagedMainThatCannotBeKeptIsNotSavedOver) {
    host.WriteFile(main, "damaged main");
    Put(saves.BackupPath(), 7, Hours(1));
    host.fileFault = ReadOnly();
    auto state = saves.Load();
    EXPECT_EQ(state.spiritStones, 7);
    EXPECT_EQ(saves.LastRecoveryMessage(),
              "检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档暂未能另存副本（存档文件夹所在的存储设备为"
              "只读），游戏会在能写入时再保留它");
    host.fileFault = [this](FileOperation operation, const std::string& path) {
        // Only keeping it fails now, by a copy or by a move: the save must still wait for it.
        const bool keeping = (operation == FileOperation::Write && path.ends_with(".recovery")) ||
                             (operation == FileOperation::Move && path == main);
        return keeping ? FileFault::DiskFull : FileFault::None;
    };
    EXPECT_FALSE(saves.Save(state));
    EXPECT_EQ(host.ReadFile(main), "damaged main");
    host.fileFault = nullptr;
    ASSERT_TRUE(saves.Save(state));
    EXPECT_EQ(host.ReadFile(main + ".invalid.recovery"), "damaged main");
    EXPECT_EQ(StonesIn(main), 7);
}

TEST_F(SaveFiles, AFolderUnderACopysNameIsPassedOverForTheNextName) {
    // A damaged main file with a sound backup, and a newer game's save: each is kept under its next numbered name, and
    // saving goes on.
    GameState newer = WithStones(76);
    newer.saveVersion = GameState::kCurrentSaveVersion + 1;
    const std::string newerCopy = fmt::format("{}.v{}", main, newer.saveVersion);
    const std::tuple<std::function<void()>, std::string, std::string> cases[] = {
        {[&] { host.WriteFile(main, "damaged main"); }, main + ".invalid.recovery", main + ".invalid.2.recovery"},
        {[&] { host.WriteFile(main, SaveEnvelope::Seal(newer, host.utc + Hours(2))); }, newerCopy + ".newer",
         newerCopy + ".2.newer"},
    };
    for (const auto& [arrange, blocked, kept] : cases) {
        Put(saves.BackupPath(), 7, Hours(1));
        arrange();
        const std::string original = host.ReadFile(main);
        // An empty folder is enough to be passed over. The copy goes to the next number instead of
        // clearing the name, and the save must not fail for it.
        std::filesystem::create_directory(blocked);
        auto state = saves.Load();
        state.spiritStones = 8;
        EXPECT_TRUE(saves.Save(state)) << kept;
        EXPECT_EQ(host.ReadFile(kept), original);
        EXPECT_EQ(StonesIn(main), 8);
        TakeNotices(saves);
        std::filesystem::remove_all(blocked);
    }
}

TEST_F(SaveFiles, AnUnreadableSaveIsNotRotatedAway) {
    Put(main, 7, 0);
    // The contents are sound and only reading fails, for every file. The load cannot tell this
    // from damage, so the file has to be set aside whole.
    host.fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Read ? FileFault::Fail : FileFault::None;
    };
    auto state = saves.Load();
    host.fileFault = nullptr;
    // Two saves would push an unkept main file out altogether, first into the backup and then
    // away, and its 7 would be gone.
    ASSERT_TRUE(saves.Save(state) && saves.Save(state));
    EXPECT_EQ(StonesIn(main + ".invalid.recovery"), 7);
}

TEST_F(SaveFiles, ASaveThatDoesNotReadBackWholeLeavesTheMainFile) {
    auto kept = WithStones(1), changed = WithStones(2);
    ASSERT_TRUE(saves.Save(kept));
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        // The disk hands back one bit turned.
        if (operation == FileOperation::Read && path == saves.TempPath()) {
            // The qualified calls go past the test host's own versions, so altering the file does
            // not enter this hook again. Turning the lowest bit of the middle byte keeps the
            // length the same, so only a comparison of contents or checksum notices it.
            std::string text = host.DesktopHost::ReadFile(path);
            text[text.size() / 2] ^= 1;
            host.DesktopHost::WriteFile(path, text);
        }
        return FileFault::None;
    };
    EXPECT_FALSE(saves.Save(changed));
    host.fileFault = nullptr;
    EXPECT_EQ(StonesIn(main), 1);
    EXPECT_EQ(saves.Load().spiritStones, 1);
}

TEST_F(SaveFiles, AStateThatCouldNotBeOpenedAgainIsNotWritten) {
    auto kept = WithStones(1);
    ASSERT_TRUE(saves.Save(kept));
    // A large state is written and checked a piece at a time, and the bad text may lie in any piece of it.
    auto large = WithStones(2);
    for (int piece = 0; piece < 5000; ++piece)
        large.inventory.emplace_back("iron_sword", 1, fmt::format("gear_{}", piece));
    // Guards the premise of the test: if items or layout ever shrank, the state might fit in one
    // piece and the later pieces would go untested.
    ASSERT_GT(StateToJson(large, JsonLayout::Pretty).size(), 300'000u);
    // The bad text in a small state, then early and last in the large one.
    for (const size_t where : {size_t{0}, size_t{5}, large.inventory.size() - 1}) {
        GameState broken = where == 0 ? WithStones(2) : large;
        (where == 0 ? broken.lastStoryEcho : broken.inventory[where].instanceId) = "\xe9\x81";
        EXPECT_FALSE(saves.Save(broken));
        EXPECT_THAT(TakeNotices(saves),
                    testing::ElementsAre("存档写入失败：存档含有无法识别的文字。当前进度尚未保存，游戏会继续尝试保存"));
        EXPECT_EQ(StonesIn(main), 1);
        EXPECT_EQ(saves.Load().spiritStones, 1);
        // The same state made whole again is written.
        ASSERT_TRUE(saves.Save(large));
        EXPECT_EQ(saves.Load().inventory.size(), large.inventory.size());
        // Puts the small state back into the main file, where the next round expects to find 1
        // after its refused save.
        ASSERT_TRUE(saves.Save(kept));
        TakeNotices(saves);
    }
}

TEST_F(SaveFiles, AnInterruptedBeastBattleIsTakenBack) {
    GameState state = NewState();
    state.stamina = 23;
    auto& run = state.treasureMapRun;
    run = {.active = true,
           .rulesVersion = 3,
           .size = 5,
           .stepsLeft = 4,
           .currentIndex = 0,
           .stepsTaken = 2,
           .pendingTrueYuanRefund = 6,
           .pendingBeastIndex = 1};
    // Sizes the per-cell lists to 5 by 5 before single cells are set below. Cell 1 is the one that
    // the pending battle points at.
    run.Resize(25);
    run.cellType[1] = 4;
    run.revealed[1] = true;
    saves.Save(state);

    state = saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(), "检测到未完成的探宝凶兽战斗，已返还真元与行动力");
    EXPECT_EQ(state.stamina, 24);
    EXPECT_FALSE(run.revealed[1]);
    // The run refers into the state, so after the assignment it shows the loaded values. The step
    // is undone: steps left go from 4 to 5, steps taken from 2 to 1, stamina from 23 to 24, and
    // the pending index to -1.
    EXPECT_EQ(std::tuple(run.stepsLeft, run.stepsTaken, run.pendingBeastIndex), std::tuple(5, 1, -1));
    // Loading once more must not hand back another step, which would give 6.
    EXPECT_EQ(saves.Load().treasureMapRun.stepsLeft, 5);
}

TEST_F(SaveFiles, AMutatedSaveIsReadWholeOrNotAtAll) {
    Log::EchoFrom(Log::Level::Error);
    const std::string json = StateToJson(WithStones(7));
    const std::string sealed = SaveEnvelope::Seal(WithStones(7), host.utc);
    Mutator mutate(1);
    for (int i = RunLength(100, 100'000); i > 0; --i) {
        host.WriteFile(main, mutate(sealed));
        Put(saves.BackupPath(), 7, Hours(1));
        // Compares the whole state, not just the stones. A mutation may leave the save valid or
        // spoil it, in which case the backup with the same 7 steps in. Any other result means that
        // altered contents were accepted.
        ASSERT_EQ(StateToJson(saves.Load()), json);
    }
}

TEST(BareSave, NoMutationStopsTheGameFromRunning) {
    Log::EchoFrom(Log::Level::Error);
    RunningGame game(SmallConfigs());
    game.State().fellows.emplace_back("f", true).Normalize();
    game.State().saveVersion = 2;
    // A bare state has no checksum, so many mutations are read as a game with odd values. The test
    // asks that such a game starts, runs and saves, not that it equals the one before.
    const std::string bare = StateToJson(game.State());
    const SaveService files;
    Mutator mutate(2);
    for (int i = RunLength(100, 100'000); i > 0; --i) {
        const std::string text = mutate(bare);
        // Ends the running game before its files are replaced, so that it cannot write over them.
        game.Kill();
        game.host.WriteFile(files.MainPath(), text);
        // Sealed at time 1 and so far older than the bare file. It is only the way out for text
        // that cannot be read as a state.
        game.host.WriteFile(files.BackupPath(), SaveEnvelope::Seal(NewState(), 1));
        ASSERT_TRUE(game.Start()) << text;
        game.Wait(Seconds(30));
        ASSERT_TRUE(game.Root().SaveNow()) << text;
    }
}

/// Not a std::exception, so nothing in the game can catch it.
struct Killed {};

/// What goes wrong from one file operation on.
struct Mishap {
    FileFault fault;
    // Later writes fail in the same way as well, while other operations work again, as on a disk
    // that stays full.
    bool lasting;
    /// The process dies before the next operation.
    bool fatal;
};

// The last entry has no fault but is fatal: the chosen operation succeeds and the process dies
// before the following one. That covers a clean stop between any two steps.
constexpr Mishap kMishaps[] = {
    {FileFault::Fail, false, false},    {FileFault::DiskFull, false, false}, {FileFault::ShortWrite, false, false},
    {FileFault::DiskFull, true, false}, {FileFault::Fail, false, true},      {FileFault::ShortWrite, false, true},
    {FileFault::None, false, true},
};

/// Plays `act` with each mishap at each of its file operations, on a game whose save holds 1000 stones, and gives
/// `check` the stones that the next start finds.
void ForEveryMishap(const std::function<void(RunningGame&)>& arrange, const std::function<void(RunningGame&)>& act,
                    const std::function<void(int64_t stones)>& check) {
    for (const auto& mishap : kMishaps) {
        // The number of operations is not known beforehand. It starts at 1 to let the first round
        // run, and each round counts anew. If the act does 7 operations, the targets run from 0 to
        // 6. A fatal round that dies at the operation after its target has counted target + 2, so
        // the loop goes on, and it ends once the target was the last operation.
        for (int target = 0, operations = 1; target < operations; ++target) {
            SCOPED_TRACE(fmt::format("mishap {} at operation {}", &mishap - kMishaps, target));
            RunningGame game(SmallConfigs());
            game.State().spiritStones = 1000;
            game.Restart(Seconds(1));
            // Moves the clock on so that what the act saves is stamped later than the save of
            // 1000. With equal times the choice between copies would fall to the main file and not
            // to the newer state.
            game.host.Advance(Seconds(1));
            arrange(game);

            operations = 0;
            game.host.fileFault = [&](FileOperation operation, const std::string&) {
                const int index = operations++;
                // Thrown before the operation runs, so nothing after the target reaches the disk.
                if (index > target && mishap.fatal) throw Killed{};
                const bool stillFull = mishap.lasting && index > target && operation == FileOperation::Write;
                return index == target || stillFull ? mishap.fault : FileFault::None;
            };
            try {
                act(game);
            } catch (Killed) {
            }
            // The next start meets a working disk. What it finds is then the result of the mishap
            // alone.
            game.host.fileFault = nullptr;
            game.Kill();
            ASSERT_TRUE(game.Start());
            check(game.State().spiritStones);
        }
    }
}

TEST(SaveMishaps, ASaveLeavesTheOldStateOrTheNew) {
    bool written = false;
    ForEveryMishap([&](RunningGame&) { written = false; },
                   [&](RunningGame& game) {
                       game.State().spiritStones = 2000;
                       // Stays false when the process dies inside the save, as the assignment is
                       // not reached then.
                       written = game.Root().SaveNow();
                   },
                   [&](int64_t stones) {
                       // If the save reported success, both entries are 2000 and nothing else will
                       // do. Otherwise the old 1000 and the new 2000 are both allowed, since a
                       // save cut short may have got far enough.
                       EXPECT_THAT(stones, AnyOfArray({written ? 2000 : 1000, 2000}));
                   });
}

TEST(SaveMishaps, AStartKeepsTheOnlySoundCopyWhereverItLies) {
    for (const auto* suffix : {"", ".tmp", ".bak"}) {
        SCOPED_TRACE(suffix);
        const auto leaveOneCopy = [&](RunningGame& game) {
            game.Kill();
            const SaveService files;
            const std::string sound = game.host.ReadFile(files.MainPath());
            // Both names are damaged first and the sound text is written last, so for the empty
            // suffix it replaces the damage in the main file, and the backup is the damaged one.
            for (const auto& path : {files.MainPath(), files.BackupPath()}) game.host.WriteFile(path, "damaged");
            game.host.WriteFile(files.MainPath() + suffix, sound);
        };
        // Here the act is the start itself, so the mishaps strike during the recovery. However it
        // is cut off, the following start must still find the 1000.
        ForEveryMishap(leaveOneCopy, &RunningGame::Start, [](int64_t stones) { EXPECT_EQ(stones, 1000); });
    }
}

TEST(SaveMishaps, AnImportIsKeptExactlyWhenItSaysSo) {
    // Has three values: empty means that the process died before the import gave an answer.
    std::optional<bool> imported;
    ForEveryMishap(
        [&](RunningGame&) { imported.reset(); },
        [&](RunningGame& game) {
            imported = game.Root().ImportMigratedState(WithStones(2000)).ok;
            // The running game must agree with the answer at once, before any restart: after a
            // refused import it goes on with the old 1000.
            EXPECT_EQ(game.State().spiritStones, *imported ? 2000 : 1000);
        },
        [&](int64_t stones) {
            // An answer of true leaves only 2000 in the list, and false only 1000. An empty one
            // equals neither, so the list holds 1000 and 2000, and either state may be found.
            // Unlike a plain save, a refused import must not turn up at the next start.
            EXPECT_THAT(stones, AnyOfArray({imported == true ? 2000 : 1000, imported == false ? 1000 : 2000}));
        });
}

}  // namespace
