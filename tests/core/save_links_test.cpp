#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "base/json.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/save_service.h"
#include "support/log_capture.h"
#include "support/running_game.h"
#include "support/save_notices.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// What something else may have put at a name that the game writes, leading outside the game's folder.
enum class Planted { Link, DanglingLink, HardLink };
constexpr Planted kEveryPlanted[] = {Planted::Link, Planted::DanglingLink, Planted::HardLink};

std::string NameOf(Planted planted) {
    switch (planted) {
        case Planted::Link: return "a link";
        case Planted::DanglingLink: return "a link to nothing";
        case Planted::HardLink: return "a hard link";
    }
    return "";
}

std::string BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

GameState WithStones(int64_t stones) {
    GameState state = NewState();
    state.spiritStones = stones;
    return state;
}

/// A game's folder, with a file outside it that must stay byte for byte as it is, and a name outside it where nothing
/// may be made.
struct Ground {
    explicit Ground(Planted planted, std::string bytes = "the player's own file, outside the game's folder\n")
        : planted(planted), bytes(std::move(bytes)) {
        std::ofstream(outside, std::ios::binary) << this->bytes;
    }

    std::string At(std::string_view name) const { return fmt::format("{}/{}", game.DataFolder(), name); }
    /// In place of what stood there.
    void Plant(std::string_view name) const {
        fs::remove(At(name));
        switch (planted) {
            case Planted::Link: fs::create_symlink(outside, At(name)); break;
            case Planted::DanglingLink: fs::create_symlink(gone, At(name)); break;
            case Planted::HardLink: fs::create_hard_link(outside, At(name)); break;
        }
    }
    /// A game played before, with a main file and a backup.
    void PlayedBefore() const {
        SaveService saves;
        auto state = WithStones(1);
        ASSERT_TRUE(saves.Save(state) && saves.Save(state));
    }
    void ExpectUntouched() const {
        EXPECT_EQ(BytesOf(outside), bytes);
        EXPECT_EQ(fs::hard_link_count(outside),
                  planted == Planted::HardLink && !kept.empty() && fs::exists(At(kept)) ? 2 : 1);
        EXPECT_FALSE(fs::exists(fs::symlink_status(gone)));
    }
    /// Now a file of the game's own, or gone: never what was planted there.
    void ExpectMadeOver(std::string_view name) const {
        const auto status = fs::symlink_status(At(name));
        if (!fs::exists(status)) return;
        EXPECT_EQ(status.type(), fs::file_type::regular) << name;
        EXPECT_EQ(fs::hard_link_count(At(name)), 1) << name;
        EXPECT_NE(BytesOf(At(name)), bytes) << name;
    }
    /// At a copy's name, a link that the copy passed over is kept as it was; anything else was made over.
    void ExpectKeptOrMadeOver(const std::string& name, bool passedOver) {
        if (passedOver) {
            kept = name;
        } else {
            ExpectMadeOver(name);
        }
    }
    int64_t StonesIn(std::string_view name) const {
        return SaveEnvelope::Open(BytesOf(At(name))).state.value().spiritStones;
    }

    const Planted planted;
    const std::string bytes;
    const TestHost elsewhere;
    const std::string outside = elsewhere.DataFolder() + "/outside", gone = elsewhere.DataFolder() + "/gone";
    /// A name that the game leaves as it found it, if any.
    std::string kept;
    TestHost game;
};

std::vector<std::string> FailuresIn(const std::vector<std::string>& notices) {
    std::vector<std::string> failures;
    for (const auto& notice : notices) {
        if (Contains(notice, "失败") || Contains(notice, "未能")) failures.push_back(notice);
    }
    return failures;
}

}  // namespace

