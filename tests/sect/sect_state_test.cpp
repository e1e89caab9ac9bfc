/*
 * Checks how Normalize turns a damaged, outdated or oversized SectState into a consistent one, and
 * how the chronicle and the random generator behave on such a state. Many cases send partial JSON
 * through Repaired, which parses and then normalizes; others fill the struct in memory and call
 * Normalize directly. The chronicle case goes on adding entries after the repair, because
 * numbering and trimming continue from what Normalize leaves.
 */
#include "base/json.h"
#include "sect/rules/sect_history_service.h"
#include "sect/sect_fixture.h"

namespace {

SectState Repaired(std::string_view json) {
    auto sect = FromJson<SectState>(json);
    sect.Normalize();
    return sect;
}

// Duties are judged in list order and the first claim wins: a keeps hall and loses gate, b finds
// hall's default slot 0 taken, and the null entry disappears. Of the training plans only d's
// first, with 2 turns left, survives.
TEST(SectRepair, ClampsAndDropsDuplicateDuties) {
    const SectState sect = Repaired(R"({"rngState":0, "turnNumber":-4, "funds":-1, "currentPolicyId":"",
        "realmGateMaterials":[" tide_chart ", "tide_chart", " "],
        "assignments":[{"buildingId":"hall", "memberKind":"fellow", "memberId":"a"},
                       {"buildingId":"gate", "memberKind":"fellow", "memberId":"a"},
                       {"buildingId":"hall", "memberKind":"fellow", "memberId":"b"}, null],
        "trainingPlans":[{"discipleId":"d", "remainingTurns":2}, {"discipleId":"d"}, {"discipleId":"e", "remainingTurns":0}],
        "disciples":[{"power":300, "injured":true, "pathMarks":["walker", "x"], "statusEffects":["急躁·行动效率+5%"]},
                     {"injuryTurns":3}],
        "factions":[{"id":"blackwater"}]})");
    // An xor-shift generator can never leave zero, so a stored zero is replaced by a fixed
    // non-zero state.
    EXPECT_EQ(sect.rngState, 1831565813);
    EXPECT_EQ(sect.turnNumber, 1);
    EXPECT_EQ(sect.funds, 0);
    EXPECT_EQ(sect.currentPolicyId, "balanced");
    EXPECT_THAT(sect.realmGateMaterials, ElementsAre("tide_chart"));
    ASSERT_EQ(sect.assignments.size(), 1u);
    EXPECT_EQ(sect.assignments[0].memberId, "a");
    ASSERT_EQ(sect.trainingPlans.size(), 1u);
    EXPECT_EQ(sect.trainingPlans[0].remainingTurns, 2);
    EXPECT_EQ(sect.disciples[0].power, 1500);
    // The injury flag and its counter are reconciled both ways: a flag without turns gets 1 turn,
    // and a counter without a flag sets the flag.
    EXPECT_EQ(sect.disciples[0].injuryTurns, 1);
    EXPECT_THAT(sect.disciples[0].pathMarks, ElementsAre("walker"));
    EXPECT_THAT(sect.disciples[0].statusEffects, IsEmpty());
    EXPECT_TRUE(sect.disciples[1].injured);
    EXPECT_EQ(sect.factions[0].power, 7500);
}

// A seat and a member are marked as taken only by an entry that is kept. Disciple b loses hall 0
// to a but can still hold gate 0. Kind is part of the identity, so fellow a and disciple a are two
// members, while disciple a is refused a second office.
TEST(SectRepair, ADutyDroppedForItsSeatLeavesItsMemberFree) {
    const SectState sect = Repaired(R"({"assignments":[
        {"buildingId":"hall", "memberKind":"disciple", "memberId":"a"},
        {"buildingId":"hall", "memberKind":"disciple", "memberId":"b"},
        {"buildingId":"gate", "memberKind":"disciple", "memberId":"b"},
        {"buildingId":"hall", "slotIndex":1, "memberKind":"disciple", "memberId":""},
        {"buildingId":"hall", "slotIndex":1, "memberKind":"fellow", "memberId":"a"},
        {"buildingId":"gate", "slotIndex":2, "memberKind":"disciple", "memberId":"a"}],
        "activeMissions":[{"missionId":"m1", "memberKind":"disciple", "memberId":"a"},
                          {"missionId":"m2", "memberKind":"", "memberId":"a"},
                          {"missionId":"m3", "memberKind":"fellow", "memberId":"a"},
                          {"missionId":"m4", "memberKind":"disciple", "memberId":"a"}]})");
    std::vector<std::string> offices;
    for (const auto& office : sect.assignments) {
        offices.push_back(
            fmt::format("{}{} {}:{}", office.buildingId, office.slotIndex, office.memberKind, office.memberId));
    }
    EXPECT_THAT(offices, ElementsAre("hall0 disciple:a", "gate0 disciple:b", "hall1 fellow:a"));
    std::vector<std::string> missions;
    for (const auto& run : sect.activeMissions) missions.push_back(run.missionId);
    // An office does not block a mission: disciple a keeps hall and m1. Only the second mission of
    // the same member, m4, is dropped.
    EXPECT_THAT(missions, ElementsAre("m1", "m3"));
}

