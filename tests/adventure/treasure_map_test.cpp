/*
 * Plays treasure hunts through their rules alone, with no screen. A map is laid out from a seed,
 * the player probes neighbouring cells, beasts end in a win, a loss or a withdrawal, and
 * extraction pays out the loot. The fixture's tests use one small map whose cells are known, and
 * their moves build on each other, so the order within a test matters. The last test walks the
 * shipped maps over many seeds to check that they can be finished.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "modes/adventure/rules/treasure_map_service.h"
#include "support/refusal.h"
#include "support/run_length.h"
#include "support/running_game.h"

namespace {

using namespace TreasureMapService;
using enum TreasureProbeStatus;
using testing::ElementsAre;

GameConfigs HuntConfigs() {
    GameConfigs configs = SmallConfigs();
    configs.Realms[1].name = "炼气";
    // The size and the counts shape the grid that the seed gives, so changing one can move the
    // cells that the walks below name by number. Three maps make tiers 0 to 2: tier 1 asks for a
    // fragment, tier 2 for a realm.
    configs.TreasureMaps = {{.reward = "stone:1000",
                             .size = 5,
                             .beastCount = 2,
                             .trapCount = 2,
                             .chestCount = 2,
                             .veinCount = 1,
                             .clueCount = 1,
                             .fortuneCount = 1,
                             .coreSeals = 2,
                             .sandChance = 100,
                             .sandAmount = 2},
                            {.tier = 1, .fragmentsNeeded = 1},
                            {.tier = 2, .unlockRealm = 1}};
    configs.TreasureTiles = {{.type = 1}, {.relic = "vein_stone", .type = 2}, {.reward = "ore:3", .type = 3}};
    configs.TreasureRelics = {{.id = "vein_stone", .name = "脉石", .effect = "herb:2"}};
    configs.Encounters = {{.id = "a", .day = 1},
                          {.id = "boss", .day = 1, .isBoss = 1},
                          {.id = "b", .day = 1, .power = 1000, .hp = 500, .attack = 60, .defense = 30},
                          {.id = "c", .day = 1}};
    return configs;
}

/// The first map of a new game, entered at 22:
///     beast path  core  beast trap
///     trap  path  path  path  path
///     path  path  path  chest path
///     vein  chest path  path  fortune
///     path  path  path  clue  path
class TreasureHunt : public testing::Test {
protected:
    TreasureHunt() { Begin(State(), configs, 0); }

    GameState& State() { return game.State(); }
    TreasureMapRunState& Hunt() { return State().treasureMapRun; }

    TreasureProbeResult Walk(std::initializer_list<int> cells) {
        TreasureProbeResult last;
        // Only the last cell's result comes back. A refusal on an earlier cell goes unreported and
        // shows only in what follows from it.
        for (const int cell : cells)
            last = game.Root().Change([&](GameState& state) { return Probe(state, configs, cell); });
        return last;
    }

    testing::AssertionResult StepIsRefused(int cell, std::string_view message) {
        const auto step = [&] {
            const TreasureProbeResult result = Probe(State(), configs, cell);
            // A sealed core has a status of its own, but the step fails all the same, so both
            // count as refusals.
            return Outcome{result.status != Refused && result.status != CoreSealed, result.message};
        };
        return Refuses(State(), step, message);
    }

    GameConfigs configs = HuntConfigs();
    RunningGame game{configs};
};

TEST_F(TreasureHunt, TheGridFollowsFromTheSeed) {
    EXPECT_EQ(Hunt().seed, 156912);
    EXPECT_THAT(Hunt().cellType,
                ElementsAre(4, 1, 8, 4, 6, 6, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 3, 1, 1, 7, 1, 1, 1, 5, 1));
    // Hints are vaguer than types: beasts and traps both read 凶险, the vein and the clue both 灵机,
    // and some plain paths are hidden as 迷雾.
    EXPECT_EQ(Join(Hunt().cellHint, ""),
              "凶险平静核心凶险凶险"
              "凶险平静平静平静平静"
              "平静平静平静宝光迷雾"
              "灵机宝光平静迷雾奇遇"
              "平静平静迷雾灵机平静");
    EXPECT_EQ(Hunt().cellEncounter[0] + Hunt().cellEncounter[3], "cb");
    // Counts the beasts and traps around a cell, diagonals included, but not the cell itself. Cell
    // 1 has the beast at 0 beside it and the trap at 5 diagonally below, which makes 2.
    EXPECT_THAT(std::span(Hunt().neighborDanger).first(5), ElementsAre(1, 2, 1, 1, 1));
}

TEST_F(TreasureHunt, SealsABeastAndTheCoreArePaidAtExtraction) {
    EXPECT_EQ(Walk({17, 16}).message, "真元 -1。寻得宝匣，遗珍已放入行囊，并获得寻龙印 1/2。");
    Walk({11, 12, 7});
    EXPECT_TRUE(StepIsRefused(2, "核心入口尚未开启，还需 1 枚寻龙印。"));
    EXPECT_EQ(Walk({12}).status, Retraced);
    EXPECT_EQ(Walk({13}).message, "真元 -1。寻得宝匣，遗珍已放入行囊，并获得寻龙印 2/2。核心入口已经开启。");
    EXPECT_EQ(Walk({8, 3}).status, Beast);
    // Meeting a beast does not move the player; only the win takes them onto cell 3, from which
    // the core at 2 can be reached.
    EXPECT_EQ(Hunt().currentIndex, 8);
    ResolveBeastWin(State(), configs, 3);
    EXPECT_EQ(Walk({2}).status, CoreTaken);
    EXPECT_TRUE(StepIsRefused(1, "核心已经到手，请携宝撤离"));
    // Nine cells were entered for the first time: 17, 16, 11, 12, 7, 13, 8, 3 and 2. Going back to
    // 12 cost nothing, nor did the sealed core's refusal.
    EXPECT_EQ(Hunt().stepsLeft, 18 - 9);
    // Two chests and the beast cost 1 each, the core 6.
    EXPECT_EQ(State().stamina, 24 - 1 - 1 - 1 - 6);
    EXPECT_EQ(State().spiritStones, 500);

    // The core's fragment stops at the largest amount rather than wrapping round to a debt.
    State().mapFragments = kIntMax;
    State().hp = 7;
    EXPECT_EQ(Extract(State(), configs).message,
              "探宝完成！带回 2 只宝匣、1 份凶兽战利品与核心宝藏，获得 "
              "灵石+12、修为+8、玄铁+3、玄铁+3、灵石+1000、太初灵砂+2，"
              "残图碎片 +1，更高图阶已经解锁。");
    EXPECT_EQ(State().mapFragments, kIntMax);
    EXPECT_EQ(State().hp, 120);
    EXPECT_TRUE(Refuses(
        State(), [&] { return Extract(State(), configs); }, "当前没有可撤离的探宝行程"));
}

TEST_F(TreasureHunt, StepsNeedANeighbourActionPointsAndStamina) {
    EXPECT_TRUE(StepIsRefused(27, "目标位置无效"));
    Walk({21, 20});
    // 19 and 20 follow each other in number, but 19 ends one row and 20 starts the next, so they
    // do not touch.
    EXPECT_TRUE(StepIsRefused(19, "只能前往当前位置上下左右相邻的格子"));
    Walk({21});
    State().stamina = 0;
    EXPECT_TRUE(StepIsRefused(16, "开启宝匣需要 1 真元，当前仅有 0。可先撤离，恢复后再继续本图。"));
    State().stamina = 1;
    EXPECT_EQ(Walk({16}).status, Entered);
    for (const int corner : {10, 12, 20, 22}) EXPECT_TRUE(StepIsRefused(corner, "只能前往当前位置上下左右相邻的格子"));
    Hunt().stepsLeft = 0;
    EXPECT_TRUE(StepIsRefused(15, "行动力已经耗尽，请沿旧路线折返或携宝撤离"));
    // Cells already visited can be walked without action points, so the way back stays open at 0.
    EXPECT_EQ(Walk({21, 22}).status, Retraced);
    State().hp = 7;
    EXPECT_EQ(Extract(State(), configs).message,
              "主动撤离，安全带回 1 只宝匣、0 份凶兽战利品，获得 玄铁+3；核心宝藏未取得。");
    EXPECT_EQ(State().hp, 120);
}

TEST_F(TreasureHunt, CluesFortunesVeinsAndTrapsTakeEffect) {
    EXPECT_EQ(Walk({23}).message, "参透残碑，侦察周围 3 格，并恢复 1 点行动力。");
    Walk({24, 19});
    // The clue and the fortune give back as many action points as the walk has spent.
    EXPECT_EQ(Hunt().stepsLeft, 18);
    EXPECT_EQ(Walk({18, 17, 16, 15}).message, "引动灵脉，获得 1 枚机关护符。古迹志收录灵脉「脉石」，永久增益 灵草+2。");
    EXPECT_EQ(Walk({10, 5}).message, "灵脉护符挡下机关，未损失气血。剩余护符 0。");
    State().realmIndex = 3;
    State().hp = 30;
    // 30 less 38 would fall below zero; a trap leaves at least 1 hit point instead.
    EXPECT_EQ(Walk({6, 7, 8, 9, 4}).message, "触发守墓机关，气血 -38，已命悬一线。");
    EXPECT_EQ(State().hp, 1);
    Hunt().revealed[4] = false;  // Hidden again, the same trap now leaves 2 hit points.
    State().hp = 40;
    EXPECT_EQ(Walk({9, 4}).message, "触发守墓机关，气血 -38。");
}

TEST_F(TreasureHunt, AnUnfoughtBeastIsRefundedOnceAndALostOneCostsTheLoot) {
    Walk({17, 12, 13, 8});
    const auto standing = [&] { return std::tuple(State().stamina, Hunt().stepsLeft, bool{Hunt().revealed[3]}); };
    const auto before = standing();
    Walk({3});
    CancelBeastProbe(State(), 3);
    // The second call must change nothing, or the stamina and the step would be refunded twice.
    CancelBeastProbe(State(), 3);
    EXPECT_EQ(standing(), before);

    Walk({3});
    // A restart with the beast still unfought gives the probe back as a cancel does, and a second
    // restart adds nothing.
    game.Restart();
    game.Restart();
    EXPECT_EQ(standing(), before);

    Hunt().tier = 2;
    const EncounterConfig beast = *Walk({3}).encounter;
    EXPECT_EQ(beast.id, "treasure_beast_156912_3");
    // These come from encounter b, the one at cell 3: its 1000 power and 500 hit points grow 1.36
    // times, and its 60 attack and 30 defence become 81 and 40.
    EXPECT_THAT((std::array{beast.power, beast.hp, beast.attack, beast.defense}), ElementsAre(1360, 680, 81, 40));
    State().realmIndex = 1;
    ResolveBeastLoss(State(), configs, 3);
    EXPECT_FALSE(Hunt().active);
    EXPECT_EQ(State().hp, 120 - 2 * 26);
    // The 3 ore from the chest at 13 are lost with the hunt.
    EXPECT_EQ(State().ore, 5);
}

TEST_F(TreasureHunt, TiersOpenOneAtATime) {
    const auto refused = [&](int tier, std::string_view message) {
        return Refuses(
            State(), [&] { return Begin(State(), configs, tier); }, message);
    };
    EXPECT_TRUE(refused(0, "已有进行中的探宝，可继续探索或携宝撤离"));
    Extract(State(), configs);
    EXPECT_TRUE(refused(3, "当前没有这张藏宝图"));
    EXPECT_TRUE(refused(2, "请先解锁上一图阶"));
    EXPECT_TRUE(refused(1, "需要残图碎片 1，当前 0"));
    State().mapFragments = 1;
    EXPECT_EQ(SelectTier(State(), configs), 1);
    EXPECT_TRUE(Begin(State(), configs, 1));
    // Fragments are a threshold, not a price: beginning the map spends none.
    EXPECT_EQ(State().mapFragments, 1);
    // With tier 1 open, the reason for tier 2 is no longer the tier below but the realm.
    EXPECT_EQ(TierLockReason(State(), configs, 2), "需要境界：炼气");
}

/// Walks along the row and then the column to `goal`, winning every battle on the way.
bool WalkTo(GameState& state, const GameConfigs& configs, int goal) {
    const TreasureMapRunState& run = state.treasureMapRun;
    while (run.currentIndex != goal) {
        const int across = goal % run.size - run.currentIndex % run.size;
        // One step at a time: the column is put right first, then the row. From 22 to 11 at size 5
        // the way is 21, 16, 11.
        const int next = run.currentIndex + (across != 0               ? Clamp(across, -1, 1)
                                             : goal < run.currentIndex ? -run.size
                                                                       : run.size);
        if (Probe(state, configs, next).status == Beast) ResolveBeastWin(state, configs, next);
        // A refused step would otherwise be tried again for ever.
        if (run.currentIndex != next) return false;
    }
    return true;
}

TEST(ShippedTreasureMaps, EveryMapCanBeCompletedWithinItsSteps) {
    TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    GameState state = NewState();
    const TreasureMapRunState& run = state.treasureMapRun;
    for (int attempt = 0; attempt < RunLength(300, 10'000); ++attempt) {
        state.treasureMapAttemptSerial = attempt;
        // Filled up for each map, so that the action points are what the walk is measured against.
        state.stamina = 100;
        Generate(state, configs, configs.TreasureMaps[attempt % Count(configs.TreasureMaps)]);
        for (int seal = 0; seal < run.sealsTotal; ++seal) {
            // Seal chests lie beside the middle column, left and right in turn, one row higher
            // each time but never in the core's top row. At size 5 they are 16 and 13.
            const int chest = std::max(1, run.size - 2 - seal) * run.size + run.size / 2 + (seal % 2 == 0 ? -1 : 1);
            ASSERT_TRUE(WalkTo(state, configs, chest)) << "seed " << run.seed;
        }
        ASSERT_TRUE(WalkTo(state, configs, run.size / 2)) << "seed " << run.seed;
        ASSERT_TRUE(run.completed);
    }
}

}  // namespace