TEST(SaveLinks, NothingIsWrittenThroughANameThatTheSaveWritesAndTheSaveIsMade) {
    // Where the game finds them as it starts, as in a folder prepared while it was closed.
    for (const char* name : {"veyrhold_save.json.tmp", "veyrhold_save.json.bak.tmp", "veyrhold_save.json.bak",
                             "veyrhold_save.json.before_migration", "veyrhold_save.json.before_migration.tmp"}) {
        for (const Planted planted : kEveryPlanted) {
            SCOPED_TRACE(fmt::format("{} at {}", NameOf(planted), name));
            Ground ground(planted);
            ground.PlayedBefore();
            ground.Plant(name);
            SaveService saves;
            auto state = saves.Load();
            EXPECT_EQ(state.spiritStones, 1);
            state.spiritStones = 42;
            EXPECT_TRUE(saves.Save(state));
            EXPECT_TRUE(saves.Save(state));
            EXPECT_EQ(saves.BackupBeforeMigration(), "veyrhold_save.json.before_migration");
            EXPECT_THAT(FailuresIn(TakeNotices(saves)), testing::IsEmpty());
            EXPECT_EQ(ground.StonesIn("veyrhold_save.json"), 42);
            EXPECT_EQ(ground.StonesIn("veyrhold_save.json.before_migration"), 42);
            ground.ExpectMadeOver(name);
            ground.ExpectUntouched();
        }
    }
}

TEST(SaveLinks, WhatStandsWhereTheReplacedBackupWaitsIsNotWrittenThroughAndTheSavesKeepTheirBackup) {
    const std::string name = "veyrhold_save.json.bak.old";
    // Found as the game starts, and put there while it runs.
    for (const bool atTheStart : {true, false}) {
        for (const Planted planted : kEveryPlanted) {
            SCOPED_TRACE(fmt::format("{}, {}", NameOf(planted), atTheStart ? "at the start" : "while it runs"));
            Ground ground(planted);
            ground.PlayedBefore();
            if (atTheStart) ground.Plant(name);
            SaveService saves;
            auto state = saves.Load();
            if (!atTheStart) ground.Plant(name);
            for (const int64_t stones : {42, 43}) {
                state.spiritStones = stones;
                EXPECT_TRUE(saves.Save(state));
            }
            EXPECT_THAT(FailuresIn(TakeNotices(saves)), testing::IsEmpty());
            EXPECT_EQ(ground.StonesIn("veyrhold_save.json"), 43);
            EXPECT_EQ(ground.StonesIn("veyrhold_save.json.bak"), 42);
            // The start takes a name that leads to a file for one that a save cut off left; else it is not the game's.
            if (atTheStart && planted != Planted::DanglingLink) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(ground.At(name))));
            } else {
                ground.ExpectKeptOrMadeOver(name, true);
                EXPECT_EQ(fs::is_symlink(ground.At(name)), planted != Planted::HardLink);
            }
            ground.ExpectUntouched();
        }
    }
}

TEST(SaveLinks, ALinkThatTheStartRemovesAtATemporaryNameIsNotedAndWhatItLeadsToStays) {
    for (const char* name : {"veyrhold_save.json.tmp", "veyrhold_save.json.2.tmp", "veyrhold_save.json.bak.tmp",
                             "veyrhold_save.json.bak.old", "veyrhold_save.json.before_migration.tmp"}) {
        // A link to nothing is not taken for a file the game left, and stays until a save writes around it.
        for (const Planted planted : {Planted::Link, Planted::HardLink}) {
            SCOPED_TRACE(fmt::format("{} at {}", NameOf(planted), name));
            Ground ground(planted);
            ground.PlayedBefore();
            ground.Plant(name);
            const LogCapture log;
            SaveService saves;
            EXPECT_EQ(saves.Load().spiritStones, 1);
            EXPECT_FALSE(fs::exists(fs::symlink_status(ground.At(name))));
            const std::string what =
                planted == Planted::Link ? "原有指向 " + ground.outside : "原有一个另有 1 个名字的文件";
            EXPECT_THAT(log.warnings, testing::ElementsAre(testing::AllOf(HasSubstr(ground.At(name) + " 处" + what),
                                                                          HasSubstr("已移除这个名字"))));
            ground.ExpectUntouched();
        }
    }
}

