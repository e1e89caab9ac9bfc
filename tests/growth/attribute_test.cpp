/*
 * Checks the rules that raise the player's attributes, the battle values drawn from them, and the
 * six growth actions with their previews. Realm and stage set the caps; the actions spend stones,
 * cultivation or herbs to move toward them, and a preview tells cost, effect and power beforehand.
 * Most tests change one state in place, so the order of their lines matters; the price test works
 * on copies instead, to charge one action at a time.
 */
#include <gmock/gmock.h>

#include "base/numbers.h"
#include "battle/battle_records.h"
#include "companions/rules/companion_service.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/cultivation_growth_service.h"
#include "growth/rules/technique_progression_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace CharacterAttributeService;
using namespace CultivationGrowthService;
using enum CultivationGrowthType;
using testing::HasSubstr;

class AttributeTest : public testing::Test {
protected:
    AttributeTest() {
        configs.Skills = {{.id = "late", .name = "迟", .unlockDay = 2},
                          {.id = "first", .name = "先", .unlockDay = 1},
                          {.id = "second", .name = "后", .unlockDay = 1}};
        state.spiritStones = state.cultivation = 100'000;
    }

    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
};

TEST_F(AttributeTest, CapsAndTemperFollowRealmAndPhase) {
    struct Case {
        int realm, stage, minorCap, meridianCap, temper;
    };
    // The rows fit 8 + 4 per realm + 1 per phase: stage 39 of a long realm is phase 3, so realm 7
    // gives 8 + 28 + 3 = 39. The meridian cap runs 4 lower until it stops at 36, where realm 9
    // would otherwise give 41.
    for (const auto& c : {Case{0, 0, 8, 4, 6}, {1, 3, 15, 11, 12}, {7, 39, 39, 35, 18}, {9, 10, 45, 36, 16}}) {
        state.realmIndex = c.realm;
        state.realmStage = c.stage;
        EXPECT_EQ(std::tuple(MinorGrowthRealmCap(state), MeridianRealmCap(state), RealmTemperPercent(state)),
                  std::tuple(c.minorCap, c.meridianCap, c.temper));
    }
}

TEST_F(AttributeTest, RaisingStopsAtTheCapAndNeverLowers) {
    // The return value is what was really gained: from 5 to the cap of 8 is 3, and asking for
    // kIntMax must not overflow on the way. "heart" and "daoHeart" reach the same field.
    EXPECT_EQ(IncreaseMinorGrowth(state, "heart", kIntMax), 3);
    EXPECT_EQ(state.daoHeart, 8);
    EXPECT_EQ(IncreaseMinorGrowth(state, "daoHeart", 1), 0);
    state.luck = 20;
    EXPECT_EQ(IncreaseMinorGrowth(state, "luck", 1), 0);
    EXPECT_EQ(state.luck, 20);

    state.realmStage = 3;
    state.meridian = 3;
    EXPECT_EQ(IncreaseMeridian(state, 5), 4);
    EXPECT_EQ(IncreaseMeridian(state, 5), 0);
    EXPECT_EQ(state.maxStamina, 25);
}

TEST_F(AttributeTest, BattleValuesFollowTheFoundation) {
    state.maxHp = 100;
    state.realmStage = 1;
    const auto values = [&] {
        return std::tuple(PlayerBattleHp(state), PlayerBattleAttack(state), PlayerBattleDefense(state),
                          PlayerBattleSpeed(state));
    };
    EXPECT_EQ(values(), std::tuple(166, 25, 13, 26));

    state.bodyBranch = "血炼道";
    state.meridianBranch = "灵涌脉";
    // The new branches replace the old bonuses: attack gains 12% (25 to 28), while defence loses
    // 金刚道's 3 and speed loses 周天脉's 4.
    EXPECT_EQ(values(), std::tuple(149, 28, 10, 22));
    BattleUnitSnapshot unit{.spellPower = 200};
    ApplyFoundationCombatBonuses(state, unit);
    EXPECT_EQ(unit, (BattleUnitSnapshot{.spellPower = 220, .counterRate = 7, .spellPenetration = 4}));
}

TEST_F(AttributeTest, TheSummaryNamesTheBranchesThePlayerHas) {
    state.bodyBranch = "血炼道";
    EXPECT_EQ(FoundationSummary(state), "血炼道：攻击 +12%、反击 +7%；周天脉：速度 +4、命中 +5%、闪避 +3%");
    state.bodyBranch = "金刚道";
    state.meridianBranch = "灵涌脉";
    EXPECT_EQ(FoundationSummary(state), "金刚道：气血 +12%、防御 +3；灵涌脉：法术威力 +10%、法术穿透 +4");
}

