/*
 * Checks how the sect's world map turns land into coloured triangles, tap targets and short texts,
 * using structs filled by hand. The geometry tests pass NodeVisual records to SectMapGeometry, and
 * small helpers reduce the result to the id under a point or to whether a colour occurs in the
 * mesh. The text tests compare whole strings from SectWorldTexts, so separators, order and line
 * breaks count. The last test covers the step before the geometry, where SectMapView joins the
 * config table and the sect's state into those records. Many tests edit the same structs step by
 * step, so an expectation depends on the edits above it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "sect/rules/sect_world_records.h"
#include "sect/screens/world/sect_map_geometry.h"
#include "sect/screens/world/sect_map_view.h"
#include "sect/screens/world/sect_world_texts.h"
#include "sect/world/sect_realm_gate_service.h"

namespace {

using namespace SectMapGeometry;

constexpr Rect kBounds{0, 0, 2000, 2000};

// Sets nothing but id, position and discovery. Two such cells are therefore strangers until a test
// fills adjacentIds, and owner or selection has to be set by the test that needs it.
NodeVisual Discovered(std::string id, Vec2 position) {
    NodeVisual node;
    node.id = std::move(id);
    node.position = position;
    node.discovered = true;
    return node;
}

/// Whether any corner of the territories has the colour.
bool Drawn(const std::vector<NodeVisual>& nodes, Color wanted) {
    // The mesh is rebuilt on every call, so a test can change a node and ask again.
    Mesh mesh;
    FillMesh(mesh, nodes, false, 320, kBounds);
    return std::ranges::any_of(mesh.Corners(), [&](const Mesh::Corner& corner) {
        const Color c = corner.color;
        // The differences of all four channels are summed, alpha included, and must stay below
        // 0.01 together. Edge colours that differ mainly in alpha are thus still told apart.
        return std::abs(c.r - wanted.r) + std::abs(c.g - wanted.g) + std::abs(c.b - wanted.b) +
                   std::abs(c.a - wanted.a) <
               0.01f;
    });
}

// NodeAt gives null where no cell is hit, which becomes "sea" here, so no test node may use that
// id. The radius of 320 matches the one in Drawn, so taps and drawing are checked on cells of the
// same size.
std::string Hit(const std::vector<NodeVisual>& nodes, Vec2 point) {
    const NodeVisual* node = NodeAt(nodes, point, 320, kBounds);
    return node ? node->id : "sea";
}

// The centres are 400 apart, so cells of radius 320 would overlap and are cut near the midpoint, x
// = 800. Strangers stop about 24 short of it on either side: a ends between 775 and 777, b begins
// between 823 and 825.
TEST(SectMapGeometry, NeighboursMeetHalfwayAndStrangersLeaveAStrait) {
    std::vector nodes{Discovered("a", {600, 600}), Discovered("b", {1000, 600})};
    EXPECT_EQ(Hit(nodes, {775, 600}), "a");
    EXPECT_EQ(Hit(nodes, {777, 600}), "sea");
    EXPECT_EQ(Hit(nodes, {823, 600}), "sea");
    EXPECT_EQ(Hit(nodes, {825, 600}), "b");

    // The link is entered on both nodes. It closes the strait, so the shared border falls between
    // 799 and 801.
    nodes[0].adjacentIds = {"b"};
    nodes[1].adjacentIds = {"a"};
    EXPECT_EQ(Hit(nodes, {799, 600}), "a");
    EXPECT_EQ(Hit(nodes, {801, 600}), "b");
}

// Both cells lie on one spot, 100 from the left bound, so the radius of 320 reaches past the bound
// and the cell is cut. The cut leaves a margin of about 8: x = 9 still hits and x = 7 does not.
TEST(SectMapGeometry, TapsFindTheLastDiscoveredCellAndStopShortOfTheEdge) {
    std::vector nodes{Discovered("a", {100, 600}), Discovered("b", {100, 600})};
    EXPECT_EQ(Hit(nodes, {9, 600}), "b");
    EXPECT_EQ(Hit(nodes, {7, 600}), "sea");
    // An undiscovered cell takes no taps, so the search falls through to the one beneath it.
    nodes[1].discovered = false;
    EXPECT_EQ(Hit(nodes, {9, 600}), "a");
}

TEST(SectMapGeometry, EachThirdCellIsTurnedALittleSoThatNoTwoNeighboursLineUp) {
    std::vector nodes{Discovered("a", {400, 1000}), Discovered("b", {1000, 1000}), Discovered("c", {1600, 1000})};
    // Far apart and strangers: each cell keeps its first corner, at 0.035 radians below, on and above the east.
    const float rise[] = {-0.035f, 0, 0.035f};
    for (int i = 0; i < 3; ++i) {
        // Nothing cuts these cells: two radii make 400 against centres 600 apart, and the bounds
        // are farther off than 200. For i = 0 the first corner is at about (599.88, 993), as 200 ×
        // sin(0.035) is 7.
        const Polygon cell = BuildCell(nodes, i, 200, kBounds);
        // A fatal check, because the lines below index into the polygon.
        ASSERT_EQ(cell.size(), 10u) << i;
        EXPECT_NEAR(cell[0].x, nodes[i].position.x + 200 * std::cos(rise[i]), 0.01f) << i;
        EXPECT_NEAR(cell[0].y, nodes[i].position.y + 200 * std::sin(rise[i]), 0.01f) << i;
    }
}

TEST(SectMapGeometry, TheSelectedCellHasTheWidestEdgeAndANeighbourTheNextWidest) {
    constexpr Color kGold{0.88f, 0.67f, 0.25f, 0.96f};
    constexpr Color kKnownNeighbour{0.7f, 0.62f, 0.38f, 0.88f};
    constexpr Color kDark{0.035f, 0.05f, 0.055f, 0.94f};
    struct Case {
        bool selected, neighbour, discovered;
        Color edge;
        float width;
    };
    // The first row is both selected and a neighbour, and selection wins. The third shows that
    // width and colour are chosen apart: a neighbour in the fog gets the neighbour's width of 6
    // but the dark colour.
    const Case cases[] = {{true, true, true, kGold, 8},
                          {false, true, true, kKnownNeighbour, 6},
                          {false, true, false, kDark, 6},
                          {false, false, true, kDark, 5}};
    for (const Case& wanted : cases) {
        NodeVisual node = Discovered("a", {1000, 1000});
        node.ownerId = SectOwner::kNeutral;
        std::tie(node.selected, node.adjacentToSelected, node.discovered) =
            std::tuple(wanted.selected, wanted.neighbour, wanted.discovered);
        Mesh mesh;
        FillMesh(mesh, {node}, false, 320, kBounds);
        const auto& corners = mesh.Corners();
        // The first corner in the edge colour and the one after it lie on opposite sides of the
        // line, so their distance is the width in full colour: 8 gives 6, 6 gives 4 and 5 gives 3.
        // This relies on the order in which FillMesh adds a line's corners.
        const auto first = std::ranges::find_if(corners, [&](const Mesh::Corner& corner) {
            const Color c = corner.color;
            return std::abs(c.r - wanted.edge.r) + std::abs(c.g - wanted.edge.g) + std::abs(c.b - wanted.edge.b) +
                       std::abs(c.a - wanted.edge.a) <
                   0.01f;
        });
        ASSERT_NE(first, corners.end()) << wanted.width;
        // A line's full colour spans its width less the two units over which its sides fade out.
        EXPECT_NEAR((first->position - std::next(first)->position).Length(), wanted.width - 2, 0.01f) << wanted.width;
    }
}

// The tolerance of 0.002 per channel allows for expected values rounded to three or four digits.
void ExpectColor(Color actual, Color expected, std::string_view what) {
    EXPECT_NEAR(actual.r, expected.r, 0.002f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.002f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.002f) << what;
    EXPECT_NEAR(actual.a, expected.a, 0.002f) << what;
}

TEST(SectMapGeometry, CellsMixTheirRegionWithTheirOwnerAndFogThinsTowardsTheKnown) {
    NodeVisual node;
    node.ownerId = SectOwner::kNeutral;
    ExpectColor(TerritoryColor(node, 0), {0.308f, 0.418f, 0.348f, 1}, "neutral land keeps its region's colour");
    node.ownerId = SectOwner::kPlayer;
    ExpectColor(TerritoryColor(node, 0), {0.2384f, 0.4818f, 0.3596f, 1}, "the player's own, 58% of the way");
    node.ownerId = SectOwner::kNeutral;
    node.regionIndex = 40;
    ExpectColor(TerritoryColor(node, 1), {0.216f, 0.256f, 0.326f, 1}, "regions past the last take the last");

    ExpectColor(FactionColor(""), {0.66f, 0.4613f, 0.3828f, 1}, "an empty id has the hue 17/360");
    // Two separate calls with one id must agree; which colour the id gets is left open.
    ExpectColor(FactionColor("rival_a"), FactionColor("rival_a"), "a rival keeps its colour");

    node.frontier = true;
    // Frontier and discovered are switched on this one node in turn. The alpha is 0.68 for the
    // frontier, 0.91 for the unknown and 0.05 for known land, which is left almost clear.
    ExpectColor(FogColor(node, 1), {0.092f, 0.132f, 0.142f, 0.68f}, "the frontier");
    node.frontier = false;
    ExpectColor(FogColor(node, 2), {0.059f, 0.079f, 0.089f, 0.91f}, "the unknown");
    node.discovered = true;
    ExpectColor(FogColor(node, 2), {0.04f, 0.08f, 0.08f, 0.05f}, "the known");
}

TEST(SectMapGeometry, TheSelectedCellAndItsKnownNeighboursAreEdgedInGold) {
    constexpr Color kSelected{0.88f, 0.67f, 0.25f, 0.96f};
    constexpr Color kKnownNeighbour{0.7f, 0.62f, 0.38f, 0.88f};
    Mesh empty;
    FillMesh(empty, {}, false, 320, kBounds);
    EXPECT_TRUE(empty.Corners().empty()) << "no nodes, no sea either";

    std::vector nodes{Discovered("a", {600, 600}), Discovered("b", {1000, 600}), Discovered("c", {600, 1000})};
    EXPECT_FALSE(Drawn(nodes, kSelected));
    EXPECT_FALSE(Drawn(nodes, kKnownNeighbour));
    nodes[0].selected = true;
    nodes[1].adjacentToSelected = true;
    nodes[2].adjacentToSelected = true;
    // With c in the fog, b is the one cell that can supply the known neighbour's colour. Hiding b
    // as well must therefore make that colour vanish.
    nodes[2].discovered = false;
    EXPECT_TRUE(Drawn(nodes, kSelected));
    EXPECT_TRUE(Drawn(nodes, kKnownNeighbour));
    nodes[1].discovered = false;
    EXPECT_FALSE(Drawn(nodes, kKnownNeighbour)) << "a neighbour in the fog keeps the dark edge";
}

TEST(SectMapGeometry, OwnedLandIsEdgedInItsOwnersColourAndEveryCellIsLitInTheMiddle) {
    constexpr Color kPlayerEdge{0.5f, 0.86f, 0.64f, 0.9f};
    std::vector nodes{Discovered("a", {600, 600}), Discovered("b", {1000, 600})};
    nodes[0].ownerId = nodes[1].ownerId = SectOwner::kNeutral;
    EXPECT_FALSE(Drawn(nodes, kPlayerEdge));
    const Color rival = FactionColor("rival_a");
    // The edge is worked out from FactionColor, a quarter of the way to a warm white, so the test
    // holds whatever colour the rival's id yields. The alpha is set last, since the mix would
    // change it.
    const Color rivalEdge = Lerp(rival, Color{1, 0.97f, 0.86f}, 0.25f).WithAlpha(0.9f);
    EXPECT_FALSE(Drawn(nodes, rivalEdge));

    nodes[0].ownerId = SectOwner::kPlayer;
    nodes[1].ownerId = "rival_a";
    EXPECT_TRUE(Drawn(nodes, kPlayerEdge));
    EXPECT_TRUE(Drawn(nodes, rivalEdge)) << "a rival's edge is its own colour, lightened";

    Mesh mesh;
    // A mesh of one cell keeps the corner indices below predictable: 0 to 5 are the sea, and the
    // cell starts at 6.
    FillMesh(mesh, {nodes[1]}, false, 320, kBounds);
    ExpectColor(mesh.Corners()[0].color, {0.055f, 0.16f, 0.245f, 1}, "the sea comes first");
    const auto lightness = [](Color c) { return c.r + c.g + c.b; };
    // After the sea's two triangles comes the first of the cell's fan: its middle, then a corner.
    const Mesh::Corner& middle = mesh.Corners()[6];
    EXPECT_LT((middle.position - Vec2{1000, 600}).Length(), 1);
    // The margin of 0.1 is on the sum of red, green and blue, not on one channel.
    EXPECT_GT(lightness(middle.color), lightness(mesh.Corners()[7].color) + 0.1f);
}

// A line of five parts split by ｜ is rearranged with its fifth part first. Lines with fewer parts
// stay as they are but still get their number, so the numbering has no gaps.
TEST(SectWorldTexts, EnemyLinesLeadWithTheirRow) {
    EXPECT_EQ(SectWorldTexts::FormatEnemyFormation({"山猪｜守卫｜土｜冲撞｜前排", "不明", "山猪｜守卫｜土｜冲撞"}),
              "1. 前排 · 山猪 · 守卫　土 · 冲撞\n2. 不明\n3. 山猪｜守卫｜土｜冲撞")
        << "a line without its row is shown as it came";
    EXPECT_EQ(SectWorldTexts::FormatEnemyFormation({}), "敌阵数据暂缺，请重新侦察。");
}

TEST(SectWorldTexts, TheCardNamesTheRegionOrElseItsNumberCountedFromOne) {
    SectConfigs configs;
    configs.Regions = {{.index = 0, .name = "青岚故里"}, {.index = 1}};
    SectNodeConfig row{.name = "溪南灵田"};
    EXPECT_EQ(SectWorldTexts::NodeTitle(configs, row), "溪南灵田 · 青岚故里");
    row.regionIndex = 1;
    EXPECT_EQ(SectWorldTexts::NodeTitle(configs, row), "溪南灵田 · 第2域") << "a region without a name";
    // Index 4 lies past the two region rows, so the title falls back to the number 4 + 1 = 5
    // instead of reading the table out of range.
    row.regionIndex = 4;
    EXPECT_EQ(SectWorldTexts::NodeTitle(configs, row), "溪南灵田 · 第5域") << "a region without a row";
}

// Equal strength is still the middle word: 101 against 100 is 高, while 100 against 100 is 中.
TEST(SectWorldTexts, TheThreatIsHighOnlyWhenTheGuardOutmatchesTheFormation) {
    const std::tuple<int, int, std::string_view> cases[] = {{101, 100, "高"}, {100, 100, "中"}, {99, 100, "中"}};
    for (const auto& [guard, formation, word] : cases)
        EXPECT_EQ(SectWorldTexts::ThreatWord(guard, formation), word) << guard << " against " << formation;
}

TEST(SectWorldTexts, OwnersAreTheSectTheLandsRivalsByNameOrNobody) {
    SectConfigs configs;
    // The second faction has a row but no name. It must read as 无主, just like an owner with no row
    // at all.
    configs.Factions = {{.id = "taixuan", .name = "太玄宗"}, {.id = "nameless"}};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"player", "我方"}, {"neutral", "无主"}, {"taixuan", "太玄宗"}, {"nameless", "无主"}, {"gone", "无主"}};
    for (const auto& [owner, name] : cases) EXPECT_EQ(SectWorldTexts::OwnerName(configs, owner), name) << owner;
}

// Yields of zero are dropped before the pairing, not after. For {120, 0, 8, 30} the prestige moves
// up beside the funds, and the supplies are left alone on the second line.
TEST(SectWorldTexts, NodeDetailPutsTwoYieldsToALine) {
    SectNodeConfig row;
    row.id = "node_far";
    row.type = "灵田";
    SectWorldNodeState node;
    node.ownerId = SectOwner::kNeutral;
    const std::pair<std::array<int, 4>, std::string_view> cases[] = {
        {{0, 0, 0, 0}, "产出 无"},
        {{120, 0, 8, 30}, "灵资 120　声望 8\n灵粮 30"},
        {{1, 2, 3, 4}, "灵资 1　灵材 2\n声望 3　灵粮 4"},
    };
    for (const auto& [yields, expected] : cases) {
        std::tie(row.funds, row.materials, row.prestige, row.supplies) =
            std::tuple(yields[0], yields[1], yields[2], yields[3]);
        EXPECT_EQ(SectWorldTexts::NodeDetail({}, {}, row, node), fmt::format("灵田 · 无主\n{}", expected));
    }
}

TEST(SectWorldTexts, NodeStatusCountsStandingFormationsAndKeepsTwoTags) {
    SectState sect;
    sect.formations.resize(3);
    // This formation is still on its retreat, so it does not count as standing here, and three
    // formations give 2队.
    sect.formations[2].retreatArrivalTurn = 2;
    SectWorldNodeState node;
    node.id = "node_home";
    node.ownerId = SectOwner::kPlayer;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 断供 · 2队");
    node.blockadeFactionId = "rival";
    // A blockade lasts through the turn it names. Three tags now apply, and the formation count,
    // coming last, is the one dropped.
    node.blockadeUntilTurn = sect.turnNumber;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 封锁 · 断供");

    // Clearing the faction ends the blockade even though blockadeUntilTurn still names this turn.
    node.blockadeFactionId.clear();
    node.supplyConnected = true;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 2队");
    // One formation is left standing here, and a single one reads 驻守 instead of a count.
    sect.formations[1].nodeId = "node_far";
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 驻守");
    // A formation ready next turn is still reorganising. It adds its own tag and goes on counting
    // as the garrison.
    sect.formations[0].reorganizationReadyTurn = sect.turnNumber + 1;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 整编 · 驻守");
    sect.formations[0].reorganizationReadyTurn = 0;
    sect.formations[0].nodeId = "node_far";
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "我方 · 补给") << "own land with nothing to tell";
    node.ownerId = SectOwner::kNeutral;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "无主");
    node.enemyScoutFactionId = "rival";
    node.enemyScoutedUntilTurn = sect.turnNumber;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "无主 · 窥探");
    node.enemyScoutedUntilTurn = sect.turnNumber - 1;
    EXPECT_EQ(SectWorldTexts::NodeStatus(sect, {}, node), "无主") << "a rival's look of last turn is past";
}

// The gate is recognised by its id and gets a line counting tokens. Other land names its special
// material until firstClearClaimed is set, after which the line disappears.
TEST(SectWorldTexts, NodeDetailTellsTheGatesTokensOrTheTokenOfTheFirstClaim) {
    SectNodeConfig row{.id = "node_celestial_gate", .type = "关隘"};
    SectWorldNodeState node;
    node.ownerId = SectOwner::kNeutral;
    EXPECT_EQ(SectWorldTexts::NodeDetail({}, {}, row, node), "关隘 · 无主\n产出 无\n界门信物 0/3");
    row.id = "node_far";
    row.specialMaterial = "void_compass";
    EXPECT_EQ(SectWorldTexts::NodeDetail({}, {}, row, node),
              "关隘 · 无主\n产出 无\n首占信物：" + SectRealmGateService::MaterialName("void_compass"));
    node.firstClearClaimed = true;
    EXPECT_EQ(SectWorldTexts::NodeDetail({}, {}, row, node), "关隘 · 无主\n产出 无");
}

TEST(SectWorldTexts, ADispositionWithoutGainsSaysSo) {
    SectDispositionConfig plain{.description = "按兵不动。", .nextTurnYieldPercent = 100};
    SectNodeConfig field{.funds = 26, .supplies = 98};
    EXPECT_EQ(SectWorldTexts::DispositionDetail(&plain, &field), "按兵不动。\n即时收益：无\n后续：下回合产出 100%");
    // 98 × 1 / 100 is 0.98, which is cut down to 0 rather than rounded to 1, and a gain of zero is
    // left out.
    plain.suppliesPercent = 1;
    EXPECT_EQ(SectWorldTexts::DispositionDetail(&plain, &field), "按兵不动。\n即时收益：无\n后续：下回合产出 100%")
        << "98 supplies at 1% come to nothing";
    EXPECT_EQ(SectWorldTexts::DispositionDetail(nullptr, &field), "该处置配置暂不可用。");
}

// The shares are 120 × 50% = 60, 10 × 20% = 2, 8 × 25% = 2 and 30 × 10% = 3. Every percentage
// differs, so a share applied to the wrong yield would show.
TEST(SectWorldTexts, EachGainOfADispositionTakesItsOwnShareOfTheLandsYield) {
    const SectDispositionConfig levy{.description = "征收。",
                                     .fundsPercent = 50,
                                     .materialsPercent = 20,
                                     .prestigePercent = 25,
                                     .suppliesPercent = 10,
                                     .nextTurnYieldPercent = 80,
                                     .defensePercent = 5};
    const SectNodeConfig land{.funds = 120, .materials = 10, .prestige = 8, .supplies = 30};
    EXPECT_EQ(SectWorldTexts::DispositionDetail(&levy, &land),
              "征收。\n即时收益：灵资 +60　灵材 +2　声望 +2　灵粮 +3\n后续：下回合产出 80%　驻防 +5%");
    // Without land the gains become 无, but the later effects come from the disposition alone and
    // stay.
    EXPECT_EQ(SectWorldTexts::DispositionDetail(&levy, nullptr), "征收。\n即时收益：无\n后续：下回合产出 80%　驻防 +5%")
        << "no land, nothing to take";
}

TEST(SectWorldTexts, TheFrontCountsEachBorderBetweenTwoOwnersOnce) {
    SectConfigs configs;
    SectState sect;
    // Adds a config row and a state row together, so both lists share their indices; sect.nodes[3]
    // below is the quarry.
    const auto own = [&](const char* id, const char* owner, const char* adjacent) {
        configs.Nodes.push_back({.id = id, .adjacent = adjacent});
        sect.nodes.push_back({.id = id, .ownerId = owner});
    };
    // The home borders two neutral fields and a rival's quarry, which borders one more neutral town.
    own("home", SectOwner::kPlayer, "field|farm|quarry");
    own("field", SectOwner::kNeutral, "home");
    own("farm", SectOwner::kNeutral, "home");
    own("quarry", "taixuan", "home|town");
    own("town", SectOwner::kNeutral, "quarry");
    // The four borders are home with field, farm and quarry, and quarry with town. Both ends list
    // each of them, so counting every entry would give 8.
    EXPECT_EQ(SectWorldTexts::FrontierRouteCount(sect, configs), 4);
    sect.nodes[3].ownerId = SectOwner::kNeutral;
    EXPECT_EQ(SectWorldTexts::FrontierRouteCount(sect, configs), 3) << "one owner on both sides is no front";
    // The new land is in the table but not in sect.nodes, so it has no owner to compare and its
    // border with home is passed over.
    configs.Nodes.push_back({.id = "sea", .adjacent = "home"});
    EXPECT_EQ(SectWorldTexts::FrontierRouteCount(sect, configs), 3) << "land without a state is no front";
}

TEST(SectMapView, LandWithoutAnOwnerTakesTheTablesAndOnlyUnknownLandBesideKnownLandIsFrontier) {
    SectConfigs configs;
    configs.Nodes = {{.id = "home", .adjacent = "farm|field", .initialOwner = SectOwner::kPlayer},
                     {.id = "farm", .adjacent = "home"},
                     {.id = "field", .adjacent = "home|moor"},
                     {.id = "moor", .adjacent = "field", .initialOwner = "taixuan"}};
    SectState sect;
    // The moor gets no state here, so its owner comes from initialOwner and it counts as
    // undiscovered. Its one neighbour, the field, is undiscovered too, so the moor is no frontier,
    // while the field beside the known home is.
    sect.nodes = {{.id = "home", .ownerId = SectOwner::kPlayer, .discovered = true},
                  {.id = "farm", .ownerId = SectOwner::kPlayer, .discovered = true},
                  {.id = "field", .ownerId = ""}};
    sect.selectedNodeId = "field";
    using Drawn = std::tuple<std::string, std::string, bool, bool, bool, bool>;
    std::vector<Drawn> drawn;
    // The rows are compared as a list, so the visuals must also come in the order of
    // configs.Nodes.
    for (const NodeVisual& node : SectMapView::Visuals(sect, configs))
        drawn.emplace_back(node.id, node.ownerId, node.discovered, node.frontier, node.selected,
                           node.adjacentToSelected);
    // id, owner, discovered, frontier, selected, next to the selection
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"home", "player", true, false, false, true},
                                         {"farm", "player", true, false, false, false},
                                         {"field", "neutral", false, true, true, false},
                                         {"moor", "taixuan", false, false, false, true}}));
}

}  // namespace
