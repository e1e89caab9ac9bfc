/*
 * Checks how a fellow's three inner-core slots are filled, fed with pills, broken through and
 * described. Pills pass from the stock into a queue and from there into a slot's essence, limited
 * by the slot's cap and by what the fellow may absorb in a day; essence then sets the level and so
 * the effect. Each test shares one fellow held inside the state, and many write slots or counters
 * directly to reach a boundary without playing up to it. Dates come from the test host's clock,
 * which the queue tests rely on.
 */
#include <gmock/gmock.h>

#include <set>

#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/inner_core_texts.h"
#include "growth/rules/pill_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace FellowDanService;
using testing::ContainsRegex;
using testing::Not;

class InnerCoreTest : public testing::Test {
protected:
    InnerCoreTest() {
        configs.Pills = {{.id = "qi", .name = "气丹", .herbCost = 400}, {.id = "feed", .effect = "beast"}};
        // The three cores differ in id alone; the resonance test gives them other categories when
        // it needs them.
        for (const char* id : {"x", "y", "z"}) {
            configs.InnerCores.push_back({.id = id,
                                          .name = "核",
                                          .category = "攻",
                                          .effect = "counter",
                                          .branchA = "借势",
                                          .branchB = "卸力",
                                          .pillId = "qi",
                                          .baseValue = 10,
                                          .growthValue = 5,
                                          .fullValue = 6});
        }
        state.furnaceLevel = 5;
        fellow.stars = 8;
        // Slot indexes danSlots directly, so the new fellow is normalized before a test touches a
        // slot.
        Normalize(fellow);
    }

    FellowDanSlotState& Slot(int index = 0) { return fellow.danSlots[index]; }
    Outcome Queue(int count) { return QueuePills(state, configs, fellow, 0, "qi", count); }

    // Members are built in this order, so the host is in place before NewState runs.
    TestHost host;
    GameConfigs configs;
    GameState state = NewState();
    // Refers to the element inside state.fellows, so state must be declared first, and a test that
    // grows or replaces that list could leave this reference dangling.
    FellowState& fellow = state.fellows.emplace_back("monk", true);
};

