/*
 * Runs stored saves through the chain of migrations and compares single fields of the result. One
 * test takes a save from version 2 up to 75; the other picks starting versions and values whose
 * effect the first would not show. Both use one helper that parses, normalizes, migrates and
 * writes JSON again, with fixed configs and a fixed time.
 */
#include "core/root/state_migration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "core/save/state_json.h"
#include "support/log_capture.h"
#include "support/running_game.h"

namespace {

GameConfigs MigrationConfigs() {
    GameConfigs configs = SmallConfigs();
    // Its old count of 2 becomes a total of 2, while the same count for "other" ends as a total of
    // 0.
    configs.Pills.push_back({.id = "lasting", .category = "permanent"});
    // The regions are out of order on purpose of the claims: a save with two clears is expected to
    // claim "0" and "2", not the first two listed, and region 1 with its 10 wins is passed over.
    for (const auto& [region, wins] : {std::pair{2, 5}, {1, 10}, {3, 0}, {0, 0}}) {
        auto& realm = configs.SecretRealms.emplace_back();
        realm.id = std::to_string(region);
        realm.regionIndex = region;
        realm.unlockWins = wins;
    }
    return configs;
}

std::string Migrated(std::string_view stored) {
    GameState state = StateFromJson(JsonDocument(stored).Root());
    state.Normalize();
    // The time is fixed, so secretRogueRun.dateKey can be expected as 2026-01-05.
    MigrateState(state, MigrationConfigs(), TestHost::kDefaultUtc);
    return StateToJson(state);
}

TEST(StateMigration, AnOldSaveGoesThroughEveryStep) {
    TestHost host;
    LogCapture log;
    const JsonDocument state(Migrated(R"({
        "saveVersion":2, "realmIndex":1, "realmStage":1, "cultivation":480, "pills":3, "meridian":12,
        "stamina":20, "maxStamina":20, "dailyQuestProgress":6, "dailyRewardClaimed":true, "progressionClaimMask":515,
        "formation":["f","","g"], "inventory":[{"id":"pill_gather_qi","amount":2}], "musicEnabled":false,
        "fellows":[{"id":"g","skillLevel":99,"bond":9,"artifactSlotTemperLevel":4}],
        "pillUsages":[{"pillId":"lasting","count":2},{"pillId":"other","count":2}],
        "secretRealmRun":{"active":true,"partyHpPercent":40,"rewardMultiplier":5}, "towerHighestFloor":8,
        "completedEncounters":["a","b","c","d","e","f"], "secretRealmClears":2,
        "pendingCaveStoneBonus":30, "pendingOfflineStoneAdBonus":5, "playerBattleRow":"前排",
        "endlessSecretRealmRun":{"historicalHighestFloor":9}})"));
    // Some old fields merge: 3 loose pills and a stack of 2 make 5, bonuses of 30 and 5 make 35,
    // and six completed encounters become 6 main stage clears. In the formation "f", who is not
    // among the fellows, gives way to the player.
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"saveVersion", "75"},
        {"cultivation", "10000"},
        {"dailyCultivationProgress", "6"},
        {"dailyClaimMask", "7"},
        {"formation", R"(["player","","g","",""])"},
        {"inventory.0.amount", "5"},
        {"inventory.1.id", R"("armor_cloth")"},
        {"pills", "0"},
        {"maxStamina", "27"},
        {"stamina", "24"},
        {"progressionClaimMask", "2048"},
        {"musicEnabled", "true"},
        {"fellows.0.skillLevel", "10"},
        {"fellows.0.bond", "0"},
        {"fellows.0.artifactSlotTemperLevel", "0"},
        {"pillUsages.0.totalCount", "2"},
        {"pillUsages.1.totalCount", "0"},
        {"secretRealmRun.unitVitals.1.hpPercent", "40"},
        {"secretRealmRun.rewardMultiplier", "1"},
        {"mainStageClears", "6"},
        {"towerWins", "8"},
        {"pendingOfflineStoneAdBonus", "35"},
        {"pendingCaveStoneBonus", "0"},
        {"claimedSecretRealmSoulRewards", R"(["0","2"])"},
        {"secretRogueRun.dateKey", R"("2026-01-05")"},
        {"playerBattleRow", R"("后排")"},
        {"endlessSecretRealmRun.historicalHighestFloor", "0"},
    };
    // Dots lead through objects and array indexes. The text compared is JSON, so strings keep
    // their quotes.
    for (const auto& [field, value] : expected) EXPECT_EQ(state.Find(field).value().Text(), value) << field;
    // One line for each version passed, 75 - 2 = 73, so a step left out or run twice shows here.
    EXPECT_THAT(log.infos, testing::SizeIs(73));
    EXPECT_THAT(log.infos, testing::Each(testing::StartsWith("[存档迁移] ")));
}

TEST(StateMigration, StepsThatAnOlderSaveWouldHide) {
    TestHost host;
    // The guideStep rows mark the edges of one step: at version 57 a 20 stays and a 21 becomes 22,
    // while at 58 the 21 stays. The last row is above 75, and its version is kept, not lowered.
    const struct {
        std::string_view stored, field, value;
    } cases[] = {
        {R"({"saveVersion":2,"cultivation":5000})", "cultivation", "990"},
        {R"({"saveVersion":40,"auctionLots":[{"playerEscrow":500},{}]})", "spiritStones", "1000"},
        {R"({"saveVersion":57,"guideStep":20})", "guideStep", "20"},
        {R"({"saveVersion":57,"guideStep":21})", "guideStep", "22"},
        {R"({"saveVersion":58,"guideStep":21})", "guideStep", "21"},
        {R"({"saveVersion":68,"fellows":[{"daoSealPoints":200}]})", "fellows.0.daoSealRank", "20"},
        {R"({"saveVersion":70,"sect":{"disciples":[{"id":"a","lastExertionTurn":4}]}})",
         "sect.disciples.0.lastExertionTurn", "-1"},
        {R"({"saveVersion":72,"sect":{"disciples":[{"id":"a","leaveUntilTurn":4}]}})",
         "sect.disciples.0.leaveUntilTurn", "0"},
        {R"({"saveVersion":74,"sect":{"disciples":[{"id":"a","level":3}]}})", "sect.disciples.0.power", "1578"},
        {R"({"saveVersion":74,"sect":{"recruitCandidates":[{"id":"a"}]}})", "sect.recruitCandidates.0.power", "1520"},
        {R"({"saveVersion":76})", "saveVersion", "76"},
    };
    for (const auto& [stored, field, value] : cases) {
        EXPECT_EQ(JsonDocument(Migrated(stored)).Find(field).value().Text(), value) << stored;
    }
}

}  // namespace
