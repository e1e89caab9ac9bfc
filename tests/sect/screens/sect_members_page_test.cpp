/*
 * Drives the sect's member screens by scripted taps and compares the widgets' texts, visibility
 * and pressability with the game state. A test usually writes SectState through Arrange, opens a
 * page or popup with Play, then reads the widgets by path; several change the state again while a
 * popup is open and expect it to follow. Game::State() is shared by test and screen, so a step
 * sees what earlier steps in the same test left behind. The second fixture builds on the first and
 * adds one disciple and a known turn for the popup about a disciple's wish to leave.
 */
#include <gmock/gmock.h>

#include <set>

#include "sect/rules/sect_service.h"
#include "support/founded_sect.h"

using testing::HasSubstr;

namespace {

// Starts on the tab that holds both the recruit seats and the roster, so paths such as Candidate0
// and RosterCard0 can be read at once. Tests that need another page tap the bottom navigation
// themselves.
class MembersPage : public FoundedSect {
protected:
    void SetUp() override {
        FoundedSect::SetUp();
        Play("tap 宗门底部导航/Tab2");
    }

    /// Plain disciples named 弟子1, 弟子2 … after the ones there are.
    static void Enrol(SectState& sect, int count) {
        // The name uses the roster size after emplace_back, so the first on an empty roster is
        // 弟子1. The id uses the sect's running serial instead, which clearing the roster does not
        // reset, so ids keep rising while names start over. A count of zero or less adds nobody.
        for (int i = 0; i < count; ++i) {
            SectDiscipleState& disciple = sect.disciples.emplace_back();
            disciple.id = fmt::format("disciple_{:04}", sect.nextDiscipleSerial++);
            disciple.name = fmt::format("弟子{}", sect.disciples.size());
            SectService::RecalculateDisciple(disciple);
        }
    }
    // Reads the live state, not a SectState handed to an Arrange lambda, so whatever the cap
    // depends on must be in place before this is called.
    static int Cap() { return SectService::DiscipleCap(Game::State().sect, SectConfigs::Load()); }
};

TEST_F(MembersPage, TheRecruitButtonNamesWhatStandsInTheWayAndIsPressedOnlyWhenNothingDoes) {
    // A plain candidate costs 400 funds and 100 supplies and wants the gate built.
    struct Case {
        bool turn;
        // Each number is a distance from the limit: belowCap 1 leaves one free place, 0 fills the
        // roster, and fundsShort 1 leaves 399 of the 400 needed. The gate field is the building's
        // level.
        int belowCap, fundsShort, suppliesShort, gate;
        const char* label;
    };
    // Rows with two obstacles fix which one is named. A full roster is named before a closed turn,
    // and an unbuilt gate before missing funds and supplies. The order of the rows matters too, as
    // the last one sets the stage for the recruiting after the loop.
    const Case cases[] = {
        {true, 1, 0, 0, 1, "招募"},       {true, 1, 1, 0, 1, "资源不足"},   {true, 1, 0, 1, 1, "资源不足"},
        {true, 1, 0, 0, 0, "山门未达标"}, {true, 0, 0, 0, 1, "名额已满"},   {false, 0, 0, 0, 1, "名额已满"},
        {false, 1, 0, 0, 1, "未开回合"},  {true, 1, 1, 1, 0, "山门未达标"},
    };
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.label);
        Arrange([&](SectState& sect) {
            // Clearing removes the disciples enrolled by the row before; otherwise the next Enrol
            // would add to them and overshoot the wanted count.
            sect.disciples.clear();
            sect.Building("gate")->level = sect.Building("gate")->targetLevel = wanted.gate;
            // One candidate exactly, so seat 1 is vacant and its placeholder texts can be checked
            // below.
            sect.recruitCandidates.resize(1);
            // The price follows the quality: this one costs 400 and 100, while a 良才 candidate in a
            // later test costs 800 and 180.
            sect.recruitCandidates[0].quality = "凡品";
            sect.turnInProgress = wanted.turn;
            sect.funds = 400 - wanted.fundsShort;
            sect.supplies = 100 - wanted.suppliesShort;
        });
        // Kept apart from the step above because Cap() looks at Game::State(), which should
        // already hold this row's gate level and emptied roster when the head count is worked out.
        Arrange([&](SectState& sect) { Enrol(sect, Cap() - wanted.belowCap); });
        EXPECT_EQ(TextOf("Candidate0/Recruit"), wanted.label);
        // The label is a plain char pointer, so it is wrapped in a string_view to compare the
        // characters and not the addresses.
        EXPECT_EQ(Pressable("Candidate0/Recruit"), std::string_view(wanted.label) == "招募");
        EXPECT_EQ(TextOf("Candidate0/Cost"), "灵资 400\n灵粮 100");
        EXPECT_EQ(TextOf("Recruitment/Summary"),
                  fmt::format("山门名册　弟子{}/{}　刷新消耗灵资100", Cap() - wanted.belowCap, Cap()));
        EXPECT_EQ(TextOf("Candidate1/Info"), "该席位暂无求道者");
        EXPECT_EQ(TextOf("Candidate1/Recruit"), "等待刷新");
        EXPECT_TRUE(Shown("Candidate0/CandidateDetail"));
        EXPECT_FALSE(Shown("Candidate1/CandidateDetail"));
        EXPECT_FALSE(Pressable("Candidate1/Recruit"));
    }
    // The last free place, paid to the last spirit stone.
    Arrange([](SectState& sect) {
        // The last row left the turn open, one place free and one candidate waiting. Only the
        // gate, the funds and the supplies have to be put right here.
        sect.Building("gate")->level = sect.Building("gate")->targetLevel = 1;
        sect.funds = 400;
        sect.supplies = 100;
    });
    ASSERT_TRUE(Pressable("Candidate0/Recruit"));
    // A copy taken before the press, so the comparison at the end does not depend on what
    // recruiting does to the candidate list.
    const std::string name = Game::State().sect.recruitCandidates[0].name;
    Play("tap Candidate0/Recruit \n wait 0.3");
    // One place was free, so a single recruit must bring the roster exactly to the cap. ssize
    // gives a signed size to match the int that Cap() returns.
    EXPECT_EQ(std::ssize(Game::State().sect.disciples), Cap());
    EXPECT_EQ(Game::State().sect.supplies, 0) << "the funds may come back as the first recruit's milestone";
    EXPECT_EQ(Game::State().sect.disciples.back().name, name);
}

