#include <gmock/gmock.h>

#include "sect/world/sect_society_service.h"
#include "support/founded_sect.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using OverviewPage = FoundedSect;

constexpr std::string_view kPolicyCards = "SectPolicyPopup/Card/PolicyScroll/Content/PolicyCard";

std::string Policy(int card, std::string_view part) { return fmt::format("{}{}/{}", kPolicyCards, card, part); }

TEST_F(OverviewPage, APolicyShowsItsFiguresSignedAndOnceChosenTheChoiceIsGoneUntilTheNextTurn) {
    Play("tap ChoosePolicy \n wait 0.3");
    EXPECT_EQ(TextOf(Policy(0, "Effect")),
              "各司其职，不偏不倚。\n战斗攻击 +0%　防守 +0%\n产出取舍：灵资 +0%　灵材 +0%　灵粮 +0%");
    EXPECT_THAT(TextOf(Policy(1, "Effect")),
                HasSubstr("\n战斗攻击 +12%　防守 +0%\n产出取舍：灵资 -15%　灵材 -10%　灵粮 +0%"));
    EXPECT_EQ(TextOf(Policy(1, "Cost")), "每回合免费选择一次");
    EXPECT_TRUE(Shown(Policy(0, "Selected")));
    EXPECT_FALSE(Shown(Policy(1, "Selected")));

    Play("tap " + Policy(1, "Choose") + " \n wait 0.3");
    EXPECT_EQ(Game::State().sect.currentPolicyId, "expedition");
    EXPECT_FALSE(Shown("SectPolicyPopup"));
    EXPECT_FALSE(Shown("ChoosePolicy"));
    EXPECT_EQ(TextOf("PolicyCard/CurrentPolicy"), "当前令策：远征");
    EXPECT_EQ(TextOf("PolicyCard/PolicyState"), "本回合已选择，不可更改");
    // The cards behind it say the same.
    for (int card = 0; card < 4; ++card) EXPECT_FALSE(Pressable(Policy(card, "Choose"))) << card;
    EXPECT_TRUE(Part(Policy(1, "Selected")).IsActive());
    EXPECT_FALSE(Part(Policy(0, "Selected")).IsActive());

    Play("tap EndTurn \n tap EndTurn \n wait 0.3 \n tap TurnReportPopup/Card/Close");
    EXPECT_TRUE(Shown("ChoosePolicy"));
    EXPECT_EQ(TextOf("ChoosePolicy"), "选择令策");
}

TEST_F(OverviewPage, AShopItemIsSoldUntilItsSeasonsLimitAndForItsFullPrice) {
    const SectShopItem& item = SectSocietyService::ShopItems().front();
    ASSERT_EQ(item.unlockRegion, 0);
    const auto arrange = [&](int bought, int contribution) {
        Arrange([&](SectState& sect) {
            sect.contribution = contribution;
            sect.shopPurchases = {{.itemId = item.id, .season = sect.tournament.season, .bought = bought}};
        });
    };
    Play("tap ShopEntry \n wait 0.3");
    struct Case {
        int bought, contribution;
        bool sold;
    };
    for (const Case& wanted : {Case{item.limit - 1, item.cost, true}, Case{item.limit, item.cost * 10, false},
                               Case{0, item.cost - 1, false}}) {
        arrange(wanted.bought, wanted.contribution);
        EXPECT_EQ(TextOf("SectShopPopup/Card/ShopScroll/Content/Item0/Info"),
                  fmt::format("{}\n{}\n贡献 {} · 本届 {}/{}", item.name, item.description, item.cost, wanted.bought,
                              item.limit));
        EXPECT_EQ(Pressable("SectShopPopup/Card/ShopScroll/Content/Item0/Buy"), wanted.sold) << wanted.bought;
    }
    EXPECT_EQ(TextOf("SectShopPopup/Card/Contribution"),
              fmt::format("宗门贡献 {}　·　第{}届限购", item.cost - 1, Game::State().sect.tournament.season));
}

