/*
 * Checks the words, marks and pressable buttons of a founded sect's overview page and of the
 * popups opened from it. A test puts the sect into a chosen state through Arrange or Game::Change,
 * often with the popup already open, and then reads the widgets with TextOf, Shown and Pressable,
 * so an open popup has to follow the state. Expected texts are mostly whole strings, with names
 * and costs taken from the loaded tables. Popups cover what lies beneath them and are closed
 * before the script taps there.
 */
#include <gmock/gmock.h>

#include "battle_screen/battle_module.h"

#include "sect/rules/sect_progression_service.h"
#include "sect/rules/sect_service.h"
#include "sect/world/sect_society_service.h"
#include "support/founded_sect.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using OverviewPage = FoundedSect;

constexpr std::string_view kPolicyCards = "SectPolicyPopup/Card/PolicyScroll/Content/PolicyCard";

// Policy(1, "Cost") gives the path above followed by "1/Cost"; the cards are numbered from 0.
std::string Policy(int card, std::string_view part) { return fmt::format("{}{}/{}", kPolicyCards, card, part); }

TEST_F(OverviewPage, TheCardsCountTheSectsMembersAndLandAndCutTheNewsShort) {
    // The hall's level and the motto are written out as those of the new sect, while the title is
    // asked of the service, since it may change with the state.
    const auto identity = [](int members, int nodes) {
        const SectState& sect = Game::State().sect;
        return fmt::format("{}（点按更名） · {}\n大殿 1级　门人 {}名\n控制节点 {}处　宗旨：清静无为", sect.name,
                           SectProgressionService::CurrentSectTitle(sect, SectConfigs::Load()), members, nodes);
    };
    EXPECT_EQ(TextOf("Overview/Identity/Text"), identity(0, 1));
    // The yields come from the tables, so just the wording, the order and the plus signs are fixed
    // here.
    EXPECT_THAT(TextOf("IncomeCard/Text"), testing::MatchesRegex("下轮产出\n灵资 \\+[0-9]+  灵材 \\+[0-9]+  "
                                                                 "声望 \\+[0-9]+  灵粮 \\+[0-9]+"));
    EXPECT_EQ(TextOf("MilestoneCard/Text"), "当前目标\n" + SectService::NextMilestone(Game::State().sect));

    Game::Change([](GameState& state) {
        // One fellow and one disciple make two members, and the field beside the first node makes
        // two nodes, which is the identity(2, 2) expected below.
        state.fellows.emplace_back(Game::Configs().Fellows.front().id, true);
        state.sect.disciples.push_back({.id = "disciple_0090", .name = "林青"});
        state.sect.Node("node_field")->ownerId = SectOwner::kPlayer;
        // The spaces, the carriage return and the empty line must all go before lines are counted.
        // Three lines of text remain and the card shows the first two.
        state.sect.lastReport = "  灵田丰收  \r\n\n弟子下山\n山门扩建";
        // Both entries are of the same turn, so the higher sequence decides which is the newest.
        // Its line break becomes a space, and of its 44 characters the first 42 are kept before
        // the ellipsis; they are counted as characters, not bytes.
        state.sect.historyEntries = {
            {.turn = 1, .sequence = 1, .text = "旧事"},
            {.turn = 1,
             .sequence = 2,
             .text = "一二三四五六七八九十\n一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三"}};
    });
    Play("wait 0.1");
    EXPECT_EQ(TextOf("Overview/Identity/Text"), identity(2, 2)) << "the leader is not counted";
    EXPECT_EQ(TextOf("HistoryCard/Report"), "上轮简报\n灵田丰收\n弟子下山");
    EXPECT_EQ(TextOf("HistoryCard/History"),
              "一二三四五六七八九十 一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一……");

    Arrange([](SectState& sect) {
        // A report of nothing but white space counts as none.
        sect.lastReport = " \n ";
        sect.historyEntries.clear();
    });
    EXPECT_EQ(TextOf("HistoryCard/Report"), "上轮简报\n暂无新的战报");
    EXPECT_EQ(TextOf("HistoryCard/History"), "暂无记录");
}