TEST_F(MembersPage, TheRosterCountsItsPagesFromOneAndAnEmptyOneIsOnePage) {
    EXPECT_EQ(TextOf("MemberRoster/Pager/Page"), "门人 0名　1/1");
    EXPECT_FALSE(Pressable("MemberRoster/Pager/Previous"));
    EXPECT_FALSE(Pressable("MemberRoster/Pager/Next"));
    EXPECT_FALSE(Shown("RosterCard0"));
    EXPECT_TRUE(Shown("MemberRoster/Empty"));
    EXPECT_EQ(TextOf("MemberRoster/Empty/Message"), "暂无门人");

    // Nine is one more than a page holds: eight cards fill page one and the ninth stands alone on
    // page two, which is why RosterCard0 is shown there and RosterCard1 is not.
    Arrange([](SectState& sect) { Enrol(sect, 9); });
    EXPECT_FALSE(Shown("MemberRoster/Empty"));
    EXPECT_EQ(TextOf("MemberRoster/Pager/Page"), "门人 9名　1/2");
    EXPECT_FALSE(Pressable("MemberRoster/Pager/Previous"));
    EXPECT_TRUE(Pressable("MemberRoster/Pager/Next"));
    Play("tap MemberRoster/Pager/Next");
    EXPECT_EQ(TextOf("MemberRoster/Pager/Page"), "门人 9名　2/2");
    EXPECT_TRUE(Shown("RosterCard0"));
    EXPECT_FALSE(Shown("RosterCard1"));
    EXPECT_TRUE(Pressable("MemberRoster/Pager/Previous"));
    EXPECT_FALSE(Pressable("MemberRoster/Pager/Next"));
    // Another category starts at its first page.
    Play("tap MemberRoster/MemberCategory2");
    // The pager stood at 2/2 before this tap. Category 2 holds the disciples, so the count stays
    // nine and only the page goes back; category 1 holds the fellows, of whom there are none.
    EXPECT_EQ(TextOf("MemberRoster/Pager/Page"), "门人 9名　1/2");
    Play("tap MemberRoster/MemberCategory1");
    EXPECT_EQ(TextOf("MemberRoster/Pager/Page"), "门人 0名　1/1");
}

