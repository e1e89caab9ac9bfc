/*
 * Follows the end of a battle from the game state to the card the player reads. The Settlement
 * tests capture a state before and after, and compare the reward and tip texts made from the
 * difference. The ResultCard tests start later, from a finished battle result or from the figures
 * of a sweep or treasure hunt, and check title, columns, tips and the figures by position. The
 * last test goes from the reward text back to pictures, so the separators and names in that text
 * matter to more than the reader.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle_screen/battle_settlement_snapshot.h"
#include "battle_screen/loot_pictures.h"
#include "battle_screen/result_card.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "drive/driver.h"
#include "support/running_game.h"
#include "ui/kit/rewards.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

// Both states start out equal, so only what a test changes in one of them can appear in the texts.
class Settlement : public testing::Test {
protected:
    BattleSettlementPresentation Settle(std::string id, bool win) const {
        // Only the id is filled in, so the kind of battle has to be told from the id alone.
        const EncounterConfig encounter{.id = std::move(id)};
        return BattleSettlementSnapshot::Compare(BattleSettlementSnapshot::Capture(before),
                                                 BattleSettlementSnapshot::Capture(after), SmallConfigs(), &encounter,
                                                 win);
    }

    GameState before;
    GameState after;
};

TEST_F(Settlement, AWinListsGainsAndADefeatLosses) {
    EXPECT_EQ(Settle("enc_1", true).rewardText, "本场实际收获\n暂无直接资源奖励");

    // The stacks of one item are added up by name: 2 + 2 after, less 1 before, gives +3. A fellow
    // already owned shows its shards, while a new one is told as a bond and its 5 shards are not
    // listed. The lost herbs are left out of a win.
    after.spiritStones += 12345;
    after.herbs -= 12345;
    before.inventory = {{"木剑", 1}};
    after.inventory = {{"木剑", 2}, {"木剑", 2}};
    before.fellows = {{"旧友", true}};
    after.fellows = {{"旧友", true}, {"新交", true}};
    after.fellows[0].shards = after.fellows[1].shards = 5;
    after.completedEncounters.push_back("enc_1");

    EXPECT_EQ(Settle("enc_1", true).rewardText,
              "本场实际收获\n灵石 +1.23万　木剑 +3　旧友命魂 +5\n结缘「新交」　首次通关");
    // This id contains secret_1 but is not treated as a secret realm. A defeat lists only what
    // went down, with the number written out and not shortened to 万.
    EXPECT_EQ(Settle("tower_endless_secret_1", false).rewardText, "本场损失\n灵草 -12345");
}

TEST_F(Settlement, ASecretRealmSpeaksOfItsTemporaryBag) {
    // The win text is about the temporary bag, 130 - 100 = 30 stones, and leaves out the ore that
    // reached the real stock. The defeat text does the reverse. The multiplier 5 appears in the
    // tip as 五倍, while the losses there are stated for a single entry.
    before.secretRealmRun.rewardMultiplier = 5;
    before.secretRealmRun.temporaryStones = 100;
    before.secretRealmRun.temporarySand = 1;
    after.secretRealmRun.temporaryStones = 130;
    after.secretRealmRun.temporarySand = 4;
    after.ore += 2;

    EXPECT_EQ(Settle("secret_1_boss", true).rewardText, "秘境临时战利品\n临时灵石 +30");
    EXPECT_EQ(Settle("secret_1", false).rewardText, "秘境护持残留\n玄铁 +2");
    EXPECT_EQ(Settle("secret_1", false).tipText,
              "本次折损（按单次基准）：灵石 -25　太初灵砂 -1\n残留物资已按五倍入口最终入账。");
}

TEST_F(Settlement, TheTribulationTellsTheChangeOfRealm) {
    before.cultivation = 20000;
    after.cultivation = 0;
    after.realmIndex = 1;
    after.defense += 8;
    EXPECT_THAT(Settle("tribulation_core", true).rewardText, EndsWith("　防御 +8"));
    EXPECT_EQ(Settle("tribulation_core", true).tipText, "破境消耗修为 2万，境界与基础属性已更新。");
    // The states still differ here, yet the text for a failed tribulation is fixed and does not
    // look at the difference.
    EXPECT_EQ(Settle("tribulation_core", false).rewardText, "渡劫结果\n修为与已有资源均未扣除");
}

TEST(ResultCard, SetsRewardsInColumnsWhateverTheirColour) {
    EXPECT_EQ(FormatRewardText("收获\n甲　乙"), "收获\n甲　乙");
    // Colour tags have no width. The row starters are 9, 7 and 7 wide, so the column is 12, and 木剑
    // +1 gets (12 - 7) / 2 = 2 ideographic spaces, rounded down. Items flow on across the old line
    // breaks, two to a row.
    EXPECT_EQ(FormatRewardText("收获\n灵石 +100　修为 +1　<color=#112233>木剑</color> +1\n玄铁 +2　灵草 +3"),
              "收获\n灵石 +100　修为 +1\n<color=#112233>木剑</color> +1　　玄铁 +2\n灵草 +3");
    // Kinds are counted across both separators: three items on the first line and one on the
    // second.
    EXPECT_EQ(ResultCard::OfSweep("", "", "甲　乙　丙\n丁", "", 1, 5).stats[2].value, "4");
    // The column is three wider than the widest item that starts a row: 9 + 3 = 12, so an item 8 wide takes two
    // ideographic spaces and one 9 wide takes one.
    EXPECT_EQ(FormatRewardText("收获\n灵石 +100　玄铁 +2\n灵草 +30　修为 +1"),
              "收获\n灵石 +100　玄铁 +2\n灵草 +30　　修为 +1");
}

TEST(ResultCard, ShortRewardsStayAsTheyAre) {
    EXPECT_EQ(FormatRewardText("收获\n甲　乙　丙"), "收获\n甲　乙　丙");
    EXPECT_EQ(FormatRewardText(" \n"), "暂无额外收获");
}

TEST(ResultCard, TheSummariesWithoutABattleFillTheirOwnFigures) {
    const ResultCard sweep = ResultCard::OfSweep("", "灵狐 × 2", "", "", 2, 4);
    EXPECT_EQ(sweep.title, "奖励结算");
    EXPECT_EQ(sweep.rewardText, "本次获得\n暂无额外收获");
    EXPECT_EQ(sweep.confirmLabel, "确定并继续");
    EXPECT_EQ(sweep.tip, "奖励已经实时收入纳戒与角色资源。");
    const ResultCard treasure = ResultCard::OfTreasure("樵夫的炭画", "灵石 +5", "", -1, 1, 3, true);
    EXPECT_EQ(treasure.title, "探宝结算");
    EXPECT_EQ(treasure.tip, "奖励已经全部入账。");
    EXPECT_EQ(treasure.confirmLabel, "确定");
    // Negative counts show as 0, and as +0 for the map pieces.
    const ResultCard empty = ResultCard::OfTreasure("", "", "", 0, -2, -5, false);
    // The pairs hold references, so the three cards must stay alive as long as this array. The
    // last entry lists only four figures, and the loop below checks just as many as are listed.
    const std::pair<const ResultCard&, std::vector<std::pair<std::string_view, std::string_view>>> cards[] = {
        {sweep,
         {{"扫荡次数", "2"},
          {"真元消耗", "4"},
          {"奖励种类", "0"},
          {"发放状态", "已入账"},
          {"关卡状态", "已通关"},
          {"结算方式", "即时结算"},
          {"后续操作", "继续游历"},
          {"存放位置", "纳戒/角色"}}},
        {treasure,
         {{"宝匣", "0"},
          {"凶兽战利品", "1"},
          {"残图碎片", "+3"},
          {"核心宝藏", "已取得"},
          {"奖励状态", "已入账"},
          {"结算方式", "安全撤离"},
          {"后续操作", "返回游历"},
          {"存放位置", "纳戒/角色"}}},
        {empty, {{"宝匣", "0"}, {"凶兽战利品", "0"}, {"残图碎片", "+0"}, {"核心宝藏", "未取得"}}},
    };
    for (const auto& [card, stats] : cards) {
        for (size_t i = 0; i < stats.size(); ++i) {
            EXPECT_EQ(card.stats[i].label, stats[i].first);
            EXPECT_EQ(card.stats[i].value, stats[i].second);
        }
    }
}

TEST(ResultCard, BreaksLongSubtitles) {
    EXPECT_EQ(FormatSubtitle(" 灵狐 ", ""), "灵狐 · 普通");
    // A dot inside the name is spaced out too. With two dots the role moves to its own line,
    // although the whole would be only 12 characters long.
    EXPECT_EQ(FormatSubtitle("青竹·灵狐", "首领"), "青竹 · 灵狐\n首领");
    EXPECT_EQ(FormatSubtitle("", "一二三四五六七八九十一二三四五六七八九十"),
              "一二三四五六七八九十\n一二三四五六七八九十");
    // 4 + 3 + 10 = 17 characters are too many for one line. The dot lies before the middle, so the
    // break takes its place.
    EXPECT_EQ(FormatSubtitle("一二三四", "一二三四五六七八九十"), "一二三四\n一二三四五六七八九十");
    // Sixteen characters fit on one line. Seventeen break in the middle, as no dot comes before it.
    EXPECT_EQ(FormatSubtitle("一二三四五六七八九十一", "首领"), "一二三四五六七八九十一 · 首领");
    EXPECT_EQ(FormatSubtitle("一二三四五六七八九十一二", "首领"), "一二三四五六七八\n九十一二 · 首领");
}

TEST(ResultCard, ADefeatSaysHowMuchOfTheEnemyIsLeft) {
    // Health below zero counts as zero: (100 + 0) / (200 + 100) is 33.3%, rounded up to 34%.
    // Counting the -9 would give 31%. The reason gets a full stop of its own before the next
    // sentence.
    const AutoBattleResult result{.roundLimitReached = true,
                                  .outcomeReason = "判负",
                                  .finalEnemies = {{.maxHp = 200, .hp = 100}, {.maxHp = 100, .hp = -9}}};
    EXPECT_THAT(ResultCard::OfBattle({}, result, {"", "结算"}, false).tip,
                StartsWith("结算\n判负。\n敌方仍剩约 34% 生命。建议"));
}

// The settlement's own tip already says that the rewards were paid; the card's tip does not say it again.
TEST(ResultCard, AWinSaysOnceThatTheRewardsWerePaid) {
    const AutoBattleResult won{.win = true};
    EXPECT_EQ(ResultCard::OfBattle({}, won, {"", "以上奖励已经全部入账。"}, false).tip,
              "以上奖励已经全部入账。\n道心未乱，阵势运转顺畅。");
    EXPECT_EQ(ResultCard::OfBattle({}, won, {}, false).tip, "道心未乱，阵势运转顺畅。本场奖励已经实时入账。");
}

TEST(ResultCard, TheTitleTheRoundsAndTheButtonFollowTheOutcome) {
    // A replay sets its own title and button whether won or lost, and the round limit adds a note
    // to the number of rounds.
    const struct {
        AutoBattleResult result;
        bool replay;
        std::string_view title, rounds, confirm;
    } cases[] = {
        {{.win = true, .rounds = 3}, false, "战斗胜利", "3", "确认并继续"},
        {{.roundLimitReached = true, .rounds = 30}, false, "战斗失败", "30（回合判定）", "返回整备"},
        {{.win = true, .rounds = 4}, true, "回放 · 守城胜利", "4", "关闭回放"},
        {{.rounds = 5}, true, "回放 · 守城失利", "5", "关闭回放"},
    };
    for (const auto& [result, replay, title, rounds, confirm] : cases) {
        const ResultCard card = ResultCard::OfBattle({}, result, {}, replay);
        EXPECT_EQ(card.title, title);
        EXPECT_EQ(card.stats[0].label, "战斗回合");
        EXPECT_EQ(card.stats[0].value, rounds);
        EXPECT_EQ(card.confirmLabel, confirm);
    }
}

TEST(ResultCard, TheEightFiguresOfABattleComeInTheirOrder) {
    // Alive means health above zero, so the enemies at 0 and -4 both count as fallen and 1/3
    // remains.
    const AutoBattleResult result{.win = true,
                                  .rounds = 7,
                                  .finalAllies = {{.hp = 10}, {.hp = 0}},
                                  .finalEnemies = {{.hp = 0}, {.hp = -4}, {.hp = 5}},
                                  .allyDamage = 12345,
                                  .enemyDamage = 800,
                                  .criticalCount = 3,
                                  .dodgeCount = 2};
    const std::pair<std::string_view, std::string_view> stats[] = {
        {"战斗回合", "7"}, {"己方存活", "1/2"}, {"造成伤害", "1.23万"}, {"承受伤害", "800"},
        {"治疗总量", "0"}, {"会心次数", "3"},   {"闪避次数", "2"},      {"敌方存活", "1/3"},
    };
    const ResultCard card = ResultCard::OfBattle({}, result, {}, false);
    for (size_t i = 0; i < std::size(stats); ++i) {
        EXPECT_EQ(card.stats[i].label, stats[i].first) << i;
        EXPECT_EQ(card.stats[i].value, stats[i].second) << stats[i].first;
    }
}

TEST(ResultCard, ADefeatAdvisesAsItsModeAllows) {
    const AutoBattleResult lost{.finalEnemies = {{.maxHp = 100, .hp = 50}}};
    // Without an outcome reason or a settlement tip, the text opens with the enemy's remaining
    // health. The advice after it is picked by the kind of id.
    const std::pair<std::string, std::string_view> cases[] = {
        {"enc_01_fox", "敌方仍剩约 50% 生命。建议调整前后排、属性克制与契灵绝技，或提升等级、星级和装备后再战。"},
        {"tribulation_core", "敌方仍剩约 50% 生命。渡劫失败不会扣除修为，可调整契灵、装备与功法后再次尝试。"},
        {"secret_2", "敌方仍剩约 50% 生命。秘境只会按当前境界结算临时行囊损失，已有纳戒与养成不受影响。"},
    };
    for (const auto& [id, tip] : cases) EXPECT_EQ(ResultCard::OfBattle({.id = id}, lost, {}, false).tip, tip);
}

TEST(ResultCard, ABossIsToldAsSuchByItsMarkOrItsName) {
    const AutoBattleResult won{.win = true};
    // Either the mark or boss in the id is enough. The secret realm is decided first:
    // secret_3_boss has both and still gets the realm's line.
    const std::pair<EncounterConfig, std::string_view> cases[] = {
        {{.id = "enc_05_wolf", .isBoss = 1}, "首领已伏诛，此域的重要因果已经推进。"},
        {{.id = "enc_10_boss"}, "首领已伏诛，此域的重要因果已经推进。"},
        {{.id = "enc_05_wolf"}, "道心未乱，阵势运转顺畅。本场奖励已经实时入账。"},
        {{.id = "secret_3_boss", .isBoss = 1}, "继续深入会获得更好的战利品，也会提高战败损失。"},
    };
    for (const auto& [encounter, tip] : cases) EXPECT_EQ(ResultCard::OfBattle(encounter, won, {}, false).tip, tip);
}

TEST(LootPictures, ShowWhatARewardRowShowsAndPassOverUnknownWords) {
    const Driver game;
    GameConfigs configs;
    configs.Items.push_back({});
    configs.Items.back().id = "wooden_sword";
    configs.Items.back().name = "木剑";
    configs.Items.back().tier = 3;

    // Five rewards give four pictures, as the unknown 无名之物 is skipped without leaving a gap; the
    // title line gives none. 临时契缘符 uses the ordinary token icon. The sword is found by its name in
    // the item table, and its tier 3 becomes rank 2.
    const auto pictures =
        LootPictures(configs, "本场实际收获\n灵石 +1.23万　临时契缘符 +2　无名之物 +1\n木剑 +1　宗门资金 +5");
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].sprite, kit::RewardIcon("stone"));
    EXPECT_EQ(pictures[0].amount, "+1.23万");
    EXPECT_EQ(pictures[1].sprite, kit::RewardIcon("token"));
    EXPECT_EQ(pictures[1].rank, 4);
    EXPECT_EQ(pictures[2].rank, 2);
    EXPECT_NE(pictures[3].sprite, nullptr);
    EXPECT_NE(pictures[3].sprite, pictures[0].sprite);
}

}  // namespace