TEST(SaveLinks, TheNamesThatASaveCutOffLeavesGoAtTheStartWithoutAWord) {
    Ground ground(Planted::Link);
    ground.PlayedBefore();
    // Cut off as the old main file took the backup's name, as the backup took its second name, and while the other
    // temporary name was written, and as the copy kept before an import was made.
    fs::create_hard_link(ground.At("veyrhold_save.json"), ground.At("veyrhold_save.json.bak.tmp"));
    fs::create_hard_link(ground.At("veyrhold_save.json.bak"), ground.At("veyrhold_save.json.bak.old"));
    std::ofstream(ground.At("veyrhold_save.json.2.tmp")) << "cut off";
    std::ofstream(ground.At("veyrhold_save.json.before_migration.tmp")) << "cut off";
    const LogCapture log;
    SaveService saves;
    EXPECT_EQ(saves.Load().spiritStones, 1);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    for (const char* name : {"veyrhold_save.json.bak.tmp", "veyrhold_save.json.bak.old", "veyrhold_save.json.2.tmp",
                             "veyrhold_save.json.before_migration.tmp"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(ground.At(name)))) << name;
    }
    for (const char* name : {"veyrhold_save.json", "veyrhold_save.json.bak"}) {
        EXPECT_EQ(ground.StonesIn(name), 1) << name;
        EXPECT_EQ(fs::hard_link_count(ground.At(name)), 1) << name;
    }
}

TEST(SaveLinks, NothingIsWrittenThroughTheOtherTemporaryName) {
    for (const Planted planted : kEveryPlanted) {
        SCOPED_TRACE(NameOf(planted));
        Ground ground(planted);
        ground.PlayedBefore();
        // The first temporary name is blocked by a folder, so that the other one is written.
        fs::create_directories(ground.At("veyrhold_save.json.tmp/kept"));
        ground.Plant("veyrhold_save.json.2.tmp");
        SaveService saves;
        auto state = saves.Load();
        state.spiritStones = 42;
        EXPECT_TRUE(saves.Save(state));
        EXPECT_THAT(FailuresIn(TakeNotices(saves)), testing::IsEmpty());
        EXPECT_EQ(ground.StonesIn("veyrhold_save.json"), 42);
        ground.ExpectMadeOver("veyrhold_save.json.2.tmp");
        ground.ExpectUntouched();
    }
}

TEST(SaveLinks, AMainFileThatIsALinkIsReadThroughAndReplacedNotWrittenThrough) {
    for (const Planted planted : kEveryPlanted) {
        SCOPED_TRACE(NameOf(planted));
        // A save that the player keeps elsewhere on purpose, linked in as the main file.
        const Ground ground(planted, SaveEnvelope::Seal(WithStones(7), TestHost::kDefaultUtc));
        ground.Plant("veyrhold_save.json");
        SaveService saves;
        auto state = saves.Load();
        // A link to nothing is no save: a new game.
        EXPECT_EQ(state.spiritStones, planted == Planted::DanglingLink ? NewState().spiritStones : 7);
        state.spiritStones = 42;
        EXPECT_TRUE(saves.Save(state));
        EXPECT_TRUE(saves.Save(state));
        EXPECT_THAT(FailuresIn(TakeNotices(saves)), testing::IsEmpty());
        EXPECT_EQ(ground.StonesIn("veyrhold_save.json"), 42);
        ground.ExpectMadeOver("veyrhold_save.json");
        ground.ExpectUntouched();
    }
}