TEST_F(MembersPage, AMemberIsHurtForSomeTurnsOrNotAtAll) {
    Arrange([](SectState& sect) { Enrol(sect, 1); });
    Play("tap RosterCard0 \n wait 0.3");
    constexpr std::string_view kStatus = "MemberDetailPopup/Card/StatusCard";
    EXPECT_THAT(TextOf(kStatus), HasSubstr("\n事务疲劳 0　战斗疲劳 0\n伤势 无　状态 正常"));
    // Written while the popup is open, so the card has to pick up the new values without being
    // reopened. Only injuryTurns is set and not the injured flag, and the state still reads 正常.
    Arrange([](SectState& sect) {
        sect.disciples[0].injuryTurns = 2;
        sect.disciples[0].fatigue = 30;
    });
    EXPECT_THAT(TextOf(kStatus), HasSubstr("\n事务疲劳 30　战斗疲劳 0\n伤势 2回合　状态 正常"));
}

TEST_F(MembersPage, TheDetailEstimatesTheCombatAttributesFromThePower) {
    Arrange([](SectState& sect) { Enrol(sect, 1); });
    Play("tap RosterCard0 \n wait 0.3");
    // Asks the service for the member's power instead of repeating its formula, so this test fixes
    // only how the four attributes are derived from it.
    const auto member = SectService::Member(Game::State(), Game::Configs(), SectConfigs::Load(),
                                            SectMemberKind::kDisciple, Game::State().sect.disciples[0].id);
    ASSERT_TRUE(member);
    const int64_t power = member->power;
    ASSERT_GE(power, 1500) << "a new disciple's least power, where a third, a fourth and a fifth all differ";
    // All divisions drop the remainder. A power of 1500 gives 12000 health, 500 attack, 300
    // defence and 42 speed.
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/CombatCard"),
              fmt::format("<color=#D69B16>战力　{}</color>\n战斗属性\n气血 {}　攻击 {}\n防御 {}　速度 {}", power,
                          power * 8, power / 3, power / 5, power / 35));
}

TEST_F(MembersPage, ACardShowsTheLevelAndTheStarsOfEachKindOfMember) {
    // Game::Change is used because the fellows belong to GameState, while Arrange hands over only
    // the sect.
    Game::Change([](GameState& state) {
        // Zero stars must still be shown as ★1; the other fellow's three stars are shown as they
        // are.
        state.fellows.emplace_back(Game::Configs().Fellows[0].id, true).stars = 0;
        state.fellows.emplace_back(Game::Configs().Fellows[1].id, true).stars = 3;
        for (const char* quality : {"凡品", "良才", "英杰", "天骄"}) {
            SectDiscipleState& disciple = state.sect.disciples.emplace_back();
            // The assignment replaces the whole disciple, so the power is recalculated only after
            // it. Level 0 is chosen to show that a card never goes below LV.1.
            disciple = {.id = fmt::format("disciple_{}", state.sect.disciples.size()),
                        .name = quality,
                        .quality = quality,
                        .level = 0};
            SectService::RecalculateDisciple(disciple);
        }
        // The last one added is the 天骄, and raising only this level tells a level read from the
        // disciple from the LV.1 of the others.
        state.sect.disciples.back().level = 7;
    });
    Play("wait 0.1");
    // Pairs the level text with the stars text of one card. The two fellows are compared as sets
    // because their mutual order is not fixed here; two equal cards would shrink to one element
    // and fail.
    const auto card = [](int i) {
        const auto part = [i](std::string_view name) { return TextOf(fmt::format("RosterCard{}/{}", i, name)); };
        return std::pair(part("Meta"), part("Status"));
    };
    using Card = std::pair<std::string, std::string>;
    // Fellows first, then the disciples by their power, which grows with their quality.
    EXPECT_EQ(std::set({card(0), card(1)}), std::set({Card("LV.1", "★1"), Card("LV.1", "★3")}));
    EXPECT_EQ(TextOf("RosterCard2/Name"), "天骄");
    // A disciple's stars stand for quality, from ★1 for 凡品 to ★4 for 天骄, unlike a fellow's, which
    // are stored.
    EXPECT_EQ(card(2), Card("LV.7", "★4"));
    EXPECT_EQ(card(3), Card("LV.1", "★3"));
    EXPECT_EQ(card(4), Card("LV.1", "★2"));
    EXPECT_EQ(card(5), Card("LV.1", "★1"));
    EXPECT_TRUE(Part("MemberRoster/MemberCategory0/Selected").IsActive());
    EXPECT_FALSE(Part("MemberRoster/MemberCategory2/Selected").IsActive());

    // Dispatching shows the chances instead of the stars.
    Play("tap 宗门底部导航/Tab3 \n tap Mission0/Dispatch \n wait 0.3");
    // The pattern must match the whole text, so no level may remain beside the chance. The number
    // itself is left open.
    EXPECT_THAT(TextOf("MemberSelector/Card/Card0/Meta"), testing::MatchesRegex("成功率[0-9]+%"));
    EXPECT_EQ(TextOf("MemberSelector/Card/Card0/Status"), "");
    Play("tap MemberSelector/Card/Category2");
    EXPECT_TRUE(Part("MemberSelector/Card/Category2/Selected").IsActive());
    EXPECT_FALSE(Part("MemberSelector/Card/Category0/Selected").IsActive());
}

