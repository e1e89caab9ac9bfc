/*
 * Takes one fellow through its whole growth: levels, breakthroughs, stars, transmutation, skill,
 * reset and the refinement of soul stars. The service functions change the player's state and the
 * fellow directly and answer with a result that works as a bool and carries a message. The
 * messages are matched word for word, which also fixes which obstacle is reported first when
 * several apply. A refinement has two steps, a roll that waits as pending and a choice that
 * settles it. Random rolls use fixed seeds, so each run gives the same outcome.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/random.h"
#include "battle/battle_records.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/soul_stars.h"
#include "growth/rules/pill_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace CompanionService;
using testing::ElementsAre;

class FellowTest : public testing::Test {
protected:
    FellowTest() {
        configs.FellowSkills = {{.fellowId = "monk", .name = "禅杖"}};
        configs.FellowDestinies = {{.fellowId = "monk", .name = "初照", .description = "攻击提高5%", .star = 2}};
        configs.FellowRoles = {{.fellowId = "monk", .role = "辅助"}};
        configs.Pills = {{.id = "pill_beast", .effectValue = 50}};
    }

    GameConfigs configs = SmallConfigs();
    // config and fellow are references into the lists of configs and state, so each must be
    // declared after its owner. A test that adds more fellows may move the elements and leave
    // these references dangling.
    FellowConfig& config = configs.Fellows.emplace_back(FellowConfig{.id = "monk",
                                                                     .name = "僧",
                                                                     .type = "同行",
                                                                     .quality = "神阶",
                                                                     .hp = 1001,
                                                                     .attack = 101,
                                                                     .defense = 51,
                                                                     .speed = 20});
    GameState state = NewState();
    FellowState& fellow = state.fellows.emplace_back("monk", true);
};

TEST_F(FellowTest, LevelsAreHeldByBreakthroughsAndByThePlayersRealm) {
    EXPECT_REFUSED(state, Breakthrough(state, fellow), "需先达到等级上限 10");
    // Nine steps lead from level 1 to 10: five at 5 essence and four at 8, with 7 to spare. The
    // loop ends at the level cap. Levelling with essence also clears the 40 experience.
    state.companionEssence = 5 * 5 + 4 * 8 + 7;
    fellow.exp = 40;
    while (LevelUp(state, fellow)) continue;
    EXPECT_EQ(std::tuple(fellow.level, fellow.exp, state.companionEssence), std::tuple(10, 0, 7));
    EXPECT_REFUSED(state, LevelUp(state, fellow), "已达当前突破等级上限 10");
    EXPECT_REFUSED(state, Breakthrough(state, fellow), "主角需先提升当前境界或小阶段，才能继续提高契灵等级上限");

    state.realmStage = 3;
    state.breakthroughJade = 2;
    EXPECT_REFUSED(state, Breakthrough(state, fellow), "破境玉不足，需要 3");
    state.breakthroughJade = 3;
    EXPECT_EQ(Breakthrough(state, fellow).message, "突破成功，等级上限提升至 15");
    EXPECT_REFUSED(state, LevelUp(state, fellow), "契灵精魄不足，需要 8");
    // The essence is still one short of 8, so this refusal shows that the realm is checked before
    // the cost.
    state.realmStage = 0;
    EXPECT_REFUSED(state, LevelUp(state, fellow), "主角境界不足，契灵当前最高只能培养至 10 级");
}

TEST_F(FellowTest, ExperienceCarriesOverAndPilesUpAtTheCap) {
    // Level 1 needs 155 and level 2 needs 190, which leaves 7.
    EXPECT_EQ(AddExperience(state, fellow, 155 + 190 + 7), 2);
    EXPECT_EQ(fellow.exp, 7);
    // Each level needs 35 more than the last, so levels 3 to 9 take 225 up to 435, together 2310.
    // The rest stays with the fellow at the cap and is not lost.
    EXPECT_EQ(AddExperience(state, fellow, 10'000), 7);
    EXPECT_EQ(fellow.exp, 10'007 - 2310);
}

TEST_F(FellowTest, StarsAndTransmutationCostShards) {
    fellow.shards = 159;
    EXPECT_REFUSED(state, StarUp(configs, config, fellow), "命魂碎片不足，需要 160");
    EXPECT_REFUSED(state, SoulTransmute(config, fellow), "契灵达到50级后开放灵契归真");
    fellow.level = 50;
    EXPECT_REFUSED(state, SoulTransmute(config, fellow), "契灵达到更高星级后开放灵契归真");

    // 4480 shards pay for the stars from 1 to 8 and 365 for the first ten transmutations. At 2
    // stars transmutation stops at ten; at 8 stars that cap no longer stands in the way, and the
    // refusal is about the shards.
    fellow.shards = 4480 + 365;
    EXPECT_EQ(StarUp(configs, config, fellow).message, "升至 2 星\n2星·初照：攻击提高5%");
    EXPECT_EQ(SoulTransmute(config, fellow).message, "灵契归真提升至 1 重\n气血、攻击和防御累计提高0.5%");
    while (SoulTransmute(config, fellow)) continue;
    EXPECT_REFUSED(state, SoulTransmute(config, fellow), "灵契归真已达到当前上限 10 重");
    while (StarUp(configs, config, fellow)) continue;
    EXPECT_EQ(std::tuple(fellow.stars, fellow.shards), std::tuple(8, 0));
    EXPECT_REFUSED(state, StarUp(configs, config, fellow), "已经达到八星");
    EXPECT_REFUSED(state, SoulTransmute(config, fellow), "命魂不足，灵契归真需要 60");
}

TEST_F(FellowTest, TheSkillIsHeldByLevelAndStars) {
    fellow.level = 9;
    // The first upgrade costs 10 and leaves 14, one short of the 15 for the next.
    state.companionEssence = 24;
    EXPECT_REFUSED(state, UpgradeSkill(state, configs, fellow), "绝技已达当前上限 1级，请提升契灵等级或星级");
    fellow.level = 10;
    fellow.stars = 2;
    EXPECT_EQ(UpgradeSkill(state, configs, fellow).message, "「禅杖」提升至 2 级");
    EXPECT_REFUSED(state, UpgradeSkill(state, configs, fellow), "契灵精魄不足，需要 15");
    fellow.skillLevel = 10;
    EXPECT_REFUSED(state, UpgradeSkill(state, configs, fellow), "本命绝技已经达到最高境界");
}

TEST_F(FellowTest, GrowthMultipliesTheTableValues) {
    EXPECT_EQ(Power(state, configs, "monk"), 333 + 505 + 204 + 42 + 100);
    // The 0.05 is ten transmutations at 0.5% each, added after the product and not multiplied in.
    // Results are cut off, not rounded: 1001 * 3.85688 = 3860.7 gives 3860, and 101 * 3.85688 =
    // 389.5 gives 389.
    fellow.level = 21;
    fellow.breakthrough = 3;
    fellow.stars = 8;
    fellow.soulResonanceLevel = fellow.soulTransmutationLevel = 10;
    // (1 + 1 + 0.24) * 1.65 * 1.03 + 0.05 = 3.85688
    EXPECT_EQ(GrowthStats(config, fellow), (FellowGrowthStats{3860, 389, 196, 41}));
}

TEST_F(FellowTest, AResetReturnsFourFifthsAndKeepsWhatWasNotBought) {
    state.companionEssence = state.breakthroughJade = 0;
    fellow.level = 11;
    fellow.breakthrough = 2;
    fellow.stars = fellow.skillLevel = 3;
    fellow.weaponInstanceId = "gear_9";
    fellow.slotGrowth.weaponSlotRefineLevel = fellow.daoSealPoints = 7;
    // Ten levels cost 5 * 5 + 5 * 8 = 65 essence and two skill levels 10 + 15 = 25; four fifths of
    // 90 is 72. Slot refinement and dao seal points are neither refunded nor cleared.
    EXPECT_EQ(ResetRefund(state, configs, fellow).message,
              "「僧」已重置为初始状态    契灵精魄 +72    破境玉 +6    命魂 +320（返还80%已消耗资源）");
    EXPECT_EQ(std::tuple(state.companionEssence, state.breakthroughJade, fellow.shards), std::tuple(72, 6, 320));
    EXPECT_EQ(std::tuple(fellow.level, fellow.breakthrough, fellow.stars, fellow.skillLevel), std::tuple(1, 0, 1, 1));
    EXPECT_EQ(std::tuple(fellow.slotGrowth.weaponSlotRefineLevel, fellow.daoSealPoints), std::tuple(7, 7));

    fellow.artifactInstanceId = "gear_8";
    // Nothing is left to refund, so the result is false, but the newly worn artifact still comes
    // off.
    EXPECT_FALSE(ResetRefund(state, configs, fellow));
    EXPECT_EQ(fellow.weaponInstanceId + fellow.artifactInstanceId, "");
}

TEST_F(FellowTest, ABeastsResetReturnsPillsForItsLevels) {
    config.type = "灵兽";
    fellow.level = 3;
    fellow.exp = 155;
    // The levels took 155 + 190 and another 155 is held, 500 in all. Four fifths is 400, or 8
    // pills of 50. The 9 found afterwards include one the state already had.
    EXPECT_EQ(ResetRefund(state, configs, fellow).message, "「僧」已重置为初始状态    饲灵丸 +8（返还80%已消耗资源）");
    EXPECT_EQ(PillService::Amount(state, "pill_beast"), 9);
}

TEST_F(FellowTest, ARefinementWaitsForThePlayersChoice) {
    SeededRandom random(1);
    const auto refine = [&] { return RefineSoulStars(configs, config, fellow, random); };
    EXPECT_REFUSED(state, refine(), "契灵达到八星后开放命星洗炼");
    fellow.stars = 8;
    EXPECT_REFUSED(state, refine(), "命魂不足，命星洗炼需要 50");
    EXPECT_REFUSED(state, ResolveSoulStarRefine(fellow, true), "没有待确认的命星洗炼结果");

    fellow.shards = 100;
    ASSERT_TRUE(refine());
    // The cost is taken when rolling. Keeping the old entries returns nothing, so the second roll
    // uses up the other 50.
    EXPECT_EQ(std::tuple(fellow.pendingSoulStarEffectCount, fellow.shards), std::tuple(2, 50));
    EXPECT_REFUSED(state, refine(), "请先处理上一次命星洗炼结果");
    EXPECT_EQ(ResolveSoulStarRefine(fellow, false).message, "已保留原命星词条");
    EXPECT_FALSE(HasSoulStarEffects(fellow));
    ASSERT_TRUE(refine());
    EXPECT_EQ(ResolveSoulStarRefine(fellow, true).message, "已保留新命星词条");
    EXPECT_TRUE(HasSoulStarEffects(fellow));
}

TEST_F(FellowTest, RefinementsMostlyRerollOneEntryFromTheRolesPool) {
    const auto pool = SoulStarPool(configs, config);
    constexpr int kRuns = 4000;
    SeededRandom random(7);
    fellow.stars = 8;
    // Exactly enough for kRuns rolls, so running out of shards is what ends the loop. Each roll
    // has to be resolved, or the next would be refused and the loop would stop early.
    fellow.shards = 50 * kRuns;
    int singles = 0;
    int fromPool = 0;
    while (RefineSoulStars(configs, config, fellow, random)) {
        const auto& rolled = fellow.pendingSoulStarEffects;
        ASSERT_NE(rolled[0].effect, rolled[1].effect);
        int changed = 0;
        for (const int i : {0, 1}) {
            const auto star = FindSoulStar(rolled[i].effect).value();
            ASSERT_TRUE(rolled[i].value >= star.min && rolled[i].value <= star.max);
            // Compared with the entries in force, so this must run before the roll is accepted. A
            // reroll can land on the same entry and value, which is why changed may be below the
            // count.
            changed += SoulStarEffectDescription(rolled[i]) != SoulStarEffectDescription(fellow.soulStarEffects[i]);
            fromPool += FindBy(pool, &SoulStarDefinition::id, star.id) != nullptr;
        }
        ASSERT_LE(changed, fellow.pendingSoulStarEffectCount);
        singles += fellow.pendingSoulStarEffectCount == 1;
        ResolveSoulStarRefine(fellow, true);
    }
    // About 3200 of the 4000 rolls should change a single entry, give or take 120. The second
    // figure counts both entries of each roll, so it is measured against 8000.
    EXPECT_NEAR(singles, kRuns * 0.8, kRuns * 0.03);
    EXPECT_NEAR(fromPool, 2 * kRuns * 0.79, kRuns * 0.06);
}

TEST_F(FellowTest, TheRarerTheFellowTheFewerShardsItsRefinementAndTransmutationCost) {
    const struct {
        const char* quality;
        int refinement, firstTransmutation;
    } cases[] = {{"神阶", 50, 30}, {"仙阶", 80, 50}, {"天阶", 100, 60}, {"地阶", 120, 80}, {"玄阶", 150, 100}};
    for (const auto& c : cases) {
        config.quality = c.quality;
        EXPECT_EQ(std::pair(SoulStarRefineCost(config), SoulTransmutationNeed(config, fellow)),
                  std::pair(c.refinement, c.firstTransmutation))
            << c.quality;
    }
    config.quality = "神阶";
    // The level is the one already reached, so 9 asks for the price of the tenth step. The price
    // jumps when a new ten begins, from 43 to 60.
    const std::pair<int, int> needs[] = {{9, 43}, {10, 60}, {20, 120}, {30, 210}, {40, 330}, {49, 343}};
    for (const auto& [level, need] : needs) {
        fellow.soulTransmutationLevel = level;
        EXPECT_EQ(SoulTransmutationNeed(config, fellow), need) << level;
    }
}

TEST_F(FellowTest, EachRoleDrawsFromItsOwnPoolAndAFellowWithoutOneFromTheGeneral) {
    const auto pool = [&] {
        std::vector<std::string_view> ids;
        // The views are used after this loop's pool may be gone, so the ids must be text that
        // outlives it.
        for (const auto& star : SoulStarPool(configs, config)) ids.push_back(star.id);
        return ids;
    };
    configs.FellowRoles[0].role = "守御";
    EXPECT_THAT(pool(), ElementsAre("hp_pct", "defense_pct", "counter", "spell_res", "shield_power"));
    configs.FellowRoles[0].role = "治疗";
    EXPECT_THAT(pool(), ElementsAre("hp_pct", "speed", "spell_res", "heal_power", "shield_power"));
    configs.FellowRoles[0].role = "突袭";
    EXPECT_THAT(pool(), ElementsAre("attack_pct", "speed", "crit", "hit", "dodge", "skill_damage"));
    configs.FellowRoles[0].role = "群攻";
    EXPECT_THAT(pool(), ElementsAre("attack_pct", "spell_pct", "spell_crit", "spell_penetration", "skill_damage"));
    configs.FellowRoles.clear();
    EXPECT_THAT(pool(), ElementsAre("attack_pct", "defense_pct", "spell_pct", "crit", "skill_damage"));
}

TEST_F(FellowTest, SoulStarsActOnlyAtEightStars) {
    fellow.soulStarEffects = {{"hp_pct", 6}, {"crit", 5}};
    BattleUnitSnapshot unit{.maxHp = 1010, .hp = 10};
    fellow.stars = 7;
    ApplySoulStars(fellow, unit);
    EXPECT_EQ(unit.maxHp, 1010);
    fellow.stars = 8;
    ApplySoulStars(fellow, unit);
    // 1010 * 1.06 = 1070.6 is cut to 1070, and the current health is filled up to the new maximum.
    // Comparing the whole unit also shows that no other field changed.
    EXPECT_EQ(unit, (BattleUnitSnapshot{.maxHp = 1070, .hp = 1070, .physicalCritRate = 5}));
}

}  // namespace