TEST_F(OverviewPage, TheRenameOffersOnlyThePresetNames) {
    Play("tap Overview/Identity \n wait 0.3");
    ASSERT_TRUE(Shown("RenamePopup"));
    const auto& name = *Part("RenamePopup/Card/SectName").Get<InputField>();
    EXPECT_EQ(name.GetText(), Game::State().sect.name);
    EXPECT_TRUE(name.ReadOnly());
    EXPECT_EQ(TextOf("RenamePopup/Card/Hint"), "只能从预设名称中随机选择");

    // Confirmed without drawing another name, so the name offered is still the present one and is
    // refused.
    Play("tap 确认更名 \n wait 0.3");
    EXPECT_EQ(TextOf("ActionMessage"), "宗门名称没有变化。");
    EXPECT_TRUE(Shown("RenamePopup")) << "a refused name leaves the choice open";
}

TEST_F(OverviewPage, TheChroniclesDotShowsWhileADefenceIsUnread) {
    const auto dot = [] { return Part("HistoryDetail/RedDot").IsActive(); };
    // The report leaves its read flag at the default, which counts as unread.
    Arrange([](SectState& sect) {
        sect.defenseReports = {{.id = "defense_1", .nodeId = "node_home", .summary = "守住山门", .turn = 1}};
    });
    EXPECT_TRUE(dot());
    Play("tap HistoryDetail \n wait 0.3");
    EXPECT_THAT(TextOf("SectHistoryPopup/Card/HistoryScroll"), HasSubstr("【守城战报】</b>\n守住山门"));
    // Opening the chronicle is what marks the report as read; no separate step is needed.
    EXPECT_TRUE(Game::State().sect.defenseReports[0].read);
    Play("tap SectHistoryPopup/Card/Close");
    EXPECT_FALSE(dot());
}