TEST_F(MembersPage, TheDetailTellsADisciplesOfficesAndPathAndAFellowsOwnGrowth) {
    Game::Change([](GameState& state) {
        state.fellows.emplace_back(Game::Configs().Fellows[0].id, true);
        // Level 10 with no path mark is what turns the Train button into a choice of path. The
        // mark added further down turns it back, though the level stays the same.
        state.sect.disciples.push_back({.id = "disciple_0090", .name = "林青", .level = 10});
        state.sect.assignments.push_back({"hall", SectMemberKind::kDisciple, "disciple_0090", 0});
    });
    Play("tap MemberRoster/MemberCategory2 \n tap RosterCard0 \n wait 0.3");
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/PositionCard"), "<color=#D69B16>任职</color>　宗门大殿");
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/Train"), "选择道途") << "a tenth level waits for a path";
    EXPECT_TRUE(Shown("MemberDetailPopup/Card/Train"));
    Arrange([](SectState& sect) {
        sect.assignments.clear();
        sect.disciples[0].pathMarks = {"guardian"};
    });
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/PositionCard"), "<color=#D69B16>所在</color>　山门待命");
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/Train"), "修行成长");
    // Aptitude and potential are not set in this test, so the line also depends on the values a
    // disciple starts with. The text is cut after the slash to leave the experience needed for the
    // next level open.
    EXPECT_THAT(TextOf("MemberDetailPopup/Card/StatusCard"), testing::StartsWith("资质 60　潜力 1　经验 0/"));
    EXPECT_THAT(TextOf("MemberDetailPopup/Card/StatusCard"), HasSubstr("\n专长 0　道途 守山\n"));

    // The popup is closed first so the category and the card on the page below can be tapped.
    // Category 1 then puts the fellow on RosterCard0.
    Play("tap MemberDetailPopup/Card/Close \n tap MemberRoster/MemberCategory1 \n tap RosterCard0 \n wait 0.3");
    EXPECT_THAT(TextOf("MemberDetailPopup/Card/StatusCard"), testing::StartsWith("养成　沿用个人灵契\n事务疲劳 0"));
    EXPECT_FALSE(Shown("MemberDetailPopup/Card/Train"));
    EXPECT_FALSE(Shown("MemberDetailPopup/Card/DiscipleLife"));
}

// A candidate uses the same popup as a member, but its cards carry other texts: growth limits
// instead of combat attributes, loyalty and ailments instead of fatigue, and the price instead of
// a post.
TEST_F(MembersPage, ACandidatesDetailTellsHisGrowthHisLoyaltyAndHisPrice) {
    Arrange([](SectState& sect) {
        sect.recruitCandidates.resize(1);
        SectDiscipleState& candidate = sect.recruitCandidates[0];
        candidate = {.id = "candidate_a",
                     .name = "闻人若谷",
                     .quality = "良才",
                     .spiritRoot = "土",
                     .statusEffects = {"中毒", "心魔"},
                     .aptitude = 72,
                     .potential = 3,
                     .loyalty = 64};
        SectService::RecalculateDisciple(candidate);
    });
    Play("tap Candidate0/CandidateDetail \n wait 0.3");
    // Read from the state after the recalculation, so the test does not fix the power that these
    // attributes lead to.
    const int power = Game::State().sect.recruitCandidates[0].power;
    // The level limit of 30 belongs to 良才; a plain disciple stops at 20, as the training popup's
    // tests show.
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/CombatCard"),
              fmt::format("<color=#D69B16>战力　{}</color>\n资质　72\n潜力　3\n培养等级上限　30", power));
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/StatusCard"),
              "忠诚　64\n状态　中毒、心魔\n新弟子战力最低1500，成长取决于资质、潜力与品质。");
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/PositionCard"), "灵资 800 / 灵粮 180　招募良才弟子需要山门达到1级。");
    EXPECT_THAT(TextOf("MemberDetailPopup/Card/IdentityCard"),
                HasSubstr(">闻人若谷</color>\n良才 · 土灵根 · Lv.1\n特长　勤勉"));
    EXPECT_FALSE(Shown("MemberDetailPopup/Card/Train"));
}