TEST(SectRepair, BringsAnOldSaveForward) {
    constexpr char kSave[] = R"({"dataVersion":2, "expeditionNodeId":"x",
        "expeditionMembers":[{"memberKind":"player", "memberId":"player"}],
        "nodes":[{"id":"x", "ownerId":"player", "dispositionId":"plunder"}],
        "sectBattleSession":{"nodeId":"y", "active":true, "paid":true, "postBattlePending":true,
                             "dispositionOptions":["安抚", "掠夺"]},
        "history":["第7回合结算", " ", "第3天开山", "旧事"]})";
    const SectState sect = Repaired(kSave);
    EXPECT_EQ(sect.dataVersion, 13);
    ASSERT_EQ(sect.formations.size(), 5u);
    EXPECT_EQ(sect.formations[0].nodeId, "x");
    EXPECT_EQ(sect.formations[0].members.size(), 5u);
    EXPECT_THAT(SectService::SeatKeys(sect.formations[0].members), ElementsAre("player:player"));
    EXPECT_EQ(sect.formations[4].name, "编队5");
    EXPECT_TRUE(sect.nodes[0].firstClearClaimed);
    // The same save labelled version 4 gets no first-clear credit, so that step of the migration
    // depends on the stored version and not on the node's fields alone.
    EXPECT_FALSE(Repaired(ReplaceAll(kSave, ":2,", ":4,")).nodes[0].firstClearClaimed);

    const auto& session = sect.sectBattleSession;
    EXPECT_THAT(session.dispositionOptions, ElementsAre("pacify", "plunder"));
    // A battle waiting for its aftermath counts as won and over, so the flags left in the save are
    // corrected and the pending node is taken from the session's nodeId.
    EXPECT_TRUE(session.victory && !session.active && !session.paid);
    EXPECT_EQ(session.pendingDispositionNodeId, "y");
    EXPECT_EQ(ToJson(sect.historyEntries[0]), R"({"turn":7,"category":"旧档","sequence":1,"text":"第7回合结算"})");
    EXPECT_EQ(sect.historyEntries[1].turn, 3);
    EXPECT_EQ(sect.historyEntries[2].turn, 0);
    // Repair must be idempotent: saving, loading and normalizing again may not change anything, or
    // each load would alter the save.
    EXPECT_EQ(ToJson(Repaired(ToJson(sect))), ToJson(sect));
}

TEST(SectRepair, SettlesFormationsAndTrimsOnlyFinishedHistory) {
    SectState sect = Repaired(R"({"turnNumber":9, "activeFormationIndex":6, "formations":[
        {"reorganizationReadyTurn":3, "retreatArrivalTurn":4}, {"reorganizationReadyTurn":3, "firstSlotBattleRow":"?"},
        {}, {}, {"nodeId":"x"}, {}, {}]})");
    // Turns already past are raised to the current turn, 9. A formation that is both retreating
    // and reorganizing keeps only the retreat.
    EXPECT_FALSE(sect.formations[0].Reorganizing());
    EXPECT_EQ(sect.formations[0].retreatArrivalTurn, 9);
    EXPECT_EQ(sect.formations[1].reorganizationReadyTurn, 9);
    EXPECT_EQ(sect.formations[1].pendingMembers.size(), 5u);
    EXPECT_EQ(sect.formations[1].firstSlotBattleRow, "前排");
    // Index 6 is clamped to the last of the five formations kept, index 4, and the expedition node
    // follows that formation.
    EXPECT_EQ(sect.expeditionNodeId, "x");

    sect.factionIntents.resize(45);
    for (const int index : {4, 20, 44}) sect.factionIntents[index].status = "cancelled";
    sect.Normalize();
    // Open intents are never trimmed, even above the limit: 45 less the 3 cancelled ones leaves
    // 42.
    EXPECT_EQ(sect.factionIntents.size(), 42u);
}