TEST_F(OverviewPage, TheSocietyPopupsTellTreatiesTheLastTournamentAndWhatIsStillLocked) {
    const SectConfigs& configs = SectConfigs::Load();
    const auto row = [](int i) {
        return fmt::format("SectDiplomacyPopup/Card/DiplomacyScroll/Content/Faction{}/Info", i);
    };
    // The new sect holds no land in the second region yet, so the summary and the hint both give
    // the condition instead of the rules.
    Play("tap DiplomacyEntry \n wait 0.3");
    EXPECT_EQ(TextOf("SectDiplomacyPopup/Card/Summary"), "控制第2域至少一处疆域后开放宗门外交。");
    EXPECT_EQ(TextOf("SectDiplomacyPopup/Card/ActionHint"), "控制第2域至少一处疆域后开放");
    Arrange([](SectState& sect) {
        sect.diplomacy.clear();
        // The player stands first in one pair and second in the other, and the relation must be
        // found either way. The third faction has no pair at all and reads as neutral with 0.
        sect.diplomacy.push_back(
            {.factionA = SectOwner::kPlayer, .factionB = "taixuan", .treaty = "alliance", .relation = 65});
        sect.diplomacy.push_back(
            {.factionA = "blackwater", .factionB = SectOwner::kPlayer, .treaty = "war", .relation = -40});
        // This node opens diplomacy, which changes the summary of the popup that is already on
        // screen.
        sect.Node("node_maple_post")->ownerId = SectOwner::kPlayer;
    });
    const auto faction = [&](const char* id) { return *configs.Faction(id); };
    EXPECT_EQ(TextOf(row(0)),
              fmt::format("{} · 盟约 · 关系 65\n{}", faction("taixuan").name, faction("taixuan").description));
    EXPECT_EQ(TextOf(row(1)),
              fmt::format("{} · 交战 · 关系 -40\n{}", faction("blackwater").name, faction("blackwater").description));
    EXPECT_EQ(TextOf(row(2)),
              fmt::format("{} · 中立 · 关系 0\n{}", faction("xingcha").name, faction("xingcha").description));
    EXPECT_EQ(TextOf("SectDiplomacyPopup/Card/Summary"),
              "关系达到60可缔结六回合盟约；敌对宗门会争夺边境，盟友可参与联合攻势。");
    // The popup covers the message line, so it tells a refusal itself.
    Arrange([](SectState& sect) { sect.funds = 299; });
    Play("tap SectDiplomacyPopup/Card/DiplomacyScroll/Content/Faction1/Gift \n wait 0.3");
    EXPECT_EQ(TextOf("SectDiplomacyPopup/Card/ActionHint"), "示好需要灵资300、灵材120。");
    Play("tap SectDiplomacyPopup/Card/Close \n tap TournamentEntry \n wait 0.3");
    EXPECT_EQ(TextOf("SectTournamentPopup/Card/ActionHint"), "点击操作可查看条件或执行。");

    // The part of the summary that stays the same in all three cases. The result of the last
    // tournament is appended to it.
    constexpr std::string_view kRules =
        "\n\n以当前编队战力、宗门声望与控制疆域综合排名。\n每四回合一届，名次越高，宗门贡献越多。";
    struct Case {
        int resolved, rank;
        bool registered;
        std::string result;
        const char* label;
    };
    // With no tournament resolved, a rank of 3 left in the state is not told. Once turn 4 is
    // resolved, rank 0 means the sect did not take part and rank 2 is told as second place. The
    // registration changes the button's label alone.
    for (const Case& wanted :
         {Case{0, 3, false, "", "报名本届大比"}, Case{4, 0, true, "\n\n上届成绩：未报名", "已报名 · 等待结算"},
          Case{4, 2, false, "\n\n上届成绩：第2名", "报名本届大比"}}) {
        Arrange([&](SectState& sect) {
            sect.tournament = {.season = 2,
                               .nextTurn = 8,
                               .lastResolvedTurn = wanted.resolved,
                               .playerRank = wanted.rank,
                               .registered = wanted.registered};
        });
        EXPECT_EQ(TextOf("SectTournamentPopup/Card/Summary"),
                  fmt::format("第2届 · 第8回合结算{}{}", kRules, wanted.result));
        EXPECT_EQ(TextOf("SectTournamentPopup/Card/Register"), wanted.label);
    }
}

TEST_F(OverviewPage, APolicyShowsItsFiguresSignedAndOnceChosenTheChoiceIsGoneUntilTheNextTurn) {
    Play("tap ChoosePolicy \n wait 0.3");
    // The policy in force at the start changes nothing, and its zeros still carry a plus sign.
    EXPECT_EQ(TextOf(Policy(0, "Effect")),
              "各司其职，不偏不倚。\n战斗攻击 +0%　防守 +0%\n产出取舍：灵资 +0%　灵材 +0%　灵粮 +0%");
    // The card's description comes before these lines and is left out of the comparison.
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
    // The popup has closed on the choice, so Shown would be false for both cards. Their own
    // switches tell which one is marked.
    EXPECT_TRUE(Part(Policy(1, "Selected")).IsActive());
    EXPECT_FALSE(Part(Policy(0, "Selected")).IsActive());

    // Two taps on EndTurn take the sect into its next turn, where the choice is given again.
    Play("tap EndTurn \n tap EndTurn \n wait 0.3 \n tap TurnReportPopup/Card/Close");
    EXPECT_TRUE(Shown("ChoosePolicy"));
    EXPECT_EQ(TextOf("ChoosePolicy"), "选择令策");
}

