#include "core/save/save_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/crypto.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/state_json.h"
#include "mutator.h"
#include "support/run_length.h"
#include "support/running_game.h"

using testing::AnyOfArray;

namespace {

/// States are told apart by their spirit stones; a new game has 500.
GameState WithStones(int64_t stones) {
    GameState state = NewState();
    state.spiritStones = stones;
    return state;
}

struct SaveFiles : testing::Test {
    void Put(const std::string& path, int64_t stones, Ticks age) {
        host.WriteFile(path, SaveEnvelope::Seal(WithStones(stones), host.utc - age));
    }
    int64_t StonesIn(const std::string& path) {
        return SaveEnvelope::Open(host.ReadFile(path)).state.value().spiritStones;
    }

    TestHost host;
    SaveService saves;
    const std::string main = saves.MainPath();
};

TEST_F(SaveFiles, WritesAKeyedEnvelopeAndKeepsThePreviousSave) {
    EXPECT_EQ(saves.Load().inventory.size(), 4u);
    EXPECT_EQ(saves.LastRecoveryMessage(), "");
    auto first = WithStones(1), second = WithStones(2);
    ASSERT_TRUE(saves.Save(first) && saves.Save(second));

    const JsonDocument file(host.ReadFile(host.DataFolder() + "/veyrhold_save.json"));
    const std::string signedText = fmt::format("2\n{}\n{}", host.utc, file.Root()["payload"].AsString().value());
    EXPECT_EQ(file.Root()["checksum"].AsString(), ToHex(HmacSha256("Ambrevast.Save.Integrity.2026", signedText)));
    EXPECT_EQ(StonesIn(main + ".bak"), 1);
    EXPECT_FALSE(host.FileExists(main + ".tmp"));
    EXPECT_EQ(saves.Load().spiritStones, 2);
    EXPECT_EQ(saves.LastRecoveryMessage(), "");
}

TEST_F(SaveFiles, ANewerTemporaryFileWins) {
    Put(main, 1, 1);
    Put(saves.TempPath(), 2, 0);
    EXPECT_EQ(saves.Load().spiritStones, 2);
    EXPECT_EQ(saves.LastRecoveryMessage(), "检测到主档异常，已从veyrhold_save.json.tmp自动恢复");
    EXPECT_EQ(StonesIn(main), 2);
    EXPECT_FALSE(host.FileExists(saves.TempPath()));
}

TEST_F(SaveFiles, ADamagedMainFileGivesWayToTheBackup) {
    const std::string sound = SaveEnvelope::Seal(WithStones(12345), host.utc);
    const std::pair<std::string, bool> damagedAndEdited[] = {
        {ReplaceAll(sound, "12345", "99999"), true},
        {sound.substr(0, sound.size() / 2), false},
        {ReplaceAll(sound, "payload", "paylaod"), false},
        {"{}", false},
        {"", false},
        {Repeat("[", 1'000'000), false},
    };
    for (const auto& [text, edited] : damagedAndEdited) {
        host.WriteFile(main, text);
        Put(saves.BackupPath(), 7, Hours(1));
        EXPECT_EQ(saves.Load().spiritStones, 7);
        EXPECT_EQ(saves.LastRecoveryMessage(), "检测到主档异常，已从veyrhold_save.json.bak自动恢复");
        EXPECT_EQ(saves.LastLoadHadParseableIntegrityFailure(), edited);
        EXPECT_EQ(StonesIn(main), 7);
        EXPECT_EQ(StonesIn(saves.BackupPath()), 7);
    }
}

TEST_F(SaveFiles, OlderFormsAreUpgraded) {
    const std::string bare = R"({"saveVersion":75,"spiritStones":9})";
    const std::string unkeyed =
        fmt::format(R"({{"formatVersion":1,"payload":{},"checksum":"{}"}})", ToJson(bare), ToHex(Sha256(bare)));
    for (const auto& text : {bare, unkeyed}) {
        host.WriteFile(main, text);
        host.DeleteFile(saves.BackupPath());
        EXPECT_EQ(saves.Load().spiritStones, 9);
        EXPECT_EQ(saves.LastRecoveryMessage(), "已将旧版存档安全升级为校验存档");
        EXPECT_FALSE(SaveEnvelope::Open(host.ReadFile(main)).legacy);
    }
}

TEST_F(SaveFiles, WhenNothingIsSoundTheFilesAreKeptAsideOnce) {
    for (const auto& path : {main, saves.TempPath(), saves.BackupPath()}) host.WriteFile(path, "first");
    EXPECT_EQ(saves.Load().spiritStones, 500);
    EXPECT_EQ(saves.LastRecoveryMessage(), "存档完整性异常，已额外保留 3 份恢复副本，请勿卸载游戏并联系官方协助");
    host.WriteFile(main, "second");
    saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(), "存档完整性异常，原文件已保留，请勿卸载游戏并联系官方协助");
    EXPECT_EQ(host.ReadFile(main + ".invalid.recovery"), "first");
}