// Pairs on either side of a threshold pin the exact essence at which a level begins: 144 is still
// level 0 and 145 is level 1. Level 30 is the last.
TEST_F(InnerCoreTest, EssenceGivesTheLevel) {
    for (const auto& [essence, level] :
         {std::pair{144, 0}, {145, 1}, {8435, 10}, {8436, 11}, {33'333, 21}, {87'999, 29}, {88'000, 30}}) {
        EXPECT_EQ(Level({.totalEssence = essence}), level) << essence;
    }
    // Being 64 into the level means that it began at 500 - 64 = 436. At the last level nothing
    // more is needed, hence 0.
    EXPECT_EQ(EssenceIntoLevel({.totalEssence = 500}), 64);
    EXPECT_EQ(EssenceForNextLevel({.totalEssence = 500}), 436);
    EXPECT_EQ(EssenceForNextLevel({.totalEssence = 88'000}), 0);
}

// Learning costs 10 pills: 9 are refused, and 9 + 2 leave 1. A repeated attempt is refused as
// already learned, not for want of pills, although just 1 is left.
TEST_F(InnerCoreTest, ARecipeIsLearnedOnceAndFitsOneSlotOfAFellow) {
    PillService::Add(state, "qi", 9);
    EXPECT_REFUSED(state, Equip(state, configs, fellow, 0, "x"), "请先在丹谱页参悟该方案，参悟后才可装入内丹");
    EXPECT_REFUSED(state, UnlockCore(state, configs, "x"), "参悟需要「气丹」(9/10)");
    PillService::Add(state, "qi", 2);
    EXPECT_TRUE(UnlockCore(state, configs, "x"));
    EXPECT_EQ(PillService::Amount(state, "qi"), 1);
    EXPECT_REFUSED(state, UnlockCore(state, configs, "x"), "该丹谱已经参悟");
    state.furnaceLevel = 4;
    EXPECT_REFUSED(state, UnlockCore(state, configs, "y"), "丹室达到 5 阶后方可参悟");

    // Five stars open the second slot but not the third, which needs six.
    fellow.stars = 5;
    EXPECT_REFUSED(state, Equip(state, configs, fellow, 2, "x"), "第3丹窍未开启，需要命星达到6星");
    EXPECT_TRUE(Equip(state, configs, fellow, 1, "x"));
    EXPECT_REFUSED(state, Equip(state, configs, fellow, 0, "x"), "同一契灵的三个丹窍不能重复装配同一枚内丹");
    EXPECT_REFUSED(state, SetBranch(fellow, 1, "a"), "丹窍达到20级后才可选择分支");
    Slot(1).totalEssence = 32'000;
    EXPECT_TRUE(SetBranch(fellow, 1, "a"));
    EXPECT_TRUE(Unequip(fellow, 1));
    // Removing a core clears its id alone. The branch and the essence belong to the slot and wait
    // for the next core.
    EXPECT_EQ(std::tuple(Slot(1).coreId, Slot(1).branch, Slot(1).totalEssence), std::tuple("", "a", 32'000));
}

TEST_F(InnerCoreTest, WhatTodayCannotAbsorbWaitsOrGoesBack) {
    EXPECT_REFUSED(state, QueuePills(state, configs, fellow, 0, "feed", 1), "饲灵丸仅用于灵兽喂养，不能投入丹窍温养");
    EXPECT_REFUSED(state, Queue(1), "请先装入内丹");
    // Writing the id directly skips learning and equipping, so the next refusal is about stock.
    Slot().coreId = "x";
    EXPECT_REFUSED(state, Queue(1), "「气丹」库存不足");

    PillService::Add(state, "qi", 8);
    // Each pill is worth 400 here, and a day has room for three: of four pills, 1200 essence is
    // absorbed and one pill waits.
    EXPECT_EQ(Queue(4).message, "已投入「气丹」×4，库存已扣除；本次炼化丹蕴 +1200");
    // The request is cut to the 4 pills in stock. Today's room is used up, so they join the one
    // waiting, making 5.
    EXPECT_EQ(Queue(99).message, "已投入「气丹」×4，库存已扣除；剩余进入温养队列");
    host.Advance(Days(1));
    // The new day takes 3 of the 5, and cancelling returns the other 2 to stock without touching
    // the 2400 essence gained.
    EXPECT_EQ(ProcessQueue(state, configs, fellow), 1200);
    EXPECT_TRUE(CancelQueue(state, fellow, 0));
    EXPECT_EQ(std::tuple(PillService::Amount(state, "qi"), Slot().totalEssence), std::tuple(2, 2400));
    EXPECT_REFUSED(state, CancelQueue(state, fellow, 0), "该丹窍没有待炼化丹药");
}

// The slot is 50 short of its cap of 8000, so a 400 pill can add just 50. With 1260 absorbed that
// would make 1310, which is too much for the day; with 1250 it makes 1300, which fits. The pill is
// used up whole.
TEST_F(InnerCoreTest, TheLastPillTopsASlotUpOnlyIfTheDayHasRoom) {
    Slot().totalEssence = 7950;
    fellow.danQueue = {{0, "gone", 1}, {0, "qi", 2}};
    // Must equal the host's current date, or the amount absorbed would count as another day's.
    fellow.danAbsorbDate = "2026-01-05";
    fellow.danAbsorbedToday = 1260;
    EXPECT_EQ(ProcessQueue(state, configs, fellow), 0);
    fellow.danAbsorbedToday = 1250;
    EXPECT_EQ(ProcessQueue(state, configs, fellow), 50);
    // A new day has room again, but the slot is now full until a breakthrough. The unknown pill is
    // passed over and stays queued, so two entries remain.
    EXPECT_EQ(ProcessQueue(state, configs, fellow, "2026-01-06"), 0);
    EXPECT_EQ(std::tuple(fellow.danQueue.size(), fellow.danQueue.back().count), std::tuple(2u, 1));
}

TEST_F(InnerCoreTest, ABreakthroughLiftsTheCapAndAbsorbsAtOnce) {
    const auto breakthrough = [&] { return Breakthrough(state, configs, fellow, 0); };
    state.furnaceLevel = 25;
    Slot() = {.coreId = "x", .totalEssence = 7999};
    fellow.danQueue = {{0, "qi", 1}};
    PillService::Add(state, "qi", 11);
    EXPECT_REFUSED(state, breakthrough(), "丹窍达到 10 级后方可突破");
    Slot().totalEssence = 8000;
    EXPECT_REFUSED(state, breakthrough(), "突破需要「气丹」(11/12)");
    // 11 + 291 = 302 pills, of which the first breakthrough takes 12. The waiting pill was queued
    // apart from this stock and is absorbed as soon as the cap rises: 8000 + 400.
    PillService::Add(state, "qi", 291);
    EXPECT_TRUE(breakthrough());
    EXPECT_EQ(Slot().totalEssence, 8400);

    // Repeats until refused. The loop ends at four breakthroughs with 100 pills still held.
    Slot().totalEssence = 88'000;
    while (breakthrough()) continue;
    EXPECT_EQ(std::tuple(Slot().breakthrough, PillService::Amount(state, "qi")), std::tuple(4, 100));
    EXPECT_EQ(EffectValue(configs.InnerCores[0], Slot()), 45);
}

TEST_F(InnerCoreTest, ThreeCoresResonateByCategory) {
    struct Case {
        std::array<const char*, 3> categories;
        std::array<int, 3> percents;
        const char* text;
        int benchBonus;
    };
    // Each core has effect 10 and adds 7 per point, so three give 210. A boosted effect drops its
    // fraction first: 15% makes 11.5 into 11, and 3 × 77 = 231; 10%, 5% and 10% give 77 + 70 + 77
    // = 224. Three different categories add 6% of 10'000 instead: 210 + 600 = 810.
    const Case cases[] = {
        {{"攻", "攻", "攻"}, {15, 15, 15}, "攻同源：该方向效果提高15%", 231},
        {{"守", "攻", "守"}, {10, 5, 10}, "守双生：守效果提高10%，另一方向提高5%", 224},
        {{"攻", "守", "御"}, {0, 0, 0}, "三才归一：气血、攻击、防御与速度提高6%", 810},
        {{"攻", "攻", ""}, {0, 0, 0}, "尚未激活三丹共鸣", 210},
    };
    for (const auto& c : cases) {
        // All three slots are set before any is checked, because a core's percentage depends on
        // the other two.
        for (const int i : {0, 1, 2}) {
            configs.InnerCores[i].category = c.categories[i];
            Slot(i).coreId = configs.InnerCores[i].id;
        }
        for (const int i : {0, 1, 2}) {
            EXPECT_EQ(CoreResonancePercent(configs, fellow, configs.InnerCores[i], Slot(i)), c.percents[i]);
        }
        EXPECT_EQ(Resonance(configs, fellow), c.text);
        EXPECT_EQ(DetailPowerBonus(configs, fellow, 10'000, false), c.benchBonus);
    }
    EXPECT_EQ(DetailPowerBonus(configs, fellow, 10'000, true), 3);
    Slot().branch = "b";
    // Two thousand million is near the limit of a 32-bit int, so even doubling it in that type
    // would overflow; the result must still be exact.
    EXPECT_EQ(DetailPowerBonus(configs, fellow, 2'000'000'000, true), 6'000'000);
}

TEST_F(InnerCoreTest, TextsFollowTheBranch) {
    const auto& core = configs.InnerCores[0];
    // With all four breakthroughs the effect is 10 base + 5 for reaching level 6 + 6 = 21. Branch
    // a adds 10 to the counter rate shown, making 31, while branch b leaves it at 21 and uses it
    // for the shield.
    Slot() = {"x", "a", 3054, 4};
    EXPECT_EQ(
        DetailedCombatDescription(configs, fellow, &core, &Slot()),
        "效果值=10基础；6、11、16、21、26级各+5；圆满+6；当前Lv.6为21。\n受物理攻击时反击率+31；借势：反击率再提高。\n"
        "20级分支：借势（）；卸力（）。当前已选：借势；可随时切换。");
    Slot().branch = "b";
    EXPECT_EQ(CompactCombatDescription(configs, fellow, &core, Slot()),
              "受物理攻击时反击率+21；卸力：每次反击后获得最大气血×21/500护盾");
}

TEST_F(InnerCoreTest, EveryShippedCoreHasATextOfItsOwnOnEveryBranch) {
    const auto shipped = GameConfigs::Load();
    for (const auto& core : shipped.InnerCores) {
        std::set<std::string> texts;
        for (const char* branch : {"", "a", "b"}) {
            const auto text = CompactCombatDescription(shipped, fellow, &core, {core.id, branch});
            EXPECT_THAT(text, Not(ContainsRegex("当前效果值")));
            // The set drops duplicates, so three entries prove that no two branches share a text.
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), 3u) << core.id;
    }
}

}  // namespace