TEST_F(AttributeTest, EachActionChargesItsOwnPrice) {
    struct Case {
        CultivationGrowthType type;
        int stones, cultivation, herbs;
        const char* level;
    };
    for (const auto& c : {Case{SpiritRoot, 600, 0, 0, "悟性 5 → 6"},
                          {Body, 575, 0, 2, "肉身 5 → 6"},
                          {Meridian, 0, 225, 0, "经脉 1重 → 2重"},
                          {Soul, 725, 0, 0, "神魂 5 → 6"},
                          {DaoHeart, 0, 500, 0, "道心 5 → 6    气运 5 → 6"},
                          {Technique, 670, 0, 0, "已领悟 1 本功法"}}) {
        GameState after = state;
        EXPECT_EQ(Preview(state, configs, c.type).level, c.level);
        ASSERT_TRUE(TryApply(after, configs, c.type));
        EXPECT_EQ(std::tuple(state.spiritStones - after.spiritStones, state.cultivation - after.cultivation,
                             state.herbs - after.herbs, after.dailyGrowthProgress),
                  std::tuple(c.stones, c.cultivation, c.herbs, 1));
    }
}

TEST_F(AttributeTest, EveryPreviewComesTrueAllTheWayToTheCap) {
    state.realmIndex = 2;
    state.spiritStones = state.cultivation = 10'000'000;
    state.herbs = 1000;
    while (AnyAvailable(state, configs)) {
        for (const auto type : Types) {
            // Taken anew before each action, since the ones before it change the power. PreviewAll
            // must keep the order of the enum, whose value is the index. A blocked action is
            // checked as well: its preview must promise the present power and effect.
            const auto promised = PreviewAll(state, configs)[static_cast<size_t>(type)];
            ASSERT_EQ(TryApply(state, configs, type).ok, promised.canApply);
            EXPECT_EQ(CompanionService::Power(state, configs, "player"), promised.afterPower);
            // Once a technique is learned the next preview speaks of another one, so the two
            // effects can't be compared.
            if (type == Technique) continue;
            EXPECT_EQ(Preview(state, configs, type).currentEffect, promised.nextEffect);
        }
    }
    EXPECT_EQ(std::tuple(state.insight, state.body, state.soul, state.daoHeart, state.luck, state.meridian),
              std::tuple(16, 16, 16, 16, 16, 12));
    EXPECT_EQ(std::tuple(state.attack, state.maxStamina), std::tuple(35, 27));
}

TEST_F(AttributeTest, BlockedActionsSayWhy) {
    state.herbs = 1;
    EXPECT_REFUSED(state, TryApply(state, configs, Body), "灵石或灵草不足");
    // One of the pair at its cap is enough to block the action: luck is 8 while daoHeart is still
    // 5.
    state.luck = 8;
    EXPECT_REFUSED(state, TryApply(state, configs, DaoHeart), "道心与气运已达当前境界上限 8");
    state.meridian = 4;
    EXPECT_REFUSED(state, TryApply(state, configs, Meridian), "经脉已达当前境界上限 4重");
    EXPECT_EQ(Preview(state, configs, Meridian).cost, "已达当前境界上限");
    state.spiritStones = 599;
    EXPECT_REFUSED(state, TryApply(state, configs, SpiritRoot), "灵石不足");
    // All six are blocked by now: DaoHeart and Meridian by their caps, Body by its herbs, the
    // other three by having 599 stones.
    EXPECT_FALSE(AnyAvailable(state, configs));
}

TEST_F(AttributeTest, TechniquesAreComprehendedInTableOrderWithinMastery) {
    EXPECT_EQ(TryApply(state, configs, Technique).message, "领悟「先」，可前往主角详情装配");
    EXPECT_NE(TechniqueProgressionService::Find(state, "first"), nullptr);
    EXPECT_EQ(state.equippedTechnique, "skill_basic_sword");
    EXPECT_TRUE(TryApply(state, configs, Technique));

    // 「迟」 is still unlearned, but its unlockDay of 2 lies above the present mastery; insight 16
    // lifts that to 3 further down.
    EXPECT_REFUSED(state, TryApply(state, configs, Technique), "暂无可参悟功法");
    const auto nothing = Preview(state, configs, Technique);
    EXPECT_EQ(std::tuple(nothing.cost, nothing.actionLabel), std::tuple("无消耗", "暂无功法"));

    state.insight = 16;
    EXPECT_EQ(Preview(state, configs, Technique).actionLabel, "参悟「迟」");
    EXPECT_THAT(Preview(state, configs, SpiritRoot).currentEffect, HasSubstr("功法造诣 3    再淬炼 9 次"));
}

}  // namespace
