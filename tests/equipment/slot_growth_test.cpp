/*
 * Checks how equipment slots grow: refining for weapon and armour slots, and raising, breaking
 * through, awakening and tempering for the artifact slot. Growth belongs to a slot of one owner,
 * not to the piece worn, so the tests wear pieces on a stocked state, call the rules and compare
 * messages, costs and levels. The artifact steps build on one another: breakthroughs fall at
 * levels 5, 10, 15 and 20, the awakening follows the second, and tempering waits for the fourth. A
 * late step is reached by looping or by writing the slot's fields directly.
 */
#include <gmock/gmock.h>

#include "equipment/armoury.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "support/refusal.h"

namespace {

using namespace EquipmentSlotGrowthService;

class SlotGrowthTest : public testing::Test {
protected:
    SlotGrowthTest() { StockArmoury(state); }

    // Makes a new instance of the item and equips it; the player and a fellow go through different
    // calls. A failed ASSERT_TRUE leaves just this helper, so the calling test runs on.
    void Wear(const std::string& owner, const char* itemId) {
        using namespace EquipmentBuildService;
        const auto id = Create(state, *configs.Item(itemId), 0);
        ASSERT_TRUE(owner == "player" ? EquipPlayer(state, configs, id) : EquipFellow(state, configs, owner, id));
    }

    // An Outcome converts to bool, which lets these shorthands serve as loop conditions that run
    // until the rule refuses.
    Outcome Raise() { return TryRaiseArtifact(state, configs, "player"); }
    Outcome Breakthrough() { return TryBreakthroughArtifact(state, configs, "player"); }
    Outcome Awaken(const char* branch) { return ChooseArtifactBranch(state, configs, "player", branch); }
    Outcome Temper() { return TryTemperArtifact(state, configs, "player"); }