TEST_F(OverviewPage, TheLastReportIsToldOnTheNewestDayOnly) {
    Arrange([](SectState& sect) {
        sect.turnNumber = 3;
        sect.lastReport = "灵田丰收";
        sect.historyEntries = {{.turn = 1, .category = "经营", .sequence = 1, .text = "修缮山门"},
                               {.turn = 2, .category = "", .sequence = 2, .text = "弟子下山"}};
    });
    Play("tap HistoryDetail \n wait 0.3");
    constexpr std::string_view kText = "SectHistoryPopup/Card/HistoryScroll";
    EXPECT_THAT(TextOf(kText), HasSubstr("【上轮简报】</b>\n灵田丰收\n\n────────"));
    EXPECT_THAT(TextOf(kText), HasSubstr("【宗门】</b>\n弟子下山"));
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/DayLabel"), "宗门第 2 日 · 1 条动态");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryPager/HistoryPage"), "1 / 2");
    EXPECT_FALSE(Pressable("HistoryNewer"));
    EXPECT_TRUE(Pressable("HistoryOlder"));

    Play("tap HistoryOlder \n wait 0.3");
    EXPECT_THAT(TextOf(kText), Not(HasSubstr("上轮简报")));
    EXPECT_THAT(TextOf(kText), Not(HasSubstr("灵田丰收")));
    EXPECT_THAT(TextOf(kText), HasSubstr("【经营】</b>\n修缮山门"));
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/DayLabel"), "宗门第 1 日 · 1 条动态");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryPager/HistoryPage"), "2 / 2");
    EXPECT_TRUE(Pressable("HistoryNewer"));
    EXPECT_FALSE(Pressable("HistoryOlder"));
}

TEST_F(OverviewPage, TheThreeNewestDefencesCanBeWatchedAgain) {
    Arrange([](SectState& sect) {
        sect.turnNumber = 6;
        for (int turn = 1; turn <= 4; ++turn) {
            SectDefenseReport& report = sect.defenseReports.emplace_back();
            report = {.id = fmt::format("defense_{}", turn),
                      .nodeId = turn == 3 ? "node_nowhere" : "node_home",
                      .summary = fmt::format("第{}回合守住山门", turn),
                      .turn = turn,
                      .read = true,
                      .encounter = EncounterConfig{},
                      .result = AutoBattleResult{}};
            report.result->allies.resize(1);
            report.result->enemies.resize(1);
        }
    });
    const std::string home = SectConfigs::Load().Node("node_home")->name;
    Play("tap HistoryDetail \n wait 0.3");
    const std::vector<std::string> labels = {fmt::format("第4回合 · {} · 查看回放", home), "第3回合 · 驻地 · 查看回放",
                                             fmt::format("第2回合 · {} · 查看回放", home)};
    for (int i = 0; i < 3; ++i) {
        const std::string button = fmt::format("SectHistoryPopup/Card/DefenseReplay{}", i);
        EXPECT_TRUE(Shown(button)) << i;
        EXPECT_EQ(TextOf(button), labels[i]);
    }
    EXPECT_EQ(Part("SectHistoryPopup/Card").Find("DefenseReplay3"), nullptr);

    Arrange([](SectState& sect) { sect.defenseReports.resize(1); });
    EXPECT_TRUE(Shown("SectHistoryPopup/Card/DefenseReplay0"));
    EXPECT_FALSE(Shown("SectHistoryPopup/Card/DefenseReplay1"));
    EXPECT_FALSE(Shown("SectHistoryPopup/Card/DefenseReplay2"));
}

TEST_F(OverviewPage, EachPersonalRewardIsClaimedOnceAndTheEntrySaysWhenSomethingWaits) {
    const auto claimable = [&] {
        return std::tuple(Pressable("FoundationClaim"), Pressable("WeeklyClaim"), Pressable("ChapterClaim"));
    };
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "领取收益");
    Play("tap PersonalRewardEntry \n wait 0.3");
    EXPECT_EQ(claimable(), std::tuple(true, true, false));
    EXPECT_THAT(TextOf("SectPersonalRewardPopup/Card/Summary"), HasSubstr("（本周可领取）"));

    Play("tap FoundationClaim \n wait 0.3");
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "领取收益") << "the salary still waits";
    Play("tap WeeklyClaim \n wait 0.3");
    EXPECT_EQ(claimable(), std::tuple(false, false, false));
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "个人收益");
    EXPECT_THAT(TextOf("SectPersonalRewardPopup/Card/Summary"), HasSubstr("（本周已领取）"));
    EXPECT_THAT(TextOf("SectPersonalRewardPopup/Card/Summary"), testing::EndsWith("\n\n基业奖励：当前已领取"));
    const std::string week = Game::State().sect.lastWeeklySalaryKey;

    Play("tap SectPersonalRewardPopup/Card/Close \n away 86400");
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "个人收益");
    Play("away 604800");
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "领取收益");
    EXPECT_TRUE(Pressable("WeeklyClaim"));
    EXPECT_EQ(Game::State().sect.lastWeeklySalaryKey, week);
}

}  // namespace