TEST(SaveLinks, ADamagedMainIsKeptAsideAndToldWithNothingWrittenThroughANameOfItsCopyOrOfTheNotices) {
    for (const char* name :
         {"veyrhold_save.json.invalid.recovery", "veyrhold_save.json.notices.tmp", "veyrhold_save.json.notices"}) {
        for (const Planted planted : kEveryPlanted) {
            SCOPED_TRACE(fmt::format("{} at {}", NameOf(planted), name));
            Ground ground(planted);
            ground.PlayedBefore();
            const std::string damaged = "damaged";
            std::ofstream(ground.At("veyrhold_save.json"), std::ios::binary) << damaged;
            ground.Plant(name);
            SaveService saves;
            auto state = saves.Load();
            EXPECT_EQ(state.spiritStones, 1);
            // A copy of the damaged file is kept, under the first name where nothing of the player's stands.
            const bool skipped = Contains(name, "recovery") && planted != Planted::DanglingLink;
            const std::string copy =
                skipped ? "veyrhold_save.json.invalid.2.recovery" : "veyrhold_save.json.invalid.recovery";
            EXPECT_EQ(saves.LastRecoveryMessage(),
                      "检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档已另存为 " + copy);
            EXPECT_EQ(BytesOf(ground.At(copy)), damaged);
            // The notice waits on disk until it is shown.
            ASSERT_TRUE(fs::is_regular_file(ground.At("veyrhold_save.json.notices")));
            EXPECT_THAT(BytesOf(ground.At("veyrhold_save.json.notices")), HasSubstr("检测到主档异常"));
            EXPECT_EQ(fs::hard_link_count(ground.At("veyrhold_save.json.notices")), 1);
            const auto notices = TakeNotices(saves);
            EXPECT_THAT(notices, testing::Contains(HasSubstr("检测到主档异常")));
            EXPECT_THAT(FailuresIn(notices), testing::IsEmpty());
            state.spiritStones = 42;
            EXPECT_TRUE(saves.Save(state));
            EXPECT_EQ(ground.StonesIn("veyrhold_save.json"), 42);
            ground.ExpectKeptOrMadeOver(name, skipped);
            ground.ExpectUntouched();
        }
    }
}

TEST(SaveLinks, NothingIsWrittenThroughANewerGamesCopy) {
    for (const Planted planted : kEveryPlanted) {
        SCOPED_TRACE(NameOf(planted));
        Ground ground(planted);
        GameState newer = WithStones(76);
        newer.saveVersion = GameState::kCurrentSaveVersion + 1;
        const std::string original = SaveEnvelope::Seal(newer, ground.game.utc);
        std::ofstream(ground.At("veyrhold_save.json"), std::ios::binary) << original;
        const std::string name = fmt::format("veyrhold_save.json.v{}.newer", newer.saveVersion);
        ground.Plant(name);
        SaveService saves;
        auto state = saves.Load();
        state.spiritStones = 42;
        EXPECT_TRUE(saves.Save(state));
        const bool skipped = planted != Planted::DanglingLink;
        const std::string copy = skipped ? fmt::format("veyrhold_save.json.v{}.2.newer", newer.saveVersion) : name;
        EXPECT_EQ(BytesOf(ground.At(copy)), original);
        const auto notices = TakeNotices(saves);
        EXPECT_THAT(notices, testing::Contains(HasSubstr("原存档已另存为 " + copy)));
        EXPECT_THAT(FailuresIn(notices), testing::IsEmpty());
        EXPECT_EQ(ground.StonesIn("veyrhold_save.json"), 42);
        ground.ExpectKeptOrMadeOver(name, skipped);
        ground.ExpectUntouched();
    }
}

TEST(SaveLinks, NothingIsWrittenThroughANameOfTheSettings) {
    for (const char* name : {"settings.json.tmp", "settings.json"}) {
        for (const Planted planted : kEveryPlanted) {
            SCOPED_TRACE(fmt::format("{} at {}", NameOf(planted), name));
            Ground ground(planted);
            ground.Plant(name);
            ground.game.Settings().SetString("kept", "yes");
            ground.game.Settings().Save();
            ground.game.EndProcess();
            EXPECT_EQ(ground.game.Settings().GetString("kept"), "yes");
            ground.ExpectMadeOver(name);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ground.At("settings.json"))));
            ground.ExpectUntouched();
        }
    }
}
