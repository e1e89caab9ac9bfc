/*
 * Checks the missions page and the training popup by arranging the sect's state, tapping through
 * the screens and reading the widgets back. The mission tests fix how offers and running missions
 * are worded, including the empty cases. The training tests keep one popup open and change its
 * disciple, the funds or the turn underneath it, expecting buttons and summary to follow. Each
 * step therefore starts from what the step before left, and a condition is usually undone before
 * the next one is tried.
 */
#include <gmock/gmock.h>

#include "sect/rules/sect_service.h"
#include "sect/rules/sect_training_service.h"
#include "support/founded_sect.h"

using testing::EndsWith;

namespace {

class MissionsPage : public FoundedSect {
protected:
    void SetUp() override {
        FoundedSect::SetUp();
        Play("tap 宗门底部导航/Tab3");
    }
};

TEST_F(MissionsPage, AnOfferShowsItsTermsAndPutsAThirdRewardOnALineOfItsOwn) {
    // The first mission pays funds, reputation and supplies, the second only the first two. That
    // is why 灵粮280 goes to a third line of its own while the other text ends after 声望16.
    Arrange([](SectState& sect) { sect.missionOffers = {"boar_in_fields", "escort_dowry"}; });
    EXPECT_EQ(TextOf("Dispatcher"), "先点“派遣”，再选择执行门人");
    EXPECT_EQ(TextOf("Mission0/Info"), "驱赶拱田山猪 · 讨伐\n1回合　建议 1400　风险 14\n奖励 灵资89　声望9\n灵粮280");
    EXPECT_EQ(TextOf("Mission1/Info"), "护送嫁妆 · 护送\n2回合　建议 1300　风险 10\n奖励 灵资430　声望16");
    EXPECT_EQ(TextOf("Mission0/Chance"), "选人后查看成功率");
    EXPECT_TRUE(Pressable("Mission1/Dispatch"));
    EXPECT_FALSE(Shown("Mission2"));
    EXPECT_FALSE(Shown("宗门页面/Page3/Empty"));

    Play("tap Mission0/Dispatch \n wait 0.3");
    EXPECT_EQ(TextOf("MemberSelector/Card/TitlePlaque"), "派遣 · 驱赶拱田山猪");
    Play("tap MemberSelector/Card/Close");

    // With the offers gone the same page must switch to its empty notice, and the line for the
    // dispatcher must stop asking for a choice.
    Arrange([](SectState& sect) { sect.missionOffers.clear(); });
    EXPECT_EQ(TextOf("Dispatcher"), "本轮事务已派完，进行中事务见下方。");
    EXPECT_FALSE(Shown("Mission0"));
    EXPECT_TRUE(Shown("宗门页面/Page3/Empty"));
    EXPECT_EQ(TextOf("宗门页面/Page3/Empty"), "本轮事务已派完\n结束回合后刷新可派遣事务。");
}

TEST_F(MissionsPage, MissionsUnderWayAreCountedAndTheFirstTwoNamed) {
    EXPECT_EQ(TextOf("ActiveMissions/Text"), "进行中：暂无");
    Arrange([](SectState& sect) {
        // All three carry the same name, which differs from those stored in the missions, so the
        // text shows which of the two sources is used.
        for (const char* id : {"disciple_0001", "disciple_0002", "disciple_0003"})
            sect.disciples.push_back({.id = id, .name = "弟子"});
        using SectMemberKind::kDisciple;
        // The second mission has no memberName and appears under its id, not under the roster's
        // 弟子. The first sets no remainingTurns and shows one turn. The third is counted in 3项 but
        // not listed.
        sect.activeMissions = {
            {.missionId = "boar_in_fields", .memberKind = kDisciple, .memberId = "disciple_0001", .memberName = "林青"},
            {.missionId = "escort_dowry", .memberKind = kDisciple, .memberId = "disciple_0002", .remainingTurns = 2},
            {.missionId = "night_patrol", .memberKind = kDisciple, .memberId = "disciple_0003", .memberName = "苏眠"}};
    });
    EXPECT_EQ(TextOf("ActiveMissions/Text"),
              "进行中 3项\n林青 · 驱赶拱田山猪 · 剩余1回合\ndisciple_0002 · 护送嫁妆 · 剩余2回合");
}

// Opens the training popup for one disciple with ample stores, so that no plan is refused for its
// price until a test empties them.
class TrainingPopup : public FoundedSect {
protected:
    void SetUp() override {
        FoundedSect::SetUp();
        Arrange([](SectState& sect) {
            SectDiscipleState& disciple = sect.disciples.emplace_back();
            disciple = {.id = "disciple_0090", .name = "林青"};
            SectService::RecalculateDisciple(disciple);
            sect.funds = sect.materials = sect.supplies = 100000;
        });
        Play(R"(tap 宗门底部导航/Tab2
                tap RosterCard0
                wait 0.3
                tap MemberDetailPopup/Card/Train
                wait 0.3)");
    }
    // The three plan buttons in order, returned together so one comparison covers them all and a
    // failure shows which one differs.
    static std::vector<bool> Plans() {
        std::vector<bool> pressable;
        for (int i = 0; i < 3; ++i) pressable.push_back(Pressable(fmt::format("SectTrainingPopup/Card/Plan{}", i)));
        return pressable;
    }
};

TEST_F(TrainingPopup, APlanWaitsForARestedDiscipleBelowTheCapOfItsQuality) {
    using Plan = std::vector<bool>;
    const Plan all{true, true, true}, none{false, false, false};
    EXPECT_EQ(Plans(), all);
    EXPECT_THAT(TextOf("SectTrainingPopup/Card/Summary"), EndsWith("\n集中修行更快；随职也可成长"));
    // The rows stand on both sides of each limit: fatigue 79 passes and 80 does not, level 19
    // passes and 20 does not. Every row sets both values, so none inherits the other limit from
    // the row before.
    struct Case {
        int fatigue, level;
        bool startable;
    };
    // A plain disciple grows to level 20.
    for (const Case& wanted : {Case{79, 1, true}, Case{80, 1, false}, Case{0, 19, true}, Case{0, 20, false}}) {
        Arrange([&](SectState& sect) {
            sect.disciples[0].fatigue = wanted.fatigue;
            sect.disciples[0].level = wanted.level;
        });
        EXPECT_EQ(Plans(), wanted.startable ? all : none) << wanted.fatigue << " " << wanted.level;
        EXPECT_THAT(TextOf("SectTrainingPopup/Card/Summary"),
                    testing::StartsWith(fmt::format("林青　Lv.{}/20　战力 ", wanted.level)));
    }
    // Replacing the whole disciple also drops the level 20 of the last row, which would block the
    // plans by itself and hide the effect of the injury.
    Arrange([](SectState& sect) { sect.disciples[0] = {.id = "disciple_0090", .name = "林青", .injuryTurns = 2}; });
    EXPECT_EQ(Plans(), none) << "an injured disciple";
    // Every plan costs funds.
    Arrange([](SectState& sect) {
        // Healthy again, so the empty funds are the only obstacle.
        sect.disciples[0] = {.id = "disciple_0090", .name = "林青"};
        sect.funds = 0;
    });
    EXPECT_EQ(Plans(), none);
    // An amount in store that falls short is coloured red; the next test shows the green used when
    // it suffices.
    EXPECT_THAT(TextOf("SectTrainingPopup/Card/Plan0"), testing::HasSubstr("\n灵资（<color=#C43B32>0</color>/"));
    Arrange([](SectState& sect) {
        // Funds are restored before the turn is closed, so only the closed turn can keep the plans
        // shut.
        sect.funds = 100000;
        sect.turnInProgress = false;
    });
    EXPECT_EQ(Plans(), none);
    EXPECT_THAT(TextOf("SectTrainingPopup/Card/Summary"), EndsWith("\n开启回合并完成战斗处置后可培养"));
}

TEST_F(TrainingPopup, APlanCardShowsItsTermsAndAsksForMaterialsOnlyWhenItNeedsThem) {
    EXPECT_THAT(
        TextOf("SectTrainingPopup/Card/Plan0"),
        testing::HasSubstr(">传功</color>　1回合\n一回合由宗门传功，经验稳定，适合快速补足当前境界。\n预计经验 "));
    // The pattern has to match the whole text, so ending it after the supplies proves that this
    // plan lists no materials. The costs are left open as any number, while the stores must read
    // 100000.
    EXPECT_THAT(TextOf("SectTrainingPopup/Card/Plan0"),
                testing::MatchesRegex(".*（开始时锁定）\n灵资（<color=#2F8F45>100000</color>/"
                                      "[0-9]+）　灵粮（<color=#2F8F45>100000</color>/[0-9]+）"));
    EXPECT_THAT(TextOf("SectTrainingPopup/Card/Plan2"),
                testing::MatchesRegex(
                    ".*　灵粮（<color=#2F8F45>100000</color>/[0-9]+）　灵材（<color=#2F8F45>100000</color>/[0-9]+）"));
}

TEST_F(TrainingPopup, TheSummarySaysWhatTheDiscipleIsDoingAndABreakthroughAsksForAPath) {
    // Takes the last line of the summary. With no line break, rfind returns npos, and adding one
    // wraps to 0, which gives the whole text.
    const auto status = [] {
        const std::string summary = TextOf("SectTrainingPopup/Card/Summary");
        return summary.substr(summary.rfind('\n') + 1);
    };
    Arrange([](SectState& sect) {
        sect.trainingPlans = {{.discipleId = "disciple_0090", .planId = "specialty", .remainingTurns = 2}};
    });
    EXPECT_EQ(status(), "专修中 · 剩余2回合");
    Arrange([](SectState& sect) {
        // The plan is removed before the disciple joins a formation, so the status can only come
        // from the new duty.
        sect.trainingPlans.clear();
        sect.formations[0].members[1] = {SectMemberKind::kDisciple, "disciple_0090"};
    });
    EXPECT_EQ(status(), "已上阵 · 集中修行需空闲");
    EXPECT_EQ(Plans(), std::vector<bool>(3, false));

    // At the tenth level the plans give way to two paths.
    EXPECT_FALSE(Shown("SectTrainingPopup/Card/PathHint"));
    EXPECT_FALSE(Shown("SectTrainingPopup/Card/Path0"));
    // Freed from the formation and raised to level 10 with no path chosen, which hides the plans
    // and brings up the hint and two paths.
    Arrange([](SectState& sect) {
        sect.formations[0].members[1] = {};
        sect.disciples[0].level = 10;
    });
    EXPECT_EQ(status(), "待选道途，无需卸任；经验暂存");
    EXPECT_TRUE(Shown("SectTrainingPopup/Card/PathHint"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(fmt::format("SectTrainingPopup/Card/Plan{}", i))) << i;
    // The expected texts come from the same service for the same disciple, so the test ties each
    // button to its offer without fixing the wording.
    const auto offers = SectTrainingService::PathOffers(Game::State().sect.disciples[0]);
    for (int i = 0; i < 2; ++i) {
        const std::string path = fmt::format("SectTrainingPopup/Card/Path{}", i);
        EXPECT_TRUE(Shown(path));
        EXPECT_TRUE(Pressable(path));
        EXPECT_EQ(TextOf(path),
                  SectTrainingService::PathName(offers[i]) + "\n" + SectTrainingService::PathDescription(offers[i]));
    }
    Arrange([](SectState& sect) { sect.turnInProgress = false; });
    EXPECT_FALSE(Pressable("SectTrainingPopup/Card/Path0"));
    EXPECT_FALSE(Pressable("SectTrainingPopup/Card/Path1"));

    // The disciple leaves the sect while the popup is open.
    Arrange([](SectState& sect) { sect.disciples.clear(); });
    // The popup stays open although its disciple no longer exists, and must fall back to a prompt.
    // This is an ASSERT because the text below means little if the popup has closed.
    ASSERT_TRUE(Shown("SectTrainingPopup"));
    EXPECT_EQ(TextOf("SectTrainingPopup/Card/Summary"), "请选择一名宗门弟子。");
}

}  // namespace
