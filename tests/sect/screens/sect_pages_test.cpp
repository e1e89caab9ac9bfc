/*
 * Follows a founded sect through its five pages and their popups, checking what can be pressed,
 * what each refusal says and what closes when. A test taps its way to a view, changes the state
 * under it by a "set" line, Arrange or Game::Change, and reads the same widgets again, so views
 * must redraw from the state without being reopened. Tests that go as far as a battle call
 * FillFirstFormation first, because an unfilled formation is turned away on the node's card. The
 * message band's height rule is also checked alone, without a running game.
 */
#include <gtest/gtest.h>

#include "base/lists.h"
#include "battle_screen/battle_module.h"
#include "core/state/game_state.h"
#include "engine/ui.h"
#include "sect/rules/sect_disciples.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/screens/sect_mode_layout.h"
#include "sect/screens/sect_mode_shell.h"
#include "sect/screens/sect_screen.h"
#include "sect/world/sect_conflict_response_service.h"
#include "support/founded_sect.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/game_screen.h"

namespace {

using SectPages = FoundedSect;

/// The response popup's cards, numbered from 0 after this path.
constexpr std::string_view kCard = "SectResponsePopup/Card/ResponseScroll/Content/ResponseCard";

TEST_F(SectPages, PolicyCardsCanBeChosenOnlyWhileTheTurnAllowsAChoice) {
    constexpr std::string_view kCards = "SectPolicyPopup/Card/PolicyScroll/Content/PolicyCard";
    // Stops at the first card that can be pressed, so a false answer means that all four are
    // barred.
    const auto anyPressable = [&] {
        for (int i = 0; i < 4; ++i)
            if (Pressable(fmt::format("{}{}/Choose", kCards, i))) return true;
        return false;
    };
    Play("tap ChoosePolicy \n wait 0.3");
    ASSERT_TRUE(Part("SectPolicyPopup").IsShown());
    EXPECT_TRUE(anyPressable());

    Play("set sect.sectBattleSession.postBattlePending true");
    EXPECT_FALSE(anyPressable()) << "a battle that awaits its disposition comes first";
    EXPECT_EQ(TextOf("宗门页面/Page0/Overview/PolicyCard/ChoosePolicy"), "战事处理中");

    // The battle flag is taken back in the same script, so the ended turn is the only thing left
    // to bar the cards, and the button gives that reason.
    Play("set sect.sectBattleSession.postBattlePending false \n set sect.turnInProgress false");
    EXPECT_FALSE(anyPressable());
    EXPECT_EQ(TextOf("宗门页面/Page0/Overview/PolicyCard/ChoosePolicy"), "请先开启回合");
}

TEST_F(SectPages, ACandidateWhoLeavesTheListTakesHisDetailAway) {
    // Candidate1 is the second in the list, which is why the name is read from index 1.
    Play("tap 宗门底部导航/Tab2 \n tap Candidate1/CandidateDetail \n wait 0.3");
    const std::string name = Game::State().sect.recruitCandidates[1].name;
    ASSERT_TRUE(Part("MemberDetailPopup").IsShown());
    EXPECT_NE(TextOf("MemberDetailPopup/Card/IdentityCard").find(name), std::string::npos);

    // The one before him goes: the list closes up, but the popup still speaks of him.
    Game::Change([](GameState& state) {
        // The candidate shown moves from index 1 to index 0, so a popup that remembered his place
        // in the list would now speak of someone else or of nobody.
        auto& candidates = state.sect.recruitCandidates;
        candidates.erase(candidates.begin());
    });
    ASSERT_TRUE(Part("MemberDetailPopup").IsShown());
    EXPECT_NE(TextOf("MemberDetailPopup/Card/IdentityCard").find(name), std::string::npos);

    // His name stays and just the id changes, which is enough for him to count as gone.
    Play("set sect.recruitCandidates.0.id \"candidate_replaced\"");
    EXPECT_FALSE(Part("MemberDetailPopup").IsShown());
}

TEST_F(SectPages, OnlyMissionsAndGarrisonsTellTheSelectorsHintAndAnEmptyListSaysSoOnce) {
    // With no disciples at all the selector is empty whichever window opens it; what differs is
    // where it says so.
    Play(
        "set sect.disciples [] \n tap 宗门底部导航/Tab1 \n tap Building0/Detail \n wait 0.3 \n tap StaffSlot1 \n wait "
        "0.3");
    ASSERT_TRUE(Part("MemberSelector").IsShown());
    EXPECT_EQ(TextOf("MemberSelector/Card/Hint"), "");
    EXPECT_TRUE(Part("MemberSelector/Card/Empty").IsShown());
    EXPECT_EQ(TextOf("MemberSelector/Card/Empty/Message"), "暂无空闲门人");

    Play(
        "tap MemberSelector/Card/Close \n tap BuildingDetailPopup/Card/Close \n tap 宗门底部导航/Tab3 \n"
        "tap Mission0/Dispatch \n wait 0.3");
    EXPECT_EQ(TextOf("MemberSelector/Card/Hint"), "暂无可派遣的空闲健康门人");
    EXPECT_TRUE(Part("MemberSelector/Card/Empty").IsShown());
    // The hint above already tells it, so the message of the empty list is left blank.
    EXPECT_EQ(TextOf("MemberSelector/Card/Empty/Message"), "");
}

TEST_F(SectPages, ADisciplesLifePanelIsClosedOnLeavingTheMode) {
    Play(R"(set sect.disciples [{"id":"disciple_a","name":"林青","quality":"良才"}]
            tap 宗门底部导航/Tab2
            tap RosterCard0
            wait 0.3
            tap DiscipleLife
            wait 0.3
            see 弟子的日常经历会记录在宗门记事中)");
    // The panel covers the way back; the mode can still be left under it, as when the entry is switched off.
    The<SectModeShell>().ShowPersonal();
    Play("tap 宗门入口");
    EXPECT_FALSE(Part("DiscipleLifePopup").IsShown());
}

TEST_F(SectPages, AClosedDispositionComesBackAtTheNextRedrawUntilItIsChosen) {
    Play(R"(set sect.sectBattleSession.sessionId "sect_battle_1"
            set sect.sectBattleSession.pendingDispositionNodeId "node_home"
            set sect.sectBattleSession.postBattlePending true
            see 战斗胜利，请选择一项战后处置)");
    // Pressed between frames: the game's own clocks redraw every few seconds.
    Part("SectDispositionPopup/Card/Close").Get<Button>()->Click();
    EXPECT_FALSE(Part("SectDispositionPopup").IsShown()) << "closing it redraws nothing";
    // The funds have nothing to do with the battle. A change of state redraws the screen, and the
    // disposition is still pending.
    Play("set sect.funds 1");
    EXPECT_TRUE(Part("SectDispositionPopup").IsShown());
}

TEST_F(SectPages, AnUnfilledFormationSaysSoOnEveryNodeCard) {
    // Hides the file's own kCard within this test. This path ends in a slash, so the name of a
    // part can follow directly.
    constexpr std::string_view kCard = "宗门页面/Page4/NodePopup/NodePopupCard/";
    using Card = std::pair<std::string, std::string>;
    // Opens the node's popup and returns the button's label with the line beneath it. The popup
    // has to be closed before another node is asked for.
    const auto card = [&](std::string_view node) {
        Play(fmt::format("tap Node_{} \n wait 0.3", node));
        return Card(TextOf(std::string(kCard) + "NodeAction"), TextOf(std::string(kCard) + "NodeActionCost"));
    };
    Play("tap 宗门底部导航/Tab4");
    // The sect's own land keeps its label and tells the gap in the second line, while a rival's
    // land tells it in both.
    EXPECT_EQ(card("node_home"), Card("已驻守", "编队未满，请补齐成员"));
    EXPECT_FALSE(Pressable(std::string(kCard) + "NodeAction"));
    Play(fmt::format("tap {}CloseNodePopup", kCard));
    EXPECT_EQ(card("node_field"), Card("编队未满", "编队未满，请补齐成员"));
    EXPECT_FALSE(Pressable(std::string(kCard) + "NodeAction"));
}

TEST_F(SectPages, ABattleIsPreparedWhateverTheSuppliesUnlessAMemberIsHurtOrTheLandIsAnAllys) {
    constexpr std::string_view kCard = "宗门页面/Page4/NodePopup/NodePopupCard/";
    Game::Change([](GameState& state) {
        SectState& sect = state.sect;
        FillFirstFormation(sect);
        sect.supplies = 0;
        // The field counts as scouted in the current turn, which is what lets its card offer the
        // battle.
        sect.reconStates.push_back({.nodeId = "node_field", .turnNumber = sect.turnNumber});
    });
    const auto card = [&] {
        Play("tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3");
        return std::pair(TextOf(std::string(kCard) + "NodeAction"), Pressable(std::string(kCard) + "NodeAction"));
    };
    // The battle's supplies depend on what is chosen in the preparation, which refuses a shortage itself.
    EXPECT_EQ(card(), std::pair(std::string("出战准备"), true));
    const int actionPoints = Game::State().sect.actionPoints;
    // The popup stays and neither points nor supplies move, so the refusal comes before anything
    // is paid.
    Play(fmt::format("tap {}NodeAction \n wait 0.3 \n tap ConfirmBattle \n wait 0.3", kCard));
    EXPECT_EQ(std::pair(Game::State().sect.actionPoints, Game::State().sect.supplies), std::pair(actionPoints, 0));
    EXPECT_TRUE(Part("宗门页面/Page4/NodeDeploymentPopup").IsShown()) << "the shortage is told, and no battle begun";
    Play("tap NodeDeploymentPopup/Card/Close");
    // Without the scouting record the card no longer leads to the preparation, and the empty
    // supplies now bar its button.
    Play(fmt::format("tap {}CloseNodePopup \n set sect.reconStates []", kCard));
    EXPECT_EQ(card(), std::pair(std::string("资源不足"), false));

    Play(fmt::format("tap {}CloseNodePopup", kCard));
    // The supplies are still 0 and the field is still unscouted, so this also shows that an injury
    // is told ahead of the shortage.
    Game::Change([](GameState& state) { state.sect.disciples.back().injuryTurns = 2; });
    EXPECT_EQ(card(), std::pair(std::string("成员需休整"), false)) << "an injured member holds the formation back";

    Play(fmt::format("tap {}CloseNodePopup", kCard));
    Game::Change([](GameState& state) {
        SectState& sect = state.sect;
        // The injury is undone in full, so it cannot be what bars the field in the last check. The
        // supplies stay at 0, and the ally's land is told before them.
        sect.disciples.back().injuryTurns = 0;
        sect.disciples.back().injured = false;
        // Takes the first faction that is neither the player nor the neutral owner. There must be
        // one, since the result is dereferenced at once.
        const std::string ally = FindIf(sect.factions, [](const auto& faction) {
                                     return faction.id != SectOwner::kPlayer && faction.id != SectOwner::kNeutral;
                                 })->id;
        sect.Node("node_field")->ownerId = ally;
        for (auto& pair : sect.diplomacy) {
            // True when exactly one side is the player and the ally is in the pair, in either
            // order. A pair of the ally and another rival has the player on neither side and keeps
            // its treaty.
            if ((pair.factionA == SectOwner::kPlayer) != (pair.factionB == SectOwner::kPlayer) &&
                (pair.factionA == ally || pair.factionB == ally))
                pair.treaty = "alliance";
        }
    });
    EXPECT_EQ(card(), std::pair(std::string("本回合不可挑战"), false)) << "an ally's land";
}

TEST_F(SectPages, TheDeploymentShadesTheBarsAsTheScreensOtherWindowsDoAndTheGamesOwnWindowsStandOverIt) {
    Game::Change([](GameState& state) {
        FillFirstFormation(state.sect);
        state.sect.reconStates.push_back({.nodeId = "node_field", .turnNumber = state.sect.turnNumber});
    });
    Play("tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3");
    // Measured before the popup opens, to be compared with the card's middle once the shade
    // reaches beyond the page.
    const Vec2 pageMiddle = Part("宗门页面/Page4").WorldRect().Center();
    Play("tap NodePopup/NodePopupCard/NodeAction \n wait 0.5");
    ASSERT_TRUE(Shown("宗门页面/Page4/NodeDeploymentPopup"));

    const Rect screen = Rect::At({}, kScreenSize);
    // The common part with the screen must be the screen itself. A window may reach beyond the
    // edges but must leave none of the screen uncovered.
    for (const std::string_view window : {"宗门页面/Page4/NodeDeploymentPopup", "SectHistoryPopup"})
        EXPECT_EQ(Part(window).WorldRect().Intersection(screen), screen) << window;
    EXPECT_EQ(Part("NodeDeploymentPopup/Card").WorldRect().Center(), pageMiddle) << "the card stays where it was";
    // Play throws when a tap does not reach its node, so the exception is the proof that the shade
    // catches it.
    for (const std::string_view bar : {"宗门顶栏/返回个人", "宗门顶栏/Help", "宗门底部导航/Tab0", "宗门底部导航/Tab3"})
        EXPECT_THROW(Play(fmt::format("tap {}", bar)), std::runtime_error) << bar << " takes a tap under the shade";
    EXPECT_TRUE(Shown("宗门页面/Page4/NodeDeploymentPopup"));

    // A window of the game that opens by itself, as the offline rewards on a return, comes over it.
    bool answered = false;
    // Shown while the deployment is still open. The tap below could not reach its button if the
    // window lay under the shade.
    CommonConfirmWindow::Find()->Show(
        "提示", "内容", "知道了", "", [&] { answered = true; }, nullptr);
    Play("tap 通用确认弹框/Card/Inner/Actions/Confirm");
    EXPECT_TRUE(answered);
    Play("tap NodeDeploymentPopup/Card/Close \n tap 宗门底部导航/Tab0");
    EXPECT_TRUE(Shown("宗门页面/Page0"));
}

TEST_F(SectPages, ABattleScreenClosedFromOutsideRefundsTheBattleItWasShowingByName) {
    Game::Change([](GameState& state) {
        SectState& sect = state.sect;
        FillFirstFormation(sect);
        sect.reconStates.push_back({.nodeId = "node_field", .turnNumber = sect.turnNumber});
    });
    // A copy, not a reference: the battle spends from the state, and the refund is measured
    // against this.
    const SectState before = Game::State().sect;
    Play(R"(tap 宗门底部导航/Tab4
            tap Node_node_field
            wait 0.3
            tap NodeAction
            wait 0.3
            tap ConfirmBattle
            wait 1
            see 回合
            expect sect.sectBattleSession.active true)");
    // Makes sure a battle has really begun and been charged for, or there would be nothing to
    // refund.
    EXPECT_TRUE(SectGuideService::Has(Game::State(), SectGuideService::kChallenge)) << "the battle is under way";

    // Switches the screen off directly, without the battle reaching an end of its own.
    BattleModule::Find()->GetNode().SetActive(false);
    // The message ends with the session's id, so the player can tell which battle was given back.
    Play(R"(wait 0.3
            see 宗门战斗中断，已退回本次消耗。（sect_battle_1）
            expect sect.sectBattleSession.active false)");
    const SectState& after = Game::State().sect;
    EXPECT_EQ(std::pair(after.actionPoints, after.supplies), std::pair(before.actionPoints, before.supplies));
}

TEST_F(SectPages, TheLastForecastAnsweredLeavesTheResponseCardSayingSoAndClosesThePopup) {
    Play(R"(set sect.nodeEvents [{"eventId": "event_1", "nodeId": "node_field", "type": "bandit"}]
            tap 宗门底部导航/Tab4
            tap ForecastEntry
            wait 0.3)");
    ASSERT_TRUE(Part("SectResponsePopup").IsShown());
    EXPECT_EQ(TextOf(fmt::format("{}0/Target", kCard)), "溪南灵田 · 巡查");
    // The event stays open and merely loses its land, so the card remains and falls back on the
    // event's id for a name.
    Play("set sect.nodeEvents.0.nodeId \"node_gone\"");
    EXPECT_EQ(TextOf(fmt::format("{}0/Target", kCard)), "event_1 · 巡查")
        << "land the tables lack is named by its forecast";

    Play("set sect.nodeEvents.0.status \"resolved\"");
    EXPECT_FALSE(Part("SectResponsePopup").IsShown());
    // The popup is closed by now, so the cards are asked for their own switch. The first stays on
    // to carry the notice and the second is off.
    EXPECT_TRUE(Part(fmt::format("{}0", kCard)).IsActive());
    EXPECT_FALSE(Part(fmt::format("{}1", kCard)).IsActive());
    EXPECT_EQ(TextOf(fmt::format("{}0/Target", kCard)), "当前没有待处理预告");
    EXPECT_EQ(TextOf(fmt::format("{}0/Detail", kCard)),
              "预告应对用于处理天下节点即将发生的袭扰、扩张或突发事件。出现预告后，可在这里消耗宗令与资源提前应对。");
    EXPECT_EQ(TextOf(fmt::format("{}0/Cost", kCard)), "暂无需要处理的事项");
    EXPECT_FALSE(Pressable(fmt::format("{}0/Respond", kCard)));
    EXPECT_FALSE(Part("宗门页面/Page4/ForecastEntry").IsActive());
}

TEST_F(SectPages, EachForecastGetsItsOwnAnswerAndACardThatWaitsForEveryCost) {
    Game::Change([](GameState& state) {
        SectState& sect = state.sect;
        FillFirstFormation(sect);
        // The first node the player owns; the patrol and the siege both take place there.
        const auto& home = *FindIf(sect.nodes, &SectWorldNodeState::PlayerOwned);
        sect.nodeEvents = {{.eventId = "event_1", .nodeId = home.id, .type = "bandit", .resolveTurn = sect.turnNumber}};
        // The id of each intent is its type, which is how the preview further down can ask for
        // "siege" by name. The siege is aimed at the player's land and the other two at the field.
        for (const char* type : {"build", "expand", "siege"}) {
            const bool ours = std::string_view(type) == "siege";
            sect.factionIntents.push_back({.intentId = type,
                                           .type = type,
                                           .targetNodeId = ours ? home.id : "node_field",
                                           .resolveTurn = sect.turnNumber});
        }
    });
    Play("tap 宗门底部导航/Tab4 \n tap ForecastEntry \n wait 0.3");
    // Takes what follows the last separator, so "溪南灵田 · 巡查" gives "巡查". The separator's size is
    // asked for because its dot takes more than one byte.
    const auto answer = [&](int card) {
        const std::string target = TextOf(fmt::format("{}{}/Target", kCard, card));
        return target.substr(target.rfind(" · ") + std::string_view(" · ").size());
    };
    // The node's event comes first, then the intents in the order they were added, with the
    // building passed over.
    EXPECT_EQ(std::tuple(answer(0), answer(1), answer(2)), std::tuple("巡查", "扰乱路线", "增援驻防"));
    EXPECT_FALSE(Part(fmt::format("{}3", kCard)).IsActive()) << "a rival's building is not answered";
    // A patrol costs no funds, a reinforcement does: only a cost that is asked for is shown.
    EXPECT_EQ(TextOf(fmt::format("{}0/Cost", kCard)).find("灵资"), std::string::npos);
    EXPECT_NE(TextOf(fmt::format("{}2/Cost", kCard)).find("灵资"), std::string::npos);

    const std::string patrol = fmt::format("{}0/Respond", kCard);
    EXPECT_TRUE(Pressable(patrol));
    const SectState& sect = Game::State().sect;
    // The costs are asked of the service, so they may change with the tables. The check is on
    // which ones appear, in what order and how they are written.
    const auto fortifying = SectConflictResponseService::PreviewResponse(
        Game::State(), Game::Configs(), SectConfigs::Load(), "intent", "siege", "fortify");
    EXPECT_EQ(TextOf(fmt::format("{}2/Cost", kCard)),
              SectScreen::CostText("宗令", sect.actionPoints, fortifying.actionCost) + "　" +
                  SectScreen::CostText("灵粮", sect.supplies, fortifying.supplyCost) + "　" +
                  SectScreen::CostText("灵资", sect.funds, fortifying.fundsCost));
    const std::string fortify = fmt::format("{}2/Respond", kCard);
    EXPECT_TRUE(Pressable(fortify));
    // Funds go first and supplies second, so the patrol is seen to survive the one and fail on the
    // other.
    Play("set sect.funds 0");
    EXPECT_FALSE(Pressable(fortify)) << "the reinforcement's funds are short";
    EXPECT_TRUE(Pressable(patrol)) << "a patrol asks for no funds";
    Play("set sect.supplies 0");
    EXPECT_FALSE(Pressable(patrol)) << "the patrol's supplies are short";
}

TEST_F(SectPages, EveryRivalPlanButABuildingIsAnswered) {
    // The building stands second in the list, so the cards after it must close up: the siege gets
    // card 1 and the expansion card 4, and the entry counts 5 and not 6. The formation is left
    // unfilled, as just the labels are read.
    Game::Change([](GameState& state) {
        for (const char* type : {"raid", "build", "siege", "blockade", "probe", "expand"})
            state.sect.factionIntents.push_back(
                {.intentId = type, .type = type, .targetNodeId = "node_field", .resolveTurn = state.sect.turnNumber});
    });
    Play("tap 宗门底部导航/Tab4 \n tap ForecastEntry \n wait 0.3");
    EXPECT_EQ(TextOf("宗门页面/Page4/ForecastEntry"), "天下动向 · 5");
    const char* answers[] = {"增援驻防", "增援驻防", "增援驻防", "增援驻防", "扰乱路线"};
    for (int card = 0; card < 5; ++card)
        EXPECT_EQ(TextOf(fmt::format("{}{}/Target", kCard, card)), fmt::format("溪南灵田 · {}", answers[card])) << card;
    EXPECT_FALSE(Part(fmt::format("{}5", kCard)).IsActive());
}

TEST_F(SectPages, AResponseCanBePaidToTheLastPointOfEachCost) {
    Game::Change([](GameState& state) {
        SectState& sect = state.sect;
        FillFirstFormation(sect);
        const auto& home = *FindIf(sect.nodes, &SectWorldNodeState::PlayerOwned);
        sect.factionIntents = {
            {.intentId = "siege", .type = "siege", .targetNodeId = home.id, .resolveTurn = sect.turnNumber}};
    });
    Play("tap 宗门底部导航/Tab4 \n tap ForecastEntry \n wait 0.3");
    const auto preview = SectConflictResponseService::PreviewResponse(
        Game::State(), Game::Configs(), SectConfigs::Load(), "intent", "siege", "fortify");
    ASSERT_TRUE(preview.valid) << preview.reason;
    // A cost of 0 could not be one short, and its case below would prove nothing.
    ASSERT_GT(preview.supplyCost, 0);
    ASSERT_GT(preview.fundsCost, 0);
    const std::string respond = fmt::format("{}0/Respond", kCard);
    struct Case {
        int actionShort, suppliesShort, fundsShort;
    };
    // Each of the first three cases lacks a single point of one cost. The exact one must stay
    // last, because the response is then paid from the amounts it leaves.
    for (const Case& wanted : {Case{1, 0, 0}, Case{0, 1, 0}, Case{0, 0, 1}, Case{0, 0, 0}}) {
        Arrange([&](SectState& sect) {
            sect.actionPoints = preview.actionCost - wanted.actionShort;
            sect.supplies = preview.supplyCost - wanted.suppliesShort;
            sect.funds = preview.fundsCost - wanted.fundsShort;
        });
        // The sum is taken before the comparison, so the button is expected to be pressable when
        // nothing is short.
        EXPECT_EQ(Pressable(respond), wanted.actionShort + wanted.suppliesShort + wanted.fundsShort == 0)
            << wanted.actionShort << wanted.suppliesShort << wanted.fundsShort;
    }
    Play(fmt::format("tap {} \n wait 0.3", respond));
    const SectState& sect = Game::State().sect;
    // The exact costs were in hand, so a correct payment leaves 0 of each.
    EXPECT_EQ(std::tuple(sect.actionPoints, sect.supplies, sect.funds), std::tuple(0, 0, 0));
    EXPECT_FALSE(Part("SectResponsePopup").IsShown());
}

TEST_F(SectPages, AppointingAHeadIsMarkedFreeOfOrders) {
    Play("tap 宗门底部导航/Tab1");
    EXPECT_EQ(TextOf("宗门页面/Page1/BuildingViewport/Content/Building0/AssignCost"), "无需宗令");
}

TEST_F(SectPages, WithoutATutorialPromptAMessageStaysThroughTheNextRedraw) {
    Play("set guideActions []");
    // A tutorial prompt would have a claim on the same line, so the test makes sure that there is
    // none.
    ASSERT_EQ(SectGuideService::Prompt(Game::State()), "");
    SectScreen::ShowMessage("库房已清点。");
    // Changes nothing and serves just to have the screen redrawn.
    Arrange([](SectState&) {});
    EXPECT_EQ(TextOf("ActionMessage"), "库房已清点。");
}

// A band that grew line by line would move the pages over it a few units at a time.
TEST_F(SectPages, TheMessageBandIsSlimOrFullAndScrollsOnlyPastItsLargestHeight) {
    // Measured again at each call, since the band changes its height with the message.
    const auto band = [] { return Part("ActionMessage").WorldRect(); };
    // Gives count lines, the first without a number, so the last one is numbered count - 1.
    const auto lines = [](int count) {
        std::string text = "未使用的6点宗令已随本轮结束失效";
        for (int i = 1; i < count; ++i) text += fmt::format("\n第{}名弟子 · 任职研习：经验+25，1→2级，战力+12", i);
        return text;
    };
    struct Case {
        int lines;
        float least, most;
    };
    // One or two lines keep the band at 130 and three already give it the full 250, with nothing
    // between. The two lines come last, after forty, to show that the band shrinks back.
    for (const Case& wanted :
         {Case{1, 130, 130}, Case{3, 250, 250}, Case{5, 250, 250}, Case{40, 250, 250}, Case{2, 130, 130}}) {
        SectScreen::ShowMessage(lines(wanted.lines));
        Play("wait 0.1 \n audit");
        // Half a unit either way is allowed for rounding in the layout.
        EXPECT_GE(band().Height(), wanted.least - 0.5f) << wanted.lines;
        EXPECT_LE(band().Height(), wanted.most + 0.5f) << wanted.lines;
        // The pages end where the band begins, whatever its height.
        EXPECT_NEAR(Part("宗门页面").WorldRect().bottom, band().top, 0.5f) << wanted.lines;
    }
    // Every page keeps its buttons whole over the band at its largest, and the band scrolls to the last line.
    for (int tab = 0; tab < 5; ++tab) {
        Play(fmt::format("tap 宗门底部导航/Tab{} \n wait 0.2", tab));
        // The length differs from tab to tab, so every page gets a new message. The last has 44
        // lines and ends with number 43, which the drag below has to bring into view.
        SectScreen::ShowMessage(lines(40 + tab));
        Play("wait 0.1 \n audit");
    }
    Play("drag ActionMessage 0 2000 \n wait 0.3 \n see 第43名弟子 \n audit");
}

TEST(SectMessageBand, ATextThatNeedsTheLeastHeightToTheUnitStillGetsTheSlimBand) {
    // The slim height is still enough at exactly 130. Half a unit more goes straight to 250 and
    // not to 130.5.
    EXPECT_EQ(SectModeView::MessageBandHeight(130), 130);
    EXPECT_EQ(SectModeView::MessageBandHeight(130.5f), 250);
}

}  // namespace