    GameConfigs configs = ArmouryConfigs();
    GameState state = NewState();
};

TEST_F(SlotGrowthTest, CostsClimbWithTheLevel) {
    for (const auto [level, ore, stones] : {std::array{0, 6, 693}, {9, 15, 1800}, {99, 167, 39'600}}) {
        EXPECT_EQ(std::tuple(RefineOreCost(nullptr, level), RefineStoneCost(nullptr, level)), std::tuple(ore, stones));
    }
    for (const auto [level, ore, stones] : {std::array{0, 4, 440}, {9, 13, 4400}, {19, 43, 16'400}}) {
        EXPECT_EQ(std::tuple(ArtifactRaiseOreCost(nullptr, level), ArtifactRaiseStoneCost(nullptr, level)),
                  std::tuple(ore, stones));
    }
}

TEST_F(SlotGrowthTest, RefiningStaysWithTheSlotAndStopsAtTheOwnersCap) {
    const auto refine = [&] { return TryRefineEquipment(state, configs, "monk", "armor"); };
    EXPECT_REFUSED(state, refine(), "请先在该器位穿戴装备");
    Wear("monk", "mail");
    EXPECT_EQ(refine().message, "僧的护甲位精炼至 1 级，当前装备基础属性额外提高 0.5%");
    EXPECT_EQ(std::tuple(state.ore, state.spiritStones), std::tuple(1'000'000 - 6, 100'000'000 - 693));
    // Changing the armour must not reset the slot: the level goes on from 1 to 2, and the bonus
    // from 0.5% to 1%.
    Wear("monk", "armor_cloth");
    EXPECT_EQ(refine().message, "僧的护甲位精炼至 2 级，当前装备基础属性额外提高 1%");
    while (refine()) continue;
    EXPECT_REFUSED(state, refine(), "护甲位已经达到当前品质上限 60 级");
    // The 60 levels belong to the monk's armour slot; the player's own armour slot and the monk's
    // weapon slot stay at 0.
    EXPECT_EQ(std::tuple(state.slotGrowth.armorSlotRefineLevel, Level(state, "monk", "weapon")), std::tuple(0, 0));

    state.fellows[1].slotGrowth.weaponSlotRefineLevel = 120;
    NormalizeFellowLevels(state, configs);
    EXPECT_EQ(Level(state, "fox", "weapon"), 40);
    state.ore = 5;
    EXPECT_REFUSED(state, TryRefineEquipment(state, configs, "player", "weapon"), "精炼需要玄铁 6、灵石 693");
    // Ore is still 5, below the price, so this answer shows that the slot is tested before the
    // cost.
    EXPECT_REFUSED(state, TryRefineEquipment(state, configs, "player", "artifact"), "该器位不能进行装备精炼");
}

// The refine cap goes by the fellow's quality; the player's is 100, and a fellow of no known quality gets 40.
TEST_F(SlotGrowthTest, TheRefineCapGoesByTheFellowsQuality) {
    for (const auto& [id, quality] : {std::pair{"god", "神阶"}, std::pair{"immortal", "仙阶"}, std::pair{"sky", "天阶"},
                                      std::pair{"earth", "地阶"}, std::pair{"dark", "玄阶"}, std::pair{"odd", "凡阶"}})
        configs.Fellows.push_back({.id = id, .quality = quality});
    std::vector<int> caps;
    // An empty owner gets the player's cap. 40 is reached three ways: by 玄阶, by a quality without
    // a cap of its own, and by an id the table lacks.
    for (const char* owner : {"player", "", "god", "immortal", "sky", "earth", "dark", "odd", "nobody"})
        caps.push_back(EquipmentLevelCap(configs, owner));
    EXPECT_EQ(caps, (std::vector<int>{100, 100, 120, 100, 80, 60, 40, 40, 40}));
}

// Only the second breakthrough, at level ten, opens the awakening.
TEST_F(SlotGrowthTest, OnlyTheTenthLevelsBreakthroughOpensTheAwakening) {
    Wear("player", "bell");
    for (const int k : {1, 2, 3, 4}) {
        state.slotGrowth.artifactSlotLevel = 5 * k;
        state.slotGrowth.artifactSlotBreakthrough = k - 1;
        EXPECT_EQ(Breakthrough().message,
                  fmt::format("法宝位完成第 {} 次突破，{}", k, k == 2 ? "可以选择觉醒方向" : "法宝效果上限进一步提升"));
    }
    // A slot raised past a node it never broke through is not broken through late.
    state.slotGrowth.artifactSlotLevel = 12;
    state.slotGrowth.artifactSlotBreakthrough = 1;
    EXPECT_REFUSED(state, Breakthrough(), "当前阶段已经完成突破");
}

TEST_F(SlotGrowthTest, AnArtifactSlotPassesFourBottlenecksAndAnAwakening) {
    EXPECT_REFUSED(state, Raise(), "请先在法宝位装备法宝");
    Wear("player", "bell");
    EXPECT_REFUSED(state, Breakthrough(), "法宝位需要先养炼至 5 级");
    while (Raise()) continue;
    EXPECT_REFUSED(state, Raise(), "法宝位已到 5 级瓶颈，请先消耗太初灵砂完成突破");
    state.artifactSand = 0;
    EXPECT_REFUSED(state, Breakthrough(), "突破需要太初灵砂 1、玄铁 34、灵石 4200");
    EXPECT_REFUSED(state, Awaken("a"), "法宝位十级突破后才能觉醒");

    // The loops below try a breakthrough first and raise when none is due. Ten sand lasts through
    // all four nodes, but the first breakthrough alone takes 1, so less than the 10 a temper needs
    // is left at the end.
    state.artifactSand = 10;
    while (Breakthrough() || Raise()) continue;
    EXPECT_REFUSED(state, Raise(), "请先选择法宝位觉醒方向");
    EXPECT_REFUSED(state, Awaken("c"), "觉醒方向无效");
    EXPECT_EQ(Awaken("a").message, "法宝位已觉醒「鸣」");
    EXPECT_EQ(Awaken("b").message, "法宝位已觉醒「镇」，本次重悟消耗灵石 5000");
    EXPECT_EQ(Awaken("b").message, "法宝位已觉醒「镇」");
    EXPECT_REFUSED(state, Temper(), "法宝位养炼至二十级并完成四次突破后才能淬灵");

    while (Breakthrough() || Raise()) continue;
    EXPECT_REFUSED(state, Raise(), "法宝位已经养炼圆满");
    EXPECT_REFUSED(state, Breakthrough(), "当前阶段已经完成突破");
    EXPECT_REFUSED(state, Temper(), "本次淬灵需要太初灵砂 10");
}

TEST_F(SlotGrowthTest, TheFifthTemperAfterFourFailuresSucceeds) {
    Wear("player", "bell");
    state.slotGrowth.artifactSlotLevel = 20;
    state.slotGrowth.artifactSlotBreakthrough = 4;
    state.slotGrowth.artifactSlotTemperLevel = 80;
    // The player's first rolls are 55, 74, 93, 60, 79, 98 and 17, against a chance of 20.
    for (const int fails : {1, 2, 3, 4}) {
        const Outcome outcome = Temper();
        EXPECT_TRUE(outcome);
        EXPECT_EQ(outcome.message, fmt::format("本次淬灵未成，已有重数不会降低；火候 {}/4", fails));
    }
    // The fifth roll, 79, would miss the chance of 20; the four failures carry it. The count then
    // starts over, so 98 fails as 1/4 and 17 succeeds by itself.
    EXPECT_EQ(Temper().message, "主角的法宝位淬灵成功，达到 81 重，法宝效果提高至 12.15%（火候圆满）");
    EXPECT_EQ(Temper().message, "本次淬灵未成，已有重数不会降低；火候 1/4");
    EXPECT_EQ(Temper().message, "主角的法宝位淬灵成功，达到 82 重，法宝效果提高至 12.3%");
    // Failed attempts are paid for too: seven tempers at 50 sand.
    EXPECT_EQ(state.artifactSand, 1'000'000 - 7 * 50);
    state.slotGrowth.artifactSlotTemperLevel = 100;
    EXPECT_REFUSED(state, Temper(), "法宝位淬灵已经达到百重圆满");
}

}  // namespace