TEST_F(OverviewPage, AShopItemIsSoldUntilItsSeasonsLimitAndForItsFullPrice) {
    const SectShopItem& item = SectSocietyService::ShopItems().front();
    // An item open from the first region, so that the limit and the price alone decide below.
    ASSERT_EQ(item.unlockRegion, 0);
    // The purchases are booked under the tournament's current season, which is the one the limit
    // is counted in.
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
    // The first case stands at the last allowed value of both bounds: one purchase left and
    // exactly the price in hand. The second has ten times the price, so the limit alone refuses
    // it; the third has bought nothing and is one short of the price.
    for (const Case& wanted : {Case{item.limit - 1, item.cost, true}, Case{item.limit, item.cost * 10, false},
                               Case{0, item.cost - 1, false}}) {
        arrange(wanted.bought, wanted.contribution);
        EXPECT_EQ(TextOf("SectShopPopup/Card/ShopScroll/Content/Item0/Info"),
                  fmt::format("{}\n{}\n贡献 {} · 本届 {}/{}", item.name, item.description, item.cost, wanted.bought,
                              item.limit));
        EXPECT_EQ(Pressable("SectShopPopup/Card/ShopScroll/Content/Item0/Buy"), wanted.sold) << wanted.bought;
    }
    // A purchase is told on the message line; the shop's hint stays as it was.
    const std::string hint = TextOf("SectShopPopup/Card/ActionHint");
    // Exactly the price again, so this purchase takes the whole contribution.
    arrange(0, item.cost);
    Play("tap SectShopPopup/Card/ShopScroll/Content/Item0/Buy \n wait 0.3");
    EXPECT_EQ(SectSocietyService::BoughtThisSeason(Game::State().sect, item.id), 1);
    EXPECT_EQ(TextOf("SectShopPopup/Card/ActionHint"), hint);
    // The third item waits for the third region.
    const SectShopItem& later = SectSocietyService::ShopItems()[2];
    // Regions count from 0, so 2 is the third.
    ASSERT_EQ(later.unlockRegion, 2);
    // The price is in hand, which leaves the region as the one thing that bars the item until the
    // market is taken.
    Arrange([&](SectState& sect) { sect.contribution = later.cost; });
    EXPECT_FALSE(Pressable("SectShopPopup/Card/ShopScroll/Content/Item2/Buy"));
    Arrange([&](SectState& sect) { sect.Node("node_reed_market")->ownerId = SectOwner::kPlayer; });
    EXPECT_TRUE(Pressable("SectShopPopup/Card/ShopScroll/Content/Item2/Buy"));
    Arrange([&](SectState& sect) { sect.contribution = item.cost - 1; });
    EXPECT_EQ(TextOf("SectShopPopup/Card/Contribution"),
              fmt::format("宗门贡献 {}　·　第{}届限购", item.cost - 1, Game::State().sect.tournament.season));
}

TEST_F(OverviewPage, TheLastReportIsToldOnTheNewestDayOnly) {
    // The sect is in turn 3, but its newest entries are of turn 2, so the last report belongs on
    // that page. The entry without a category is headed with the sect's general label.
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
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/DayLabel"), "宗门第 2 回合 · 1 条动态");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryPager/HistoryPage"), "1 / 2");
    // The newest day is page 1, so paging goes backwards in time and the newer button is the one
    // with nowhere to go.
    EXPECT_FALSE(Pressable("HistoryNewer"));
    EXPECT_TRUE(Pressable("HistoryOlder"));

    Play("tap HistoryOlder \n wait 0.3");
    // The report and its heading must both be gone, not just the heading.
    EXPECT_THAT(TextOf(kText), Not(HasSubstr("上轮简报")));
    EXPECT_THAT(TextOf(kText), Not(HasSubstr("灵田丰收")));
    EXPECT_THAT(TextOf(kText), HasSubstr("【经营】</b>\n修缮山门"));
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/DayLabel"), "宗门第 1 回合 · 1 条动态");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryPager/HistoryPage"), "2 / 2");
    EXPECT_TRUE(Pressable("HistoryNewer"));
    EXPECT_FALSE(Pressable("HistoryOlder"));
}

