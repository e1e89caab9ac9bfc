/*
 * Checks the sect's configuration tables: the rules Validate enforces, how loading copes with
 * broken files, the fallbacks of the lookups, and whether the map can be opened completely. Rule
 * cases damage a copy of the fixture's tables and compare the text of the TableError. The loading
 * case replaces resource files of a running game instead, because it is about what Load keeps
 * between calls. The map case alternates between walking the map and granting gate materials until
 * every node is reached.
 */
#include "core/tables/csv_table.h"
#include "sect/sect_fixture.h"
#include "sect/world/sect_map_walk.h"
#include "sect/world/sect_realm_gate_service.h"
#include "support/running_game.h"

namespace {

// Only TableError is turned into text; another exception escapes and fails the test. An action
// that does not throw reaches the last return, which matches no rule message.
std::string ErrorOf(auto action) {
    try {
        action();
    } catch (const TableError& error) {
        return error.what();
    }
    return "";
}

// The id must exist, since the result is dereferenced at once. The reference points into the Nodes
// list, so it must not be held while rows are added.
SectNodeConfig& NodeRow(SectConfigs& tables, std::string_view id) {
    return *FindBy(tables.Nodes, &SectNodeConfig::id, id);
}

SectPolicyConfig& PolicyRow(SectConfigs& tables, std::string_view id) {
    return *FindBy(tables.Policies, &SectPolicyConfig::id, id);
}

using SectTables = SectTest;

// Validate stops at the first broken rule, so each damage must leave the rules checked earlier
// intact. Renaming azure_pass to x, for example, still leaves 27 distinct materials and so gets
// past the total to the check of the fourth region.
TEST_F(SectTables, EachBrokenRuleNamesItself) {
    const std::pair<void (*)(SectConfigs&), std::string_view> cases[] = {
        {[](auto& t) { t.Buildings.emplace_back(); }, "阶段一必须配置六种基础建筑。"},
        {[](auto& t) { t.Missions.resize(17); }, "宗门事务不足，至少需要十八种。"},
        {[](auto& t) { t.Missions.push_back({.id = "m", .unlockHall = 9}); },
         "宗门事务 m 的解锁大殿等级必须在1至8之间。"},
        {[](auto& t) { t.Missions.push_back({.id = "m", .nodeTypes = "灵田|"}); },
         "宗门事务 m 要求了不存在的节点类型 。"},
        {[](auto& t) { t.Regions[3].index = 4; }, "人界宗门篇必须完整配置十二域。"},
        {[](auto& t) { t.Regions[3].keyNodeId = "node_home"; }, "十二域入口或关键节点不属于对应地域。"},
        {[](auto& t) { NodeRow(t, "node_home").specialMaterial = "x"; },
         "第三至十一域必须为九道界门配置二十七件不重复信物。"},
        {[](auto& t) { FindBy(t.Nodes, &SectNodeConfig::specialMaterial, "azure_pass")->specialMaterial = "x"; },
         "第4域必须配置对应的三件不重复界门信物。"},
        {[](auto& t) { NodeRow(t, "node_workshop").adjacent += "|node_celestial_gate"; },
         "第3域至第4域不得配置绕过信物的静态通路。"},
        {[](auto& t) { t.Factions.push_back({.id = "PLAYER"}); }, "势力ID重复或缺少玩家、中立势力。"},
        {[](auto& t) { NodeRow(t, "node_field").initialOwner = ""; }, "驻点 node_field 配置了不存在的初始势力 。"},
        {[](auto& t) { t.WorldEvents.push_back({.type = "e", .eventKind = "Positive", .grantReward = "funds:1"}); },
         "正向节点事件 e 不得同时配置损失或减产。"},
        {[](auto& t) { t.WorldIntents.push_back({.type = "i", .penaltyDuration = 11}); },
         "意图 i 的减产持续回合必须在0至10之间。"},
        {[](auto& t) { NodeRow(t, "node_field").repeatReward = "funds:1|"; },
         "可挑战节点必须配置正数冷却及合法的首通、重打奖励：node_field"},
        {[](auto& t) {
             PolicyRow(t, "farming") = {"farming", "屯田", "", 30};
         },
         "非均衡令策必须同时包含收益与代价。"},
        {[](auto& t) { PolicyRow(t, "balanced").nodeDefensePercent = 1; }, "均衡令策必须保持零修正。"},
        {[](auto& t) { NodeRow(t, "node_home").adjacent += "|node_cloudreef"; },
         "第四至十二域之间不得存在绕过界门的静态跨域邻接：node_home -> node_cloudreef。"},
        {[](auto& t) { t.Names.clear(); }, "弟子姓名至少需要一行配置。"},
    };
    for (const auto& [damage, rule] : cases) {
        // A fresh copy for each case keeps one damage from hiding the next.
        SectConfigs tables = configs;
        damage(tables);
        EXPECT_EQ(ErrorOf([&] { tables.Validate(); }), "[宗门配置] " + std::string(rule));
    }
}

TEST(SectTableLoading, ABrokenTableIsNotKeptAndLeavesTheGamePlayable) {
    RunningGame game;
    game.host.resources["Veyrhold/Configs/sect_buildings.csv"] = "id\nhall\n";
    game.host.resources["Veyrhold/Configs/sect_settings.csv"] =
        "key,value\nreserveCap,9\nRESERVECAP,7\nfreeTurns,many\n";
    game.Restart();
    EXPECT_EQ(ErrorOf(SectConfigs::Load), "[宗门配置] 阶段一必须配置六种基础建筑。");
    game.Wait(Minutes(2));
    EXPECT_GT(game.State().cultivation, 0);

    game.host.resources.erase("Veyrhold/Configs/sect_buildings.csv");
    // The failed load was not cached, so removing the bad override is enough to recover. The
    // settings override is still in place for the lookups below.
    const SectConfigs& tables = SectConfigs::Load();
    EXPECT_EQ(&tables, &SectConfigs::Load());
    // Setting keys ignore case and the last row wins, so RESERVECAP replaces 9 with 7. The
    // fallback serves only a missing key: the unreadable freeTurns gives 0, not 3.
    EXPECT_EQ(tables.Setting("reserveCap", 18), 7);
    EXPECT_EQ(tables.Setting("freeTurns", 3), 0);
    EXPECT_EQ(tables.Setting("startFunds", 1800), 1800);
}

TEST_F(SectTables, LookupsFallBackAndPlaceNodes) {
    EXPECT_EQ(configs.Tactic("unknown")->id, "steady");
    EXPECT_EQ(configs.Supply("")->id, "standard");
    configs.WorldIntents = {{.id = "raid", .type = "other"}, {.id = "second", .type = "raid"}};
    // Intents are looked up by type, so the row whose id is raid is passed over.
    EXPECT_EQ(configs.WorldIntent("raid")->id, "second");
    EXPECT_EQ(SectConfigs::ChallengeKind({.type = "关隘"}), "gate");
    EXPECT_EQ(SectConfigs::ChallengeKind({.type = "关隘", .battleKind = "beast"}), "beast");
    configs.Nodes = {{.x = 100}, {.x = 300, .y = 500}};
    EXPECT_FLOAT_EQ(configs.WorldMapX(configs.Nodes[1]), 526);
    EXPECT_FLOAT_EQ(configs.WorldMapY(configs.Nodes[1]), 290);
    EXPECT_TRUE(SectConfigs::ValidResourceBundle("funds:120|supplies:0"));
    // A zero amount is valid, but a negative one, an unknown resource, a missing amount or
    // different letter case is not.
    for (const char* text : {"", " ", "funds:-1", "stone:1", "funds", "Funds:1"}) {
        EXPECT_FALSE(SectConfigs::ValidResourceBundle(text)) << text;
    }
}

TEST_F(SectTables, TheShippedMapOpensGateByGate) {
    for (const auto& node : configs.Nodes) {
        for (const auto& id : node.AdjacentIds()) EXPECT_TRUE(Has(configs.Node(id)->AdjacentIds(), node.id)) << id;
    }
    // Each pass must reach more nodes than the last, or the assertion ends a loop that would
    // otherwise run for ever. Materials granted for the reached nodes open gates for the next
    // walk.
    for (size_t reached = 0; reached < configs.Nodes.size();) {
        const SectMapWalk walk(sect, configs, kSectHomeNodeId, [](std::string_view) { return true; });
        ASSERT_GT(walk.Steps().size(), reached);
        reached = walk.Steps().size();
        for (const auto& step : walk.Steps())
            SectRealmGateService::GrantForFirstClear(sect, *configs.Node(step.nodeId));
    }
}

}  // namespace
