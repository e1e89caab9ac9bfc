/*
 * Checks the texts of the growth screens straight from a game state, with no screen opened and no
 * taps. Texts with settled figures are compared whole; where a figure comes out of the battle or
 * growth rules, only its shape is matched through Reads, or the expected text is put together from
 * the same rule services. Most tests take a new player, change the few fields that matter and call
 * one text function. Skills and pills are made up on the spot with short ids, so the results do
 * not hang on the game's own tables.
 */
#include "growth/screens/growth_texts.h"

#include <gtest/gtest.h>

#include <regex>

#include "base/text.h"
#include "growth/rules/pill_service.h"
#include "growth/rules/technique_texts.h"
#include "growth/screens/player_overview.h"
#include "growth/screens/technique_panel_texts.h"
#include "support/running_game.h"

namespace {

/// Whether `text` is wholly of the shape `pattern`, an ECMAScript expression.
testing::AssertionResult Reads(const std::string& text, const std::string& pattern) {
    // regex_match wants the whole text, so a line too many fails as well. Plus signs in the
    // patterns are escaped, since a bare one would repeat the character before it.
    if (std::regex_match(text, std::regex(pattern))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << text << "\" is not of the shape \"" << pattern << "\"";
}

/// A player some way along, with attributes that differ from one another.
GameState Seasoned() {
    // As no two of these values are equal, a line that took the wrong attribute would show a wrong
    // figure. The dao heart of 6 is also the least that shortens the stamina's recovery, which the
    // patterns with a minus need.
    GameState state = NewState();
    state.insight = 7;
    state.body = 9;
    state.meridian = 4;
    state.soul = 3;
    state.daoHeart = 6;
    state.luck = 11;
    return state;
}

// The label counts the seconds sat as the bar fills, so "X / 5" reads as the bar does, and never leaves the cycle.
TEST(GrowthTexts, TheCycleCountsUpWithItsBar) {
    using CultivationProgressDisplay::CycleElapsed;
    using CultivationProgressDisplay::CycleLabel;
    // The argument is the time left, not the time sat: 5 - 3.3 = 1.7.
    EXPECT_EQ(CycleLabel(NewState(), 3.3f), "打坐中 · 1.7 / 5 秒 · 每5秒修为 +1");
    EXPECT_FLOAT_EQ(CycleElapsed(3.3f), 1.7f);
    // More time left than a cycle has would give 5 - 7.2 = -2.2, which is held at 0.
    EXPECT_EQ(CycleLabel(NewState(), 7.2f), "打坐中 · 0.0 / 5 秒 · 每5秒修为 +1");
    EXPECT_EQ(CycleElapsed(7.2f), 0);
    // An overdue cycle would give 5 + 1 = 6, which is held at 5.
    EXPECT_EQ(CycleLabel(NewState(), -1), "打坐中 · 5.0 / 5 秒 · 每5秒修为 +1");
    EXPECT_EQ(CycleElapsed(-1), 5);
}

// Below a dao heart of 6 nothing comes off the stamina's recovery, and the texts say so rather than "-0秒".
TEST(GrowthTexts, ARecoveryThatIsNotYetShortenedHasNoMinusNought) {
    GameState state = NewState();
    state.daoHeart = 5;
    // The comma before and the line end after pin the phrase as the last on its line, so nothing
    // can trail behind it.
    EXPECT_TRUE(Contains(CultivationProgressDisplay::AttributeSummary(state), "，真元恢复 暂无加成\n"));
    state.daoHeart = 6;
    EXPECT_TRUE(Contains(CultivationProgressDisplay::AttributeSummary(state), "，真元恢复 -3秒\n"));
}

// Each attribute on a line of its own, with what it gives in battle; the foundation's effects last.
TEST(GrowthTexts, TheAttributeSummaryNamesWhatEachAttributeGives) {
    GameState state = Seasoned();
    state.breathingCycles = 12'000;
    // The last group is [\s\S]+ because the foundation's effects may run over several lines, and a
    // dot does not match a line end.
    EXPECT_TRUE(Reads(CultivationProgressDisplay::AttributeSummary(state),
                      "已吐纳 1.2万 周天   灵根 7：功法威力 \\+\\d+\n"
                      "肉身 9：战斗气血 \\+\\d+，防御 \\+\\d+\n"
                      "经脉 4重：速度 \\+\\d+，吐纳 \\+\\d+/周天\n"
                      "神魂 3：法术威力 \\+\\d+%，法术穿透 \\+\\d+\n"
                      "道心 6：法术抗性 \\+\\d+，真元恢复 -\\d+秒\n"
                      "气运 11：会心率 \\d+%，会心伤害 150%\n"
                      "道基效果：[\\s\\S]+"));
}

// The label tells the pair the player has and the other one, which a tap changes to, whatever the meridian held.
TEST(GrowthTexts, TheBranchLabelOffersTheOtherPair) {
    // The third row holds a mixed pair. The body alone decides what is offered: 血炼道 leads to 金刚道
    // with 周天脉, though the meridian is on 周天脉 already.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"金刚道", "周天脉", "当前：金刚道 · 周天脉    点击转为 血炼道 · 灵涌脉"},
        {"血炼道", "灵涌脉", "当前：血炼道 · 灵涌脉    点击转为 金刚道 · 周天脉"},
        {"血炼道", "周天脉", "当前：血炼道 · 周天脉    点击转为 金刚道 · 周天脉"},
    };
    for (const auto& [body, meridian, label] : cases) {
        GameState state = NewState();
        state.bodyBranch = body;
        state.meridianBranch = meridian;
        EXPECT_EQ(CultivationProgressDisplay::BranchLabel(state), label);
    }
}

TEST(GrowthTexts, ARealmsGainsNameItsNeedInTenThousandsAndItsStatsInFull) {
    // Only the need is shortened, and only from ten thousand up: 120000 reads 12万 and 9999 stays
    // as it is, while 123456 of health is written out.
    const std::pair<RealmConfig, const char*> cases[] = {
        {{.need = 120'000, .hp = 123'456, .attack = 40, .defense = 25},
         "突破修为 12万 · 气血 +123456 攻击 +40 防御 +25"},
        {{.need = 9999, .hp = 30, .attack = 3, .defense = 1}, "突破修为 9999 · 气血 +30 攻击 +3 防御 +1"},
    };
    for (const auto& [realm, gains] : cases) EXPECT_EQ(CultivationProgressDisplay::RealmGains(realm), gains);
}

TEST(GrowthTexts, ABlockedButtonNamesTheCause) {
    // A blank reason counts as none. The realm's cap is known by its wording whatever figure
    // follows, a lack of either stones or herbs becomes the general 材料不足, and an unknown reason
    // falls to the last label, which asks for a tap.
    const std::pair<const char*, const char*> cases[] = {{" ", "暂不可提升"},
                                                         {"经脉已达当前境界上限 4重", "已达境界上限"},
                                                         {"灵石或灵草不足", "材料不足"},
                                                         {"灵石不足", "灵石不足"},
                                                         {"别的缘故", "条件不足，点击查看"}};
    for (const auto& [reason, label] : cases) EXPECT_EQ(GrowthTexts::BlockedActionLabel(reason), label);
}

TEST(AlchemyTexts, EachKindOfPillHasItsCharacteristic) {
    // The last row has no category and reads as a cultivation pill.
    const std::pair<const char*, const char*> cases[] = {
        {"beast", "灵兽饲灵 · 喂养增长灵兽经验"},
        {"permanent", "永久属性 · 突破前永久提升，受境界上限约束"},
        {"recovery", "恢复真元 · 真元已满时不消耗"},
        {"cultivation", "修为丹 · 服之增进修为，同境界前若干枚药性最足"},
        {"", "修为丹 · 服之增进修为，同境界前若干枚药性最足"},
    };
    for (const auto& [category, characteristic] : cases) {
        EXPECT_EQ(AlchemyTexts::Characteristic({.category = category}), characteristic) << category;
    }
}

// The stock always; then only the limits that the pill has, each on a line of its own.
TEST(AlchemyTexts, TheStatusNamesTheStockAndEveryLimitOfThePill) {
    TestHost host;
    GameState state = NewState();
    const PillConfig cultivation{
        .id = "c", .category = "cultivation", .cultivation = 10, .fullUses = 5, .dailyCap = 20};
    PillService::Add(state, cultivation.id, 5);
    // Both uses must succeed, for the counts below rest on them: 5 - 2 = 3 in stock, two taken in
    // this realm and two of 20 today.
    ASSERT_TRUE(PillService::Use(state, cultivation));
    ASSERT_TRUE(PillService::Use(state, cultivation));
    EXPECT_EQ(AlchemyTexts::UsageStatus(state, cultivation),
              "持有 3 枚\n当前境界已服 2（前 5 枚药性满）\n今日已服 2/20 枚");
    // Uses are counted by pill, so another id starts from 0. With no full uses and no daily cap,
    // the bracket and the last line fall away.
    EXPECT_EQ(AlchemyTexts::UsageStatus(state, {.id = "d", .category = "cultivation", .fullUses = 0}),
              "持有 0 枚\n当前境界已服 0");

    const PillConfig permanent{.id = "p", .effect = "luck", .category = "permanent", .effectValue = 1, .realmLimit = 2};
    // How many may still be taken is asked of the service, so this checks the wording and not the
    // limit itself.
    EXPECT_EQ(AlchemyTexts::UsageStatus(state, permanent),
              fmt::format("持有 0 枚\n累计已服 0 枚　当前还可服 {} 枚",
                          PillService::RemainingPermanentUses(state, permanent)));
    // The same id without an effect or a limit has nothing to count, and only the stock is left.
    EXPECT_EQ(AlchemyTexts::UsageStatus(state, {.id = "p", .category = "permanent"}), "持有 0 枚");
    EXPECT_EQ(AlchemyTexts::UsageStatus(state, {.id = "b", .category = "beast"}), "持有 0 枚");
}

TEST(TechniquePanelTexts, TheStepsFollowLevelBottleneckAndRealm) {
    struct Case {
        int realm, level, breakthroughs;
        const char *upgrade, *upgradeCost, *breakthrough;
    };
    // No row can be raised, each for another reason: a breakthrough due at 10, the first realm's
    // cap at 20, a level of 35 already beyond that cap and kept, and the last level. At 100 with
    // nine breakthroughs made, the tenth is still due.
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
    // Nothing opens at 19 and both branches do at 20. In the last row B is taken twice, so only
    // the two A steps are left.
    const Case cases[] = {{19, "", "", false, false, false, false},
                          {20, "", "", true, true, false, false},
                          {20, "A", "", false, true, false, false},
                          {60, "B", "B", true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << c.branch << c.advanced);
        GameState state;
        state.realmIndex = 7;
        // The breakthroughs are left at their default, so the branches are seen to open by level
        // even so.
        state.techniqueProgress = {
            {.skillId = "s", .level = c.level, .branch = c.branch, .advancedBranch = c.advanced}};
        const TechniquePanelTexts::Step steps[] = {
            TechniquePanelTexts::Branch(state, "s", "A"), TechniquePanelTexts::Branch(state, "s", "B"),
            TechniquePanelTexts::AdvancedBranch(state, "s", "A"), TechniquePanelTexts::AdvancedBranch(state, "s", "B")};
        // The outer brackets keep the macro from taking the commas within the braces as its own.
        EXPECT_EQ((std::array{steps[0].open, steps[1].open, steps[2].open, steps[3].open}),
                  (std::array{c.branchA, c.branchB, c.advancedA, c.advancedB}));
        // The string_view makes this compare the letters; two bare const char pointers would be
        // compared by address.
        EXPECT_EQ(steps[0].label.starts_with("【已选】"), std::string_view(c.branch) == "A");
        EXPECT_EQ(steps[1].label.starts_with("【已选】"), std::string_view(c.branch) == "B");
    }
}

TEST(TechniquePanelTexts, TheLoadoutStandsInColumns) {
    GameConfigs configs;
    // Only "s" is configured, so a worn id that no skill has any more reads as 未装配, just like an
    // empty one.
    configs.Skills = {{.id = "s", .name = "龟息吐纳术"}};
    GameState state;
    state.equippedTechniques = {"s", "removed", ""};
    // Full-width blanks fill the columns, those at the end of a line included. A technique without
    // a progress record counts as level 1.
    EXPECT_EQ(TechniquePanelTexts::LoadoutSummary(state, configs),
              "本命绝技　　：龟息吐纳术　　　　1级\n辅助功法1　：未装配　　　　　\n辅助功法2　：未装配　　　　　");
}

TEST(TechniquePanelTexts, AnEmptySlotAsksForATechniqueAndTheWornOneIsMarked) {
    const GameState state = NewState();
    EXPECT_EQ(TechniquePanelTexts::SlotCard(state, nullptr, 0), "本命绝技\n空位 · 点击选择");
    // A null skill stands for an empty slot. Slot 0 is the main one, and an auxiliary slot's
    // number is its index.
    EXPECT_EQ(TechniquePanelTexts::SlotCard(state, nullptr, 2), "辅助功法 2\n空位 · 点击选择");
    const SkillConfig skill{.id = "s", .name = "龟息吐纳术", .element = "水"};
    // Compared only up to 定位：, as what follows comes from the rules. The flag alone puts the mark
    // in front.
    EXPECT_TRUE(
        TechniquePanelTexts::SelectorCard(state, skill, true).starts_with("【佩戴中】 龟息吐纳术 · 1级 · 水\n定位："));
    EXPECT_TRUE(TechniquePanelTexts::SelectorCard(state, skill, false).starts_with("龟息吐纳术 · 1级 · 水\n定位："));
}

// The main slot's card tells what the technique casts; an auxiliary one what it gives beside it.
TEST(TechniquePanelTexts, AWornTechniquesCardTellsWhatItsSlotUses) {
    using namespace TechniqueProgressionService;
    GameState state = NewState();
    state.techniqueProgress = {{.skillId = "s", .level = 12, .breakthrough = 1}};
    const SkillConfig skill{.id = "s", .name = "龟息吐纳术", .element = "水", .target = "ally_lowest", .power = 120};
    // Points into the state's list, so nothing may be added to that list while the record is in
    // use.
    const TechniqueProgressState* record = &state.techniqueProgress[0];
    // If both descriptions were alike, the checks below could not tell which of them a slot had
    // used.
    ASSERT_NE(ActiveDescription(skill, record), PassiveDescription(&skill, record));
    EXPECT_EQ(TechniquePanelTexts::SlotCard(state, &skill, 0),
              "<b>本命绝技 · 龟息吐纳术 · 12级</b>\n" + RoleTags("s") + "\n" + ActiveDescription(skill, record));
    EXPECT_EQ(TechniquePanelTexts::SlotCard(state, &skill, 1),
              "<b>辅助功法 1 · 龟息吐纳术 · 12级</b>\n" + RoleTags("s") + "\n" + PassiveDescription(&skill, record));
}

// The overview's free texts: the progress with the story's dao seals, the spell side of the player, the stamina.
TEST(PlayerOverview, TheBlocksReadAsTheSheetLaysThemOut) {
    GameState state = Seasoned();
    state.cultivation = 12'000;
    state.stamina = 17;
    state.maxStamina = 30;
    // One kind_ flag gives 慈心 1 and two wise_ flags give 智识 2; tribulation_core adds to none of
    // the three.
    state.flags = {"kind_ferry", "wise_riddle", "wise_star", "tribulation_core"};
    const PlayerOverview overview = DescribePlayer(state, SmallConfigs());
    EXPECT_TRUE(
        Reads(overview.progress,
              "当前修为：1.2万 / 1000\n自动吐纳：每5秒 \\+\\d+ 修为\n悟性：7（功法威力 \\+\\d+，影响功法参悟）\n"
              "命途道印：慈心 1 · 勇决 0 · 智识 2"));
    EXPECT_TRUE(Reads(overview.mind,
                      "神魂：3 · 法术威力：\\d+\n法术会心：\\d+% · 法术命中：\\d+\n法术穿透：\\d+ · 法术抗性：\\d+\n"
                      "道心：6 · 真元恢复 -\\d+秒\n气运：11 · 基础会心：\\d+%"));
    EXPECT_EQ(overview.combat[0], "17 / 30");
    EXPECT_TRUE(Reads(overview.combat[1], "物理 \\d+% · 法术 \\d+%"));
}

TEST(PlayerOverview, OnTheBenchTheAttributesAloneCount) {
    GameState state = NewState();
    // Five empty places: nobody is fielded, the player included.
    state.formation.assign(5, "");
    state.meridian = 7;
    state.body = 13;
    state.bodyBranch = "血炼道";
    const PlayerOverview overview = DescribePlayer(state, SmallConfigs());
    EXPECT_EQ(overview.combat[2], "物理 2 · 法术 0");
    EXPECT_TRUE(overview.combat[3].ends_with("反击 4%"));
    // Both blocks must show one and the same spell power. The line end after it keeps a longer
    // figure with the same first digits from passing.
    EXPECT_NE(overview.mind.find("法术威力：" + overview.core[1] + "\n"), std::string::npos);
    EXPECT_TRUE(overview.foundation.starts_with("肉身：13 · 血炼道\n攻击提升："));
    // The meridian's branch was not set here, so 周天脉 is what a new player has.
    EXPECT_NE(overview.foundation.find("经脉：7重 · 周天脉\n速度："), std::string::npos);
}

}  // namespace