TEST_F(OverviewPage, ALineOfTheTurnsReportThatIsAnEntryOfThatDayIsReadOnceAsItsOwn) {
    // The report has four lines, and entries 1 and 2 each repeat one of them whole. Each takes out
    // one matching line, so the first 迎击黑水 goes and the second stays. Entry 3 is merely a part of
    // the forecast's line and removes nothing. Entry 4 carries the report itself, and the text
    // expected below has no separate heading for the last report.
    Arrange([](SectState& sect) {
        sect.turnNumber = 5;
        sect.turnInProgress = false;
        sect.lastReport = "迎击黑水\n宗门结算：灵资 +10\n节点预告：雾起（第5回合）\n迎击黑水";
        sect.historyEntries = {
            {.turn = 4, .category = "应对", .sequence = 1, .text = "迎击黑水"},
            {.turn = 4, .category = "天下", .sequence = 2, .text = "节点预告：雾起（第5回合）"},
            {.turn = 4, .category = "天下", .sequence = 3, .text = "雾起"},
            {.turn = 4, .category = "经营", .sequence = 4, .text = "第4回合结算：\n" + sect.lastReport},
        };
    });
    Play("tap HistoryDetail \n wait 0.3");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryScroll"),
              "<b>【经营】</b>\n第4回合结算：\n宗门结算：灵资 +10\n迎击黑水\n\n"
              "<b>【天下】</b>\n雾起\n\n<b>【天下】</b>\n节点预告：雾起（第5回合）\n\n<b>【应对】</b>\n迎击黑水")
        << "a line told twice in the report is left out once for each entry of it; a part of a line stays";
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/DayLabel"), "宗门第 4 回合 · 4 条动态");

    Play("tap SectHistoryPopup/Card/Close");
    Arrange([](SectState& sect) {
        // The report is now a single line that entry 2 already tells, so nothing but the heading
        // of the settlement is left of it.
        sect.lastReport = "节点预告：雾起（第5回合）";
        sect.historyEntries[3].text = "第4回合结算：\n" + sect.lastReport;
        // The same words stand as an entry of turn 4, but this report is of turn 3, and entries
        // count against the report of their own day.
        sect.historyEntries.push_back({.turn = 3, .category = "经营", .sequence = 5, .text = "第3回合结算：\n雾起"});
    });
    Play("tap HistoryDetail \n wait 0.3");
    EXPECT_THAT(TextOf("SectHistoryPopup/Card/HistoryScroll"), StartsWith("<b>【经营】</b>\n第4回合结算：\n\n"))
        << "a report told whole by the day's entries leaves its head";
    Play("tap HistoryOlder \n wait 0.3");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryScroll"), "<b>【经营】</b>\n第3回合结算：\n雾起")
        << "an entry of another day leaves the report whole";
}

TEST_F(OverviewPage, AnEmptyChronicleAndOneOfOldSavesWithoutTurnsSaySo) {
    constexpr std::string_view kText = "SectHistoryPopup/Card/HistoryScroll";
    // With neither entries nor a report there is no page at all, which the pager writes as 0 / 0
    // and not as 1 / 1.
    Arrange([](SectState& sect) {
        sect.historyEntries.clear();
        sect.lastReport = "";
    });
    Play("tap HistoryDetail \n wait 0.3");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/DayLabel"), "最近三日 · 暂无动态");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryPager/HistoryPage"), "0 / 0");
    EXPECT_EQ(TextOf(kText), "近三日暂无宗门动态。");
    EXPECT_FALSE(Pressable("HistoryNewer"));
    EXPECT_FALSE(Pressable("HistoryOlder"));

    Play("tap SectHistoryPopup/Card/Close");
    Arrange([](SectState& sect) {
        // Turn 0 stands for an entry without a turn. Such entries share one page with a title of
        // its own, and their sequence still puts the later one first.
        sect.historyEntries = {{.turn = 0, .sequence = 1, .text = "旧档一"},
                               {.turn = 0, .sequence = 2, .text = "旧档二"}};
    });
    Play("tap HistoryDetail \n wait 0.3");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/DayLabel"), "旧档记事");
    EXPECT_EQ(TextOf("SectHistoryPopup/Card/HistoryPager/HistoryPage"), "1 / 1");
    EXPECT_EQ(TextOf(kText), "<b>【宗门】</b>\n旧档二\n\n<b>【宗门】</b>\n旧档一") << "the newest first";
}