TEST_F(SaveFiles, AnUnreadableSaveIsNotRotatedAway) {
    Put(main, 7, 0);
    host.fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Read ? FileFault::Fail : FileFault::None;
    };
    auto state = saves.Load();
    host.fileFault = nullptr;
    ASSERT_TRUE(saves.Save(state) && saves.Save(state));
    EXPECT_EQ(StonesIn(main + ".invalid.recovery"), 7);
}

TEST_F(SaveFiles, ASaveThatDoesNotReadBackWholeLeavesTheMainFile) {
    auto kept = WithStones(1), changed = WithStones(2);
    ASSERT_TRUE(saves.Save(kept));
    host.fileFault = [&](FileOperation operation, const std::string& path) {
        // The disk hands back one bit turned.
        if (operation == FileOperation::Read && path == saves.TempPath()) {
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
    auto kept = WithStones(1), broken = WithStones(2);
    ASSERT_TRUE(saves.Save(kept));
    broken.lastStoryEcho = "\xe9\x81";
    EXPECT_FALSE(saves.Save(broken));
    EXPECT_EQ(StonesIn(main), 1);
    EXPECT_EQ(saves.Load().spiritStones, 1);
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
    run.Resize(25);
    run.cellType[1] = 4;
    run.revealed[1] = true;
    saves.Save(state);

    state = saves.Load();
    EXPECT_EQ(saves.LastRecoveryMessage(), "检测到未完成的探宝凶兽战斗，已返还真元与行动力");
    EXPECT_EQ(state.stamina, 24);
    EXPECT_FALSE(run.revealed[1]);
    EXPECT_EQ(std::tuple(run.stepsLeft, run.stepsTaken, run.pendingBeastIndex), std::tuple(5, 1, -1));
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
        ASSERT_EQ(StateToJson(saves.Load()), json);
    }
}

TEST(BareSave, NoMutationStopsTheGameFromRunning) {
    Log::EchoFrom(Log::Level::Error);
    RunningGame game(SmallConfigs());
    game.State().fellows.emplace_back("f", true).Normalize();
    game.State().saveVersion = 2;
    const std::string bare = StateToJson(game.State());
    const SaveService files;
    Mutator mutate(2);
    for (int i = RunLength(100, 100'000); i > 0; --i) {
        const std::string text = mutate(bare);
        game.Kill();
        game.host.WriteFile(files.MainPath(), text);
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
    bool lasting;
    /// The process dies before the next operation.
    bool fatal;
};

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
        for (int target = 0, operations = 1; target < operations; ++target) {
            SCOPED_TRACE(fmt::format("mishap {} at operation {}", &mishap - kMishaps, target));
            RunningGame game(SmallConfigs());
            game.State().spiritStones = 1000;
            game.Restart(Seconds(1));
            game.host.Advance(Seconds(1));
            arrange(game);

            operations = 0;
            game.host.fileFault = [&](FileOperation operation, const std::string&) {
                const int index = operations++;
                if (index > target && mishap.fatal) throw Killed{};
                const bool stillFull = mishap.lasting && index > target && operation == FileOperation::Write;
                return index == target || stillFull ? mishap.fault : FileFault::None;
            };
            try {
                act(game);
            } catch (Killed) {
            }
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
                       written = game.Root().SaveNow();
                   },
                   [&](int64_t stones) {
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
            for (const auto& path : {files.MainPath(), files.BackupPath()}) game.host.WriteFile(path, "damaged");
            game.host.WriteFile(files.MainPath() + suffix, sound);
        };
        ForEveryMishap(leaveOneCopy, &RunningGame::Start, [](int64_t stones) { EXPECT_EQ(stones, 1000); });
    }
}

TEST(SaveMishaps, AnImportIsKeptExactlyWhenItSaysSo) {
    std::optional<bool> imported;
    ForEveryMishap(
        [&](RunningGame&) { imported.reset(); },
        [&](RunningGame& game) {
            imported = game.Root().ImportMigratedState(WithStones(2000)).ok;
            EXPECT_EQ(game.State().spiritStones, *imported ? 2000 : 1000);
        },
        [&](int64_t stones) {
            EXPECT_THAT(stones, AnyOfArray({imported == true ? 2000 : 1000, imported == false ? 1000 : 2000}));
        });
}

}  // namespace
