/*
 * Lets an automatic player live through many days of the game and checks that it keeps
 * progressing, that its features pay and cost something, and that each visit survives a reload
 * from disk. The player's accounts and tallies are gathered over the whole run and judged at its
 * end. The remaining tests run the player in folders of their own, to show that a seed repeats
 * byte for byte and how it treats damaged or occupied folders.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/lists.h"
#include "base/test_host.h"
#include "companions/rules/companion_service.h"
#include "core/save/save_envelope.h"
#include "core/save/state_json.h"
#include "playthrough/player.h"
#include "playthrough/report.h"
#include "support/log_capture.h"
#include "support/run_length.h"
#include "support/save_notices.h"

namespace {

constexpr int kGoldenCore = 3;

void PlayVisitAndReload(Player& player) {
    player.Visit();
    // A fresh service reads the save back from disk. The comparison sits inside EXPECT_TRUE so
    // that a difference does not print two whole saves.
    EXPECT_TRUE(StateToJson(SaveService().Load()) == StateToJson(player.state)) << "the save differs from the state";
    EXPECT_GT(CompanionService::FormationPower(player.state, player.configs), 0);
}

void ExpectEveryFeaturePlayed(const Player& player, bool lateGame) {
    // The first days seldom leave stones for a bid, a piece worth recasting or clues that the story does not need.
    constexpr std::string_view kLater[] = {"auction", "recasting", "appraisals"};
    for (const auto& [feature, account] : player.Accounts()) {
        // A feature without a single deed is accepted only if it is one of the later three and the
        // main road has not ended yet.
        EXPECT_TRUE(account.deeds > 0 || (Has(kLater, feature) && !lateGame)) << feature;
    }
}

void ExpectEveryModePays(const Player& player) {
    for (const char* mode : {"mainline", "sweeps", "tower", "story", "bounties", "rogue trial", "endless realm",
                             "weekly guard", "treasure map", "expedition", "mortal journey", "divination", "sect"}) {
        EXPECT_THAT(player.Accounts().at(mode).earned, testing::Contains(testing::Gt(0))) << mode;
    }
}

void ExpectCurrenciesFlow(const Player& player, bool lateGame) {
    // The index is shared: place i in `earned` and `spent` belongs to kCurrencies[i]. One account
    // that earns a currency and one that spends it are enough.
    for (int i = 0; i < Count(kCurrencies); ++i) {
        const std::string_view name = kCurrencies[i].name;
        EXPECT_TRUE(AnyOf(player.Accounts(), [&](const auto& entry) { return entry.second.earned[i] > 0; })) << name;
        // The uses of these three open later than the first days.
        if (!lateGame && (name == "clues" || name == "renown" || name == "sand")) continue;
        EXPECT_TRUE(AnyOf(player.Accounts(), [&](const auto& entry) { return entry.second.spent[i] > 0; })) << name;
    }
}

// Harder endless routes are taken from the first days; a neighbour is courted into an alliance once the sect borders
// rivals it cannot beat yet.
void ExpectChoicesMade(const Player& player, bool lateGame) {
    EXPECT_TRUE(player.Tallies().contains("endless floors won on a harder route"));
    EXPECT_TRUE(!lateGame || player.Tallies().contains("alliances formed"));
}

// One run serves every check, since playing is what takes the time.
TEST(Playthrough, TheGameKeepsMovingAndEveryVisitSurvivesReloading) {
    LogCapture log;
    Player player({.seed = 2});
    const GameState& state = player.state;
    const auto roadEnded = [&] { return state.mainStageClears == Count(player.configs.Encounters); };
    const auto progress = [&] {
        return std::tuple(state.realmIndex, state.realmStage, state.mainStageClears, state.towerHighestFloor);
    };

    const int days = RunLength(3, 180);
    // Stops at the first day with a failure, since the days after it would mostly repeat the same
    // complaint.
    for (int day = 1, idleDays = 0; day <= days && !HasFailure(); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        const auto progressBefore = progress();
        const int openedBefore = OpenedCount(state, player.configs);
        for (int visit = 0; visit < Player::kVisitsPerDay; ++visit) PlayVisitAndReload(player);

        // Counts days in a row without a step forward in realm, main stages or tower. Three pass
        // and a fourth fails; any progress sets it back to 0, as does the end of the main road.
        idleDays = progress() == progressBefore && !roadEnded() ? idleDays + 1 : 0;
        EXPECT_LE(idleDays, 3);
        // Each of the first seven days must open something new. The realm is checked from day 7
        // on, and until day 60 the main road must not be finished, so progress can fail for being
        // too fast as well as too slow.
        EXPECT_TRUE(day > 7 || OpenedCount(state, player.configs) > openedBefore) << "nothing new opened";
        EXPECT_TRUE(day < 7 || state.realmIndex >= kGoldenCore);
        EXPECT_TRUE(day >= 60 || !roadEnded());
    }

    EXPECT_THAT(log.errors, testing::IsEmpty());
    ExpectEveryFeaturePlayed(player, roadEnded());
    ExpectEveryModePays(player);
    ExpectCurrenciesFlow(player, roadEnded());
    ExpectChoicesMade(player, roadEnded());
    if (days == 180) {
        EXPECT_TRUE(roadEnded());
        EXPECT_TRUE(state.sect.humanRealmUnificationCompleted);
    } else {
        EXPECT_GT(MainlineWinRate(state, player.configs, 1), 50);
        EXPECT_THAT(MainlineWinRate(state, player.configs, 2), testing::AllOf(testing::Ge(0), testing::Lt(50)));
    }
}

/// The bytes of every file in `folder` once a run of `seed` has played a day there, on from what it found.
std::map<std::string, std::string> RunADay(const TestHost& folder, int seed) {
    {
        // The inner block ends the player before the files are read, so nothing it does on its way
        // out can be missed.
        Player player({.dataFolder = folder.DataFolder(), .seed = seed});
        for (int visit = 0; visit < Player::kVisitsPerDay; ++visit) player.Visit();
    }
    // A map sorts by file name, so the order in which the directory is listed, which is
    // unspecified, cannot make two equal folders differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.DataFolder())) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

std::string BootOf(const std::map<std::string, std::string>& files) {
    return SaveEnvelope::Open(files.at(std::string(SaveService::FileName))).state.value().timeGuardBootId;
}

TEST(Playthrough, TwoRunsOfOneSeedWriteTheSameBytesAndEachRunIsABootOfItsOwn) {
    const TestHost first, second;
    const auto firstDay = RunADay(first, 7);
    EXPECT_EQ(RunADay(second, 7), firstDay);
    // Played on from the saves they left.
    const auto secondDay = RunADay(first, 7);
    // The boot id is part of the compared bytes, so it must repeat from folder to folder and yet
    // differ between the two runs in one folder.
    EXPECT_EQ(RunADay(second, 7), secondDay);
    EXPECT_NE(secondDay, firstDay);
    EXPECT_NE(BootOf(secondDay), BootOf(firstDay));
    EXPECT_FALSE(BootOf(firstDay).empty());
}

TEST(Playthrough, StartsOnADamagedSaveAndLeavesTheGameToTellOfItOnce) {
    LogCapture log;
    TestHost folder;
    const SaveService files;
    // With the main save and the backup both damaged there is nothing to fall back on, and the
    // notice below counts two recovery copies, one for each.
    for (const std::string& path : {files.MainPath(), files.BackupPath()}) folder.WriteFile(path, "damaged");
    { const Player player({.dataFolder = folder.DataFolder()}); }
    log.errors.clear();

    SaveService saves;
    saves.Load();
    EXPECT_THAT(TakeNotices(saves),
                testing::ElementsAre("存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助"));
}

TEST(Playthrough, RefusesAFolderThatTheGameHasAndLeavesItAlone) {
    TestHost running;
    ASSERT_TRUE(running.LockDataFolder());
    EXPECT_THROW(Player({.dataFolder = running.DataFolder()}), std::runtime_error);
    // The refusal must come before anything is written, so not even a new save may be found in the
    // folder.
    EXPECT_TRUE(std::filesystem::is_empty(running.DataFolder()));
}

}  // namespace