TEST(SectRepair, CutsLongListsToWhatIsKept) {
    SectState sect;
    for (int i = 0; i <= 200; ++i) {
        const bool open = i == 0 || i == 200;
        sect.worldResponses.push_back({.responseId = fmt::format("{}", i), .status = open ? "prepared" : "applied"});
    }
    sect.worldResponses.back().memberKeys = {"a", "b", "c", "d", "e", "f", "g"};
    for (int i = 0; i < 8; ++i) sect.expeditionMembers.push_back({"disciple", fmt::format("d{}", i)});
    auto& disciple = sect.disciples.emplace_back();
    disciple.pathMarks = {"x", "walker", "guardian", "x", "steward", "walker", "guardian"};
    disciple.statusEffects = {"急躁·行动效率-5%", "中毒", "急躁·行动效率-9%", "疲惫", "心魔", "受伤", "迷惘"};
    sect.historyMigrationComplete = true;
    for (int turn = -1; turn <= 33; ++turn) sect.historyEntries.push_back({.turn = turn, .text = "事"});
    sect.Normalize();

    ASSERT_EQ(sect.worldResponses.size(), 80u);
    EXPECT_EQ(sect.worldResponses[0].responseId, "0");
    // Finished responses go oldest first: of 201 entries, 1 to 121 are dropped, leaving the open 0
    // and then 122 to 200, which makes 80.
    EXPECT_EQ(sect.worldResponses[1].responseId, "122");
    EXPECT_EQ(sect.worldResponses.back().responseId, "200");
    EXPECT_EQ(sect.worldResponses.back().memberKeys.size(), 5u);
    EXPECT_THAT(SectService::SeatKeys(sect.formations[0].members),
                ElementsAre("disciple:d0", "disciple:d1", "disciple:d2", "disciple:d3", "disciple:d4"));
    // Unknown marks are filtered out before the cut to four, and repeats are allowed. Cutting
    // first would have left just walker and guardian.
    EXPECT_THAT(sect.disciples[0].pathMarks, ElementsAre("walker", "guardian", "steward", "walker"));
    EXPECT_THAT(sect.disciples[0].statusEffects, ElementsAre("中毒", "疲惫", "心魔", "受伤"));
    ASSERT_EQ(sect.historyEntries.size(), 30u);
    // Sequence numbers are given before trimming: turn 4 is the sixth entry of the run that starts
    // at -1, so it keeps 6 after the older five are gone.
    EXPECT_EQ(ToJson(sect.historyEntries.front()), R"({"turn":4,"category":"宗门","sequence":6,"text":"事"})");
}

TEST(SectChronicle, KeepsThirtyWholeTurnsInSequence) {
    SectState sect = Repaired(R"({"historyMigrationComplete":true, "historyEntries":[
        {"turn":1, "sequence":5, "text":"甲"}, {"turn":1, "sequence":5, "text":"乙"}, {"turn":2, "sequence":3, "text":"丙"}]})");
    // Each sequence must exceed the one before it, so 5, 5, 3 becomes 5, 6, 7.
    EXPECT_EQ(sect.historyEntries[2].sequence, 7);
    SectHistoryService::Add(sect, "经营", "　", 3);
    for (int turn = 3; turn <= 30; ++turn) SectHistoryService::Add(sect, "经营", "事", turn);
    // The limit counts turns, not entries: turns 1 to 30 hold 31 entries because turn 1 has two.
    // The full-width space is blank text and adds nothing. Turn 31 then removes both entries of
    // turn 1 at once.
    EXPECT_EQ(sect.history.size(), 31u);

    SectHistoryService::Add(sect, " ", " 成了。；好！，走 ", 31);
    EXPECT_EQ(sect.history.size(), 30u);
    EXPECT_EQ(sect.history.front(), "丙");
    EXPECT_EQ(sect.historyEntries.back().category, "宗门");
    EXPECT_EQ(SectHistoryService::LatestText(sect), "成了；好，走");
}

TEST(SectGenerator, DrawsAFixedSequence) {
    SectState sect{.rngState = 1};
    EXPECT_EQ(SectService::NextInt(sect, 1), 0);
    // A bound of 1 returns without advancing the state, so this is the first real step from 1: the
    // state becomes 270369, and its remainder by 1000 is 369.
    EXPECT_EQ(SectService::NextInt(sect, 1000), 369);
    EXPECT_EQ(sect.rngState, 270369);
    EXPECT_EQ(SectService::SeedFrom({"a", "", "b"}), (17 * 31 + 'a') * 31 + 'b');
}

}  // namespace
