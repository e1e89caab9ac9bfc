#include <gtest/gtest.h>

#include "sect/screens/world/sect_map_geometry.h"
#include "sect/screens/world/sect_world_texts.h"

namespace {

using namespace SectMapGeometry;

constexpr Rect kBounds{0, 0, 2000, 2000};

NodeVisual Discovered(std::string id, Vec2 position) {
    NodeVisual node;
    node.id = std::move(id);
    node.position = position;
    node.discovered = true;
    return node;
}

std::string Hit(const std::vector<NodeVisual>& nodes, Vec2 point) {
    const NodeVisual* node = NodeAt(nodes, point, 320, kBounds);
    return node ? node->id : "sea";
}

TEST(SectMapGeometry, NeighboursMeetHalfwayAndStrangersLeaveAStrait) {
    std::vector nodes{Discovered("a", {600, 600}), Discovered("b", {1000, 600})};
    EXPECT_EQ(Hit(nodes, {775, 600}), "a");
    EXPECT_EQ(Hit(nodes, {777, 600}), "sea");
    EXPECT_EQ(Hit(nodes, {823, 600}), "sea");
    EXPECT_EQ(Hit(nodes, {825, 600}), "b");

    nodes[0].adjacentIds = {"b"};
    nodes[1].adjacentIds = {"a"};
    EXPECT_EQ(Hit(nodes, {799, 600}), "a");
    EXPECT_EQ(Hit(nodes, {801, 600}), "b");
}

TEST(SectMapGeometry, TapsFindTheLastDiscoveredCellAndStopShortOfTheEdge) {
    std::vector nodes{Discovered("a", {100, 600}), Discovered("b", {100, 600})};
    EXPECT_EQ(Hit(nodes, {9, 600}), "b");
    EXPECT_EQ(Hit(nodes, {7, 600}), "sea");
    nodes[1].discovered = false;
    EXPECT_EQ(Hit(nodes, {9, 600}), "a");
}

TEST(SectWorldTexts, EnemyLinesLeadWithTheirRow) {
    EXPECT_EQ(SectWorldTexts::FormatEnemyFormation({"山猪｜守卫｜土｜冲撞｜前排", "不明"}),
              "1. 前排 · 山猪 · 守卫　土 · 冲撞\n2. 不明");
    EXPECT_EQ(SectWorldTexts::FormatEnemyFormation({}), "敌阵数据暂缺，请重新侦察。");
}

TEST(SectWorldTexts, NodeStatusCountsStandingFormationsAndKeepsTwoTags) {
    SectState sect;
    sect.formations.resize(3);
    sect.formations[2].retreatArrivalTurn = 2;
    SectWorldNodeState node;
    node.id = "node_home";
    node.ownerId = SectOwner::kPlayer;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 断供 · 2队");
    node.blockadeFactionId = "rival";
    node.blockadeUntilTurn = sect.turnNumber;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 封锁 · 断供");
}

}  // namespace