TEST_F(MembersPage, TheSelectorCountsItsPagesOfEight) {
    Arrange([](SectState& sect) { Enrol(sect, 9); });
    // Goes through a building's staff seat, where the leader is not offered. Only the nine
    // disciples count, which leaves a single card on the second page.
    Play("tap 宗门底部导航/Tab1 \n tap Building0/Detail \n wait 0.3 \n tap StaffSlot1 \n wait 0.3");
    EXPECT_EQ(TextOf("MemberSelector/Card/Pager/Page"), "1/2");
    EXPECT_FALSE(Pressable("MemberSelector/Card/Pager/Previous"));
    Play("tap MemberSelector/Card/Pager/Next");
    EXPECT_EQ(TextOf("MemberSelector/Card/Pager/Page"), "2/2");
    EXPECT_TRUE(Shown("MemberSelector/Card/Card0"));
    EXPECT_FALSE(Shown("MemberSelector/Card/Card1"));
    EXPECT_FALSE(Pressable("MemberSelector/Card/Pager/Next"));
    Play("tap MemberSelector/Card/Category1");
    EXPECT_EQ(TextOf("MemberSelector/Card/Pager/Page"), "1/1") << "another category starts at its first page";
}

TEST_F(MembersPage, AGarrisonsSelectorSaysHowToChooseOrThatNobodyIsFree) {
    Arrange([](SectState& sect) { Enrol(sect, 1); });
    Play(R"(tap 宗门底部导航/Tab4
            tap Node_node_home
            wait 0.3
            tap GarrisonEntry
            wait 0.3
            tap ExpeditionPopup/Card/Slot0
            wait 0.3)");
    EXPECT_EQ(TextOf("MemberSelector/Card/TitlePlaque"), "选择驻守门人");
    EXPECT_EQ(TextOf("MemberSelector/Card/Hint"), "点击门人即可完成选择");
    // The flag alone takes the only disciple off the list, with no injury turns set. The selector
    // is already open, so the hint and the cards must change in place.
    Arrange([](SectState& sect) { sect.disciples[0].injured = true; });
    EXPECT_EQ(TextOf("MemberSelector/Card/Hint"), "暂无可派遣的空闲健康门人");
    EXPECT_FALSE(Shown("MemberSelector/Card/Card0"));
}

// The selector of building seats, missions and formations.
TEST_F(MembersPage, TheSelectorListsOnlyTheFreeAndHealthyAndTheLeaderOnlyForAFormation) {
    Arrange([](SectState& sect) {
        Enrol(sect, 3);
        // Index 1 is 弟子2, the middle one, so the expected lists show a gap rather than a shortened
        // end.
        sect.disciples[1].injuryTurns = 2;
        sect.disciples[1].injured = true;
        // A leader still in the formation could be missing from the building's list merely for
        // being taken. With the slot emptied, his absence there can only come from the kind of
        // seat.
        sect.formations[0].members[0] = {};  // the leader steps down from the first formation
    });
    // Collects the names on the current page in card order. Eight is the size of a page, and
    // hidden cards are skipped, so an empty list means that nobody is offered.
    const auto listed = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < 8; ++i)
            if (Shown(fmt::format("MemberSelector/Card/Card{}", i)))
                names.push_back(TextOf(fmt::format("MemberSelector/Card/Card{}/Name", i)));
        return names;
    };
    using Names = std::vector<std::string>;
    Play("tap 宗门底部导航/Tab1 \n tap Building0/Detail \n wait 0.3 \n tap StaffSlot1 \n wait 0.3");
    EXPECT_EQ(TextOf("MemberSelector/Card/TitlePlaque"), "选择驻阁门人");
    EXPECT_EQ(listed(), (Names{"弟子1", "弟子3"})) << "the injured one is left out, and so is the leader";
    EXPECT_EQ(TextOf("MemberSelector/Card/Pager/Page"), "1/1");
    // Both popups are closed, the upper one first, before the bottom navigation is used again.
    Play("tap MemberSelector/Card/Close \n tap BuildingDetailPopup/Card/Close");

    Play("tap 宗门底部导航/Tab4 \n tap 编队 \n wait 0.3 \n tap ExpeditionPopup/Card/Slot0 \n wait 0.3");
    EXPECT_EQ(TextOf("MemberSelector/Card/TitlePlaque"), "选择编队成员");
    const std::string leader = Game::State().playerName;
    // The leader comes first, before the disciples, and his card shows 主角 where others show a
    // level.
    EXPECT_EQ(listed(), (Names{leader, "弟子1", "弟子3"}));
    EXPECT_EQ(TextOf("MemberSelector/Card/Card0/Meta"), "主角");
    Play("tap MemberSelector/Card/Category1");
    EXPECT_EQ(listed(), Names{}) << "no fellows";
    Play("tap MemberSelector/Card/Category2");
    EXPECT_EQ(listed(), (Names{"弟子1", "弟子3"}));
}