TEST_F(OverviewPage, TheThreeNewestDefencesCanBeWatchedAgain) {
    Arrange([](SectState& sect) {
        sect.turnNumber = 6;
        // Four reports for three buttons, so the oldest has to drop out. The one of turn 3 lies on
        // land the tables lack and gets a general word in place of the name.
        for (int turn = 1; turn <= 4; ++turn) {
            SectDefenseReport& report = sect.defenseReports.emplace_back();
            report = {.id = fmt::format("defense_{}", turn),
                      .nodeId = turn == 3 ? "node_nowhere" : "node_home",
                      .summary = fmt::format("第{}回合守住山门", turn),
                      .turn = turn,
                      .read = true,
                      .encounter = EncounterConfig{},
                      .result = AutoBattleResult{}};
            // A blank encounter and one blank fighter on each side are enough for the replay to be
            // offered, though not for a battle to start.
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
    // The card holds no fourth button at all, not even a hidden one, so the lookup gives null.
    EXPECT_EQ(Part("SectHistoryPopup/Card").Find("DefenseReplay3"), nullptr);

    // A battle that waits for its disposition comes first; a record with nothing to play is refused.
    Arrange([](SectState& sect) { sect.sectBattleSession.postBattlePending = true; });
    // The pending battle brings its own popup up over the chronicle, and that has to be closed
    // before the replay can be tapped.
    Play(R"(tap SectDispositionPopup/Card/Close
            tap SectHistoryPopup/Card/DefenseReplay0
            see 请先完成当前战事，再查看回放。)");
    Arrange([](SectState& sect) { sect.sectBattleSession.postBattlePending = false; });
    // The refusal need not come with the tap; the script allows it three seconds.
    Play("tap SectHistoryPopup/Card/DefenseReplay0 \n waitfor 当前无法播放战报，请稍后再试。 3s");
    EXPECT_FALSE(BattleModule::Find()->IsActive());

    // One report is left, and the two buttons filled before must go instead of keeping their old
    // labels.
    Arrange([](SectState& sect) { sect.defenseReports.resize(1); });
    EXPECT_TRUE(Shown("SectHistoryPopup/Card/DefenseReplay0"));
    EXPECT_FALSE(Shown("SectHistoryPopup/Card/DefenseReplay1"));
    EXPECT_FALSE(Shown("SectHistoryPopup/Card/DefenseReplay2"));
}

TEST_F(OverviewPage, EachPersonalRewardIsClaimedOnceAndTheEntrySaysWhenSomethingWaits) {
    // The foundation, weekly and chapter claims, in that order.
    const auto claimable = [&] {
        return std::tuple(Pressable("FoundationClaim"), Pressable("WeeklyClaim"), Pressable("ChapterClaim"));
    };
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "领取收益");
    Play("tap PersonalRewardEntry \n wait 0.3");
    // The chapter's reward is not open to this sect, so it must not keep the entry asking once the
    // other two are taken.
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

    // One day later the salary is still the one already claimed. The seven days added below reach
    // another week from any weekday.
    Play("tap SectPersonalRewardPopup/Card/Close \n away 86400");
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "个人收益");
    Play("away 604800");
    EXPECT_EQ(TextOf("PersonalRewardEntry"), "领取收益");
    EXPECT_TRUE(Pressable("WeeklyClaim"));
    // The passing of time offers the salary again without touching the key, which still names the
    // week of the last claim.
    EXPECT_EQ(Game::State().sect.lastWeeklySalaryKey, week);
}

}  // namespace
