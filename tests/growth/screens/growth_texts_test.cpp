#include "growth/screens/growth_texts.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "growth/screens/player_overview.h"
#include "growth/screens/technique_panel_texts.h"
#include "support/running_game.h"

namespace {

// The label counts the seconds sat as the bar fills, so "X / 5" reads as the bar does, and never leaves the cycle.
TEST(GrowthTexts, TheCycleCountsUpWithItsBar) {
    using CultivationProgressDisplay::CycleElapsed;
    using CultivationProgressDisplay::CycleLabel;
    EXPECT_EQ(CycleLabel(NewState(), 3.3f), "打坐中 · 1.7 / 5 秒 · 每5秒修为 +1");
    EXPECT_FLOAT_EQ(CycleElapsed(3.3f), 1.7f);
    EXPECT_EQ(CycleLabel(NewState(), 7.2f), "打坐中 · 0.0 / 5 秒 · 每5秒修为 +1");
    EXPECT_EQ(CycleElapsed(7.2f), 0);
    EXPECT_EQ(CycleLabel(NewState(), -1), "打坐中 · 5.0 / 5 秒 · 每5秒修为 +1");
    EXPECT_EQ(CycleElapsed(-1), 5);
}

// Below a dao heart of 6 nothing comes off the stamina's recovery, and the texts say so rather than "-0秒".
TEST(GrowthTexts, ARecoveryThatIsNotYetShortenedHasNoMinusNought) {
    GameState state = NewState();
    state.daoHeart = 5;
    EXPECT_TRUE(Contains(CultivationProgressDisplay::AttributeSummary(state), "，真元恢复 暂无加成\n"));
    state.daoHeart = 6;
    EXPECT_TRUE(Contains(CultivationProgressDisplay::AttributeSummary(state), "，真元恢复 -3秒\n"));
}

TEST(GrowthTexts, ARealmsGainsNameItsNeedInTenThousandsAndItsStatsInFull) {
    const std::pair<RealmConfig, const char*> cases[] = {
        {{.need = 120'000, .hp = 123'456, .attack = 40, .defense = 25},
         "突破修为 12万 · 气血 +123456 攻击 +40 防御 +25"},
        {{.need = 9999, .hp = 30, .attack = 3, .defense = 1}, "突破修为 9999 · 气血 +30 攻击 +3 防御 +1"},
    };
    for (const auto& [realm, gains] : cases) EXPECT_EQ(CultivationProgressDisplay::RealmGains(realm), gains);
}

TEST(GrowthTexts, ABlockedButtonNamesTheCause) {
    const std::pair<const char*, const char*> cases[] = {{" ", "暂不可提升"},
                                                         {"经脉已达当前境界上限 4重", "已达境界上限"},
                                                         {"灵石或灵草不足", "材料不足"},
                                                         {"灵石不足", "灵石不足"},
                                                         {"别的缘故", "条件不足，点击查看"}};
    for (const auto& [reason, label] : cases) EXPECT_EQ(GrowthTexts::BlockedActionLabel(reason), label);
}

TEST(TechniquePanelTexts, TheStepsFollowLevelBottleneckAndRealm) {
    struct Case {
        int realm, level, breakthroughs;
        const char *upgrade, *upgradeCost, *breakthrough;
    };
    const Case cases[] = {{0, 10, 0, "请先突破", "请先完成突破", "10级突破"},
                          {0, 20, 2, "提升主角境界后开放", "提升主角境界后开放（当前上限20级）", "尚未到瓶颈"},
                          {0, 35, 3, "提升主角境界后开放", "旧档进度保留，提升境界后继续", "尚未到瓶颈"},
                          {7, 100, 9, "已到100级", "已达100级", "圆满突破"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameState state;
        state.realmIndex = c.realm;
        state.techniqueProgress = {{.skillId = "s", .level = c.level, .breakthrough = c.breakthroughs}};
        const auto upgrade = TechniquePanelTexts::Upgrade(state, "s");
        EXPECT_FALSE(upgrade.open);
        EXPECT_EQ(upgrade.label, c.upgrade);
        EXPECT_EQ(upgrade.cost, c.upgradeCost);
        EXPECT_EQ(TechniquePanelTexts::Breakthrough(state, "s").label, c.breakthrough);
    }
}

TEST(TechniquePanelTexts, AChosenBranchCannotBeChosenAgain) {
    struct Case {
        int level;
        const char *branch, *advanced;
        bool branchA, branchB, advancedA, advancedB;
    };
    const Case cases[] = {{19, "", "", false, false, false, false},
                          {20, "", "", true, true, false, false},
                          {20, "A", "", false, true, false, false},
                          {60, "B", "B", true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << c.branch << c.advanced);
        GameState state;
        state.realmIndex = 7;
        state.techniqueProgress = {
            {.skillId = "s", .level = c.level, .branch = c.branch, .advancedBranch = c.advanced}};
        const TechniquePanelTexts::Step steps[] = {
            TechniquePanelTexts::Branch(state, "s", "A"), TechniquePanelTexts::Branch(state, "s", "B"),
            TechniquePanelTexts::AdvancedBranch(state, "s", "A"), TechniquePanelTexts::AdvancedBranch(state, "s", "B")};
        EXPECT_EQ((std::array{steps[0].open, steps[1].open, steps[2].open, steps[3].open}),
                  (std::array{c.branchA, c.branchB, c.advancedA, c.advancedB}));
        EXPECT_EQ(steps[0].label.starts_with("【已选】"), std::string_view(c.branch) == "A");
        EXPECT_EQ(steps[1].label.starts_with("【已选】"), std::string_view(c.branch) == "B");
    }
}

TEST(TechniquePanelTexts, TheLoadoutStandsInColumns) {
    GameConfigs configs;
    configs.Skills = {{.id = "s", .name = "龟息吐纳术"}};
    GameState state;
    state.equippedTechniques = {"s", "removed", ""};
    EXPECT_EQ(TechniquePanelTexts::LoadoutSummary(state, configs),
              "本命绝技　　：龟息吐纳术　　　　1级\n辅助功法1　：未装配　　　　　\n辅助功法2　：未装配　　　　　");
}

TEST(PlayerOverview, OnTheBenchTheAttributesAloneCount) {
    GameState state = NewState();
    state.formation.assign(5, "");
    state.meridian = 7;
    state.body = 13;
    state.bodyBranch = "血炼道";
    const PlayerOverview overview = DescribePlayer(state, SmallConfigs());
    EXPECT_EQ(overview.combat[2], "物理 2 · 法术 0");
    EXPECT_TRUE(overview.combat[3].ends_with("反击 4%"));
    EXPECT_NE(overview.mind.find("法术威力：" + overview.core[1] + "\n"), std::string::npos);
    EXPECT_TRUE(overview.foundation.starts_with("肉身：13 · 血炼道\n攻击提升："));
    EXPECT_NE(overview.foundation.find("经脉：7重 · 周天脉\n速度："), std::string::npos);
}

}  // namespace