// Adds one disciple and sets the turn to 10, so a warning can be dated five turns back and still
// be a real turn number; -1 stands for no warning. Tests open the popup themselves, after
// arranging what it should show first.
class DiscipleLife : public MembersPage {
protected:
    void SetUp() override {
        MembersPage::SetUp();
        Arrange([](SectState& sect) {
            Enrol(sect, 1);
            sect.turnNumber = 10;
        });
    }
    // The popup is reached through the member's detail, so two popups lie open afterwards and
    // closing the upper one returns to the detail.
    void Open() { Play("tap RosterCard0 \n wait 0.3 \n tap DiscipleLife \n wait 0.3"); }
    // True only if all three buttons agree with the argument. A mixed state gives false for both
    // arguments, so AllCare(false) is stricter than the negation of AllCare(true).
    static bool AllCare(bool pressable) {
        for (const char* button :
             {"DiscipleLifePopup/Card/Talk", "DiscipleLifePopup/Card/Leave", "DiscipleLifePopup/Card/Gift"})
            if (Pressable(button) != pressable) return false;
        return true;
    }
};

TEST_F(DiscipleLife, AWarningCountsTheTurnsLeftToKeepTheDiscipleAndThenSaysTheyAreGone) {
    Open();
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Warning"), "弟子的日常经历会记录在宗门记事中，重要去意会先行预警。");
    for (const char* button : {"Talk", "Leave", "Gift"})
        EXPECT_FALSE(Shown(fmt::format("DiscipleLifePopup/Card/{}", button))) << button;

    const int turn = Game::State().sect.turnNumber;
    struct Case {
        int warnedTurnsAgo;
        const char* left;
    };
    // Three turns are granted, counted from the warning: 3 - 0 leaves 3 and 3 - 2 leaves 1. At 3 -
    // 3 nothing is left and the text changes, yet the buttons stay pressable even two turns later.
    for (const Case& wanted : {Case{0, "尚有 3 回合挽留期"}, Case{2, "尚有 1 回合挽留期"},
                               Case{3, "挽留期已过，请尽快处理"}, Case{5, "挽留期已过，请尽快处理"}}) {
        Arrange([&](SectState& sect) { sect.disciples[0].departureWarningTurn = turn - wanted.warnedTurnsAgo; });
        EXPECT_THAT(TextOf("DiscipleLifePopup/Card/Warning"), HasSubstr(fmt::format("心生去意 · {}", wanted.left)));
        EXPECT_THAT(TextOf("DiscipleLifePopup/Card/Warning"), HasSubstr("\n谈心免费；准假 2 回合；赏赐 100 灵资。"));
        EXPECT_TRUE(AllCare(true)) << wanted.warnedTurnsAgo;
    }
    Play("tap DiscipleLifePopup/Card/Close");
    EXPECT_EQ(TextOf("MemberDetailPopup/Card/DiscipleLife"), "去意 · 待处理");
}

TEST_F(DiscipleLife, TheCardTellsLoyaltyAndTheLatestNewsOrThatThereIsNone) {
    Open();
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Identity"), "弟子1\n忠诚 70 / 100");
    EXPECT_THAT(TextOf("DiscipleLifePopup/Card/Status"), testing::StartsWith("近况："));
    // The line break at the end of the expected piece makes sure nothing follows the growth text
    // on its line; the news is checked as the end of the whole text for the same reason.
    EXPECT_THAT(TextOf("DiscipleLifePopup/Card/RecentCard/Recent"), HasSubstr("最近成长</b>\n暂无成长记录。\n"));
    EXPECT_THAT(TextOf("DiscipleLifePopup/Card/RecentCard/Recent"),
                testing::EndsWith("最近记事</b>\n近日暂无新的记事。"));
    Arrange([](SectState& sect) {
        sect.disciples[0].loyalty = 41;
        sect.disciples[0].recentGrowth = "修为精进";
        sect.disciples[0].recentLifeEvent = "下山采药";
    });
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Identity"), "弟子1\n忠诚 41 / 100");
    EXPECT_THAT(TextOf("DiscipleLifePopup/Card/RecentCard/Recent"), HasSubstr("最近成长</b>\n修为精进\n"));
    EXPECT_THAT(TextOf("DiscipleLifePopup/Card/RecentCard/Recent"), testing::EndsWith("最近记事</b>\n下山采药"));
}

TEST_F(DiscipleLife, CareWaitsForAnOpenTurnAndForTheBattleToBeSettled) {
    // Without a warning the three buttons are hidden, and the checks below would say nothing about
    // the turn or the battle.
    Arrange([](SectState& sect) { sect.disciples[0].departureWarningTurn = sect.turnNumber; });
    Open();
    Arrange([](SectState& sect) { sect.turnInProgress = false; });
    EXPECT_TRUE(AllCare(false));
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Notice"), "开启宗门回合后可处理弟子近况。");
    Arrange([](SectState& sect) {
        // The turn is opened again so that the pending aftermath of the battle is the only thing
        // left to block the buttons.
        sect.turnInProgress = true;
        sect.sectBattleSession.postBattlePending = true;
    });
    EXPECT_TRUE(AllCare(false));
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Notice"), "请先完成当前战斗及战后处置。");
}

TEST_F(DiscipleLife, AGiftWaitsForItsFundsAndOneCareATurnClosesTheRest) {
    Arrange([](SectState& sect) {
        sect.disciples[0].departureWarningTurn = sect.turnNumber;
        // One short of the 100 a gift costs, while talking and leave cost no funds and stay open.
        sect.funds = 99;
    });
    Open();
    EXPECT_TRUE(Pressable("DiscipleLifePopup/Card/Talk"));
    EXPECT_TRUE(Pressable("DiscipleLifePopup/Card/Leave"));
    EXPECT_FALSE(Pressable("DiscipleLifePopup/Card/Gift"));
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Notice"), "灵资不足 100，可选择免费谈心或准假。");

    Play("tap DiscipleLifePopup/Card/Talk \n wait 0.3");
    // Talking withdraws the warning at once by setting it back to -1.
    EXPECT_EQ(Game::State().sect.disciples[0].departureWarningTurn, -1);
    EXPECT_THAT(TextOf("DiscipleLifePopup/Card/Notice"), HasSubstr("经谈心打消去意。"));
    // A second intention in the same turn must wait for the next.
    Arrange([](SectState& sect) {
        sect.disciples[0].departureWarningTurn = sect.turnNumber;
        // Enough for a gift again, so the care already given this turn is the only reason left for
        // the buttons to be closed.
        sect.funds = 100;
    });
    EXPECT_TRUE(AllCare(false));
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Notice"), "本回合已关照过这名弟子。");
}

TEST_F(DiscipleLife, ADiscipleOnDutyMayBeTalkedToButNotSentOnLeave) {
    Arrange([](SectState& sect) {
        SectDiscipleState& disciple = sect.disciples[0];
        disciple.departureWarningTurn = sect.turnNumber;
        // Slot 1 is used because slot 0 of the first formation is the leader's. Being in a
        // formation blocks leave only, and the notice names that duty.
        sect.formations[0].members[1] = {SectMemberKind::kDisciple, disciple.id};
    });
    Open();
    EXPECT_TRUE(Pressable("DiscipleLifePopup/Card/Talk"));
    EXPECT_FALSE(Pressable("DiscipleLifePopup/Card/Leave"));
    EXPECT_TRUE(Pressable("DiscipleLifePopup/Card/Gift"));
    EXPECT_EQ(TextOf("DiscipleLifePopup/Card/Notice"), "准假需先解除占用：已上阵");
}

}  // namespace
