/*
 * Plays the real game from short scripts and checks how the sect mode is offered, hidden, left and
 * entered again. Play runs the taps and waits, after which nodes found by path under the main
 * canvas are compared with Game::State or with the save file read back through Machine(). Where a
 * tap cannot do it, SectModeShell and SectModeRuntimeInstaller are called directly. A script has
 * to pass the gate with "enter" before the entry can be tapped, and founding a sect needs
 * realmIndex 2 and 30 mainStageClears set first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/root/game_bootstrap.h"
#include "core/save/save_envelope.h"
#include "engine/ui.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/screens/sect_mode_runtime_installer.h"
#include "sect/screens/sect_mode_shell.h"
#include "sect/screens/sect_release_art.h"
#include "support/held_save_thread.h"
#include "support/log_capture.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

using testing::ElementsAre;

namespace {

// Errors matches this as a prefix, so the logged error may go on with details of what is lacking.
constexpr std::string_view kIncomplete = "[宗门发布阻断] Game场景缺少已保存且完整的宗门UI或关键引用";

class SectShell : public PlayedGame {
protected:
    // Looked up again at every call, so it follows a restart or a reload instead of keeping a node
    // of the scene before. The canvas has to exist, since the result is dereferenced at once.
    static Node& Canvas() { return *Scene::Current().Find("主界面"); }
    static Node& Part(std::string_view path) { return *Canvas().Find(path); }
    // Asks for the node's own switch, which can be on under a closed parent. IsShown is used where
    // the player has to see the node.
    static bool Active(std::string_view path) { return Part(path).IsActive(); }

    void ExpectModeTakenAway() {
        for (const char* path : {"宗门模式", "宗门入口", "宗门模式切换控制"}) EXPECT_FALSE(Active(path)) << path;
    }

    // Leaves the game on the fourth tab of a newly founded sect. The returned reference belongs to
    // the current scene, so a caller may leave and re-enter the mode but must not restart the game
    // while holding it.
    ScrollView& OpenTheMapOfANewSect() {
        Play(R"(enter
                set realmIndex 2
                set mainStageClears 30
                tap 宗门入口
                tap Founding/Found
                tap 宗门底部导航/Tab4)");
        return *Part("宗门模式/宗门页面/Page4/MapViewport").FirstBelow<ScrollView>();
    }

    static int Errors(const LogCapture& log) {
        return static_cast<int>(
            std::ranges::count_if(log.errors, [](const std::string& error) { return error.starts_with(kIncomplete); }));
    }
};

TEST_F(SectShell, TheEntryWaitsBehindTheGateAndAppearsWithTheGame) {
    // Set up before the game starts, so an error logged during the start counts as well.
    LogCapture log;
    Play("waitfor 健康游戏忠告 \n wait 0.5");
    for (const char* path : {"宗门入口", "宗门模式切换控制", "模块容器", "底部导航"})
        EXPECT_FALSE(Part(path).IsShown()) << path;
    Play("enter \n see 宗门");
    EXPECT_TRUE(Part("宗门入口").IsShown());
    EXPECT_FALSE(Active("宗门模式"));
    EXPECT_TRUE(log.errors.empty());
    const Sprite* icon = Part("宗门入口/Icon").Get<Image>()->GetSprite();
    // Two missing sprites would compare equal below, so a null one stops the test here.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon, SectReleaseArt::Navigation(0)) << "the entry wears the sect page's own picture";
}

TEST_F(SectShell, AnIncompleteScreenTakesTheWholeModeAwayWithOneError) {
    Play("enter");
    const std::function<void()> breaks[] = {
        [] { Part("宗门模式/宗门页面/Page4/ForecastEntry").Destroy(); },
        [] {
            // An entry that cannot be pressed.
            Part("宗门入口").Destroy();
            // A bare child under the same name: a check that looks for the name alone would still
            // find it.
            Canvas().AddChild("宗门入口");
        },
        [] { Part("宗门模式/SectDispositionPopup/Card/DispositionCard2").Destroy(); },
    };
    for (const auto& breakScreen : breaks) {
        // The restart brings back what the last break destroyed. The log is opened after it, so
        // the count covers the break and the installer's check and nothing from the start.
        Play("restart");
        LogCapture log;
        breakScreen();
        SectModeRuntimeInstaller::InstallReleaseScene();
        ExpectModeTakenAway();
        EXPECT_EQ(Errors(log), 1);
    }
}

TEST_F(SectShell, TheCheckRunsAgainAfterAReloadOnceTheGateOpens) {
    Play("enter");
    LogCapture log;
    // The reload puts the game behind its gate again, which leaves time to damage the screen
    // before the check is due.
    Scene::Current().Reload();
    Play("wait 0.1");
    Part("宗门模式/宗门页面/Page4/ForecastEntry").Destroy();
    // The part is already gone but nothing is reported: the check waits for the gate, and the same
    // log gets its one error after the three seconds below.
    EXPECT_EQ(Errors(log), 0);
    Play("wait 3 \n see 游历");
    ExpectModeTakenAway();
    EXPECT_EQ(Errors(log), 1);
}

TEST_F(SectShell, AnEntrySwitchedOffHidesTheModeQuietly) {
    Play("enter");
    LogCapture log;
    The<SectModeShell>().SetEntryEnabled(false);
    // The installer's check runs on a whole screen here. The three nodes go off just as for a
    // broken one, and the empty log is what tells the two cases apart.
    SectModeRuntimeInstaller::InstallReleaseScene();
    ExpectModeTakenAway();
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SectShell, SwitchingTheEntryOffInTheSectSendsThePlayerBack) {
    Play("enter \n tap 宗门入口 \n see 开宗条件");
    auto& shell = The<SectModeShell>();
    shell.SetEntryEnabled(false);
    Play("see 游历 \n not 开宗条件");
    EXPECT_FALSE(Active("宗门入口"));
    // Switching the entry back on offers the mode again but does not return the player to it; that
    // takes the tap below.
    shell.SetEntryEnabled(true);
    Play("tap 宗门入口 \n see 开宗条件");
    EXPECT_TRUE(shell.InSectMode());
}

TEST_F(SectShell, EnteringMarksTheFirstVisitAndTheFirstVisitWhenFoundingIsOpen) {
    using namespace SectGuideService;
    // Lists the marks in this fixed order, whatever order they were made in, so ElementsAre can
    // compare them directly.
    const auto marks = [] {
        std::vector<std::string> seen;
        for (const char* mark : {kEntrySeen, kUnlockSeen})
            if (Has(Game::State(), mark)) seen.emplace_back(mark);
        return seen;
    };
    // The restart comes after the visit, so the mark is read from the save and not from what was
    // left in memory.
    Play("enter \n tap 宗门入口 \n tap 返回个人 \n restart \n enter");
    EXPECT_THAT(marks(), ElementsAre(kEntrySeen));
    // A copy, since the state itself moves on. The second visit must add nothing to it.
    const auto before = Game::State().guideActions;
    Play("tap 宗门入口 \n tap 返回个人");
    EXPECT_EQ(Game::State().guideActions, before);

    // Founding opens without a visit to the sect, and the dot has to come up by itself within the
    // wait.
    Play("set realmIndex 2 \n set mainStageClears 30 \n wait 1.1");
    const auto dotShown = [] { return Part("宗门入口/RedDotAnchor/RedDot").IsShown(); };
    EXPECT_TRUE(dotShown());
    Play("tap 宗门入口 \n tap 返回个人");
    EXPECT_FALSE(dotShown());
    Play("restart \n enter");
    EXPECT_THAT(marks(), ElementsAre(kEntrySeen, kUnlockSeen));
}

TEST_F(SectShell, AManagementStepIsSavedAsItIsMadeWithoutWaitingForTheDisk) {
    // In the window the sect screen's steps are handed to the save's own thread as they are made; the tap goes on.
    Play("enter \n set realmIndex 2 \n set mainStageClears 30 \n tap 宗门入口");
    // Reads and opens the file anew at each call, so it tells what has reached the disk and not
    // what the game holds in memory.
    const auto saved = [this] { return SaveEnvelope::Open(Machine().ReadFile(Game::Root().Saves().MainPath())).state; };
    {
        // Nothing is written while this lives. Leaving the block releases the save thread, so the
        // file may be read again after it.
        const HeldSaveThread held(Machine());
        Play("tap Founding/Found");
        ASSERT_TRUE(Game::State().sect.founded);
        // An earlier save must be readable here, or the unfounded sect below would prove nothing
        // about the pending write.
        ASSERT_TRUE(saved());
        EXPECT_FALSE(saved()->sect.founded) << "the tap waited for the write";
    }
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->sect.founded);
}

TEST_F(SectShell, LeavingTheSectLeavesNothingOfItOnScreen) {
    Play(R"(enter
            set realmIndex 2
            set mainStageClears 30
            tap 宗门入口
            tap Founding/Found
            tap Overview/PersonalRewardEntry
            see 每周俸禄)");
    // The popup covers the way back; the mode can still be left under it, as when the entry is switched off.
    The<SectModeShell>().ShowPersonal();
    Play(R"(not 每周俸禄
            see 游历
            audit
            tap 宗门入口
            not 每周俸禄
            tap 宗门底部导航/Tab4
            tap Node_node_home
            wait 0.3)");
    // Makes sure the popup was really open, since its absence after the next visit would otherwise
    // mean nothing.
    EXPECT_TRUE(Part("宗门模式/宗门页面/Page4/NodePopup").IsShown());
    Play("tap 返回个人 \n tap 宗门入口 \n audit");
    EXPECT_FALSE(Part("宗门模式/宗门页面/Page4/NodePopup").IsShown());
    EXPECT_FALSE(Part("全局顶栏").IsShown());

    // Leaves two windows open, the selector having been opened from a slot of the expedition
    // popup. Leaving the mode must close both.
    Play("tap ExpeditionTeamButton \n wait 0.3 \n tap ExpeditionPopup/Card/Slot1 \n wait 0.3");
    The<SectModeShell>().ShowPersonal();
    Play("tap 宗门入口 \n audit");
    for (const char* popup : {"ExpeditionPopup", "MemberSelector"})
        EXPECT_FALSE(Part(std::string("宗门模式/") + popup).IsShown()) << popup;

    Play("tap 宗门底部导航/Tab0 \n tap HistoryDetail \n wait 0.3");
    ASSERT_TRUE(Part("宗门模式/SectHistoryPopup").IsShown());
    The<SectModeShell>().ShowPersonal();
    Play("tap 宗门入口 \n audit");
    EXPECT_FALSE(Part("宗门模式/SectHistoryPopup").IsShown()) << "the chronicle closes on leaving";
}

TEST_F(SectShell, LockedTabsAndButtonsReadAsDarkAndFadedUntilTheyOpen) {
    constexpr Color kLocked{0.32f, 0.32f, 0.32f, 0.55f};
    const auto tabIcon = [](int tab) -> const Graphic& {
        return *Part(fmt::format("宗门模式/宗门底部导航/Tab{}/Icon", tab)).Get<Image>();
    };
    const auto pressable = [](int tab) {
        return Part(fmt::format("宗门模式/宗门底部导航/Tab{}", tab)).Get<Button>()->Interactable();
    };
    // The conditions for founding are met but no sect is founded yet, so the first tab is the one
    // that opens.
    Play("enter \n set realmIndex 2 \n set mainStageClears 30 \n tap 宗门入口");
    EXPECT_EQ(tabIcon(0).ShownColor(), kWhite);
    EXPECT_TRUE(pressable(0));
    for (int tab = 1; tab < 5; ++tab) {
        EXPECT_EQ(tabIcon(tab).ShownColor(), kLocked) << tab;
        EXPECT_FALSE(pressable(tab)) << tab;
    }

    Play("tap Founding/Found \n tap 宗门底部导航/Tab1");
    for (int tab = 0; tab < 5; ++tab) {
        EXPECT_EQ(tabIcon(tab).ShownColor(), kWhite) << tab;
        EXPECT_TRUE(pressable(tab)) << tab;
    }
    // A button of a popup that is still closed is tinted as well.
    auto& upgrade = *Part("宗门模式/BuildingDetailPopup/Card/Upgrade").Get<Button>();
    // No frame runs between this and the check, so the tint has to be applied by the call itself.
    upgrade.SetInteractable(false);
    EXPECT_EQ(upgrade.Target()->ShownColor(), kLocked);
}

TEST_F(SectShell, ASectOutOfStepWithTheTablesIsSavedInStepOnOpeningAndOneInStepIsNotSavedAgain) {
    Play("enter \n set realmIndex 2 \n set mainStageClears 30 \n tap 宗门入口 \n tap Founding/Found \n tap 返回个人");
    const std::string path = Game::Root().Saves().MainPath();
    const auto savedPairs = [&] { return SaveEnvelope::Open(Machine().ReadFile(path)).state->sect.diplomacy.size(); };
    const size_t pairs = Game::State().sect.diplomacy.size();
    ASSERT_GT(pairs, 0u);
    // As a save from before the rival sects knew one another.
    Game::Change([](GameState& state) { state.sect.diplomacy.clear(); }, false);
    ASSERT_EQ(savedPairs(), pairs);
    Game::Root().SaveNow();
    ASSERT_EQ(savedPairs(), 0u);

    Play("tap 宗门入口");
    EXPECT_EQ(savedPairs(), pairs);
    Play("tap 返回个人");
    // The whole file is compared, not just the pairs, so a needless save that changed any byte of
    // it would show.
    const std::string inStep = Machine().ReadFile(path);
    Play("tap 宗门入口");
    EXPECT_EQ(Machine().ReadFile(path), inStep);
}

TEST_F(SectShell, TheMapKeepsItsPlaceWithinAVisitAndIsCentredOnTheNext) {
    ScrollView& map = OpenTheMapOfANewSect();
    const Vec2 centred = map.NormalizedPosition();
    Play("drag MapViewport 300 -300 \n tap 宗门底部导航/Tab0 \n tap 宗门底部导航/Tab4");
    // Read after going to another tab and back, so the difference from the centred position shows
    // both that the drag moved the map and that changing tabs did not undo it.
    const Vec2 dragged = map.NormalizedPosition();
    EXPECT_NE(dragged, centred);
    Play("tap 返回个人 \n tap 宗门入口");
    EXPECT_EQ(map.NormalizedPosition(), centred);
}

TEST_F(SectShell, TheMapIsCentredOnTheActiveFormationWhereverItStands) {
    ScrollView& map = OpenTheMapOfANewSect();
    const Vec2 window = Part("宗门模式/宗门页面/Page4/MapViewport").Size();
    const Vec2 content = Part("宗门模式/宗门页面/Page4/MapViewport/MapContent").Size();
    const SectConfigs& configs = SectConfigs::Load();
    // The node stands a little left of the middle across, and in the middle upright.
    const auto centredOn = [&](std::string_view nodeId) {
        const SectNodeConfig& row = *configs.Node(nodeId);
        // The scroll range is the content less the window. With a window of 400 on a content of
        // 1000, a node at 500 gives (500 - 188) / 600 = 0.52, and a node at 100 falls below 0 and
        // is held at the edge.
        return Vec2{std::clamp((configs.WorldMapX(row) - 0.47f * window.x) / (content.x - window.x), 0.0f, 1.0f),
                    std::clamp((configs.WorldMapY(row) - 0.5f * window.y) / (content.y - window.y), 0.0f, 1.0f)};
    };
    const auto visit = [&](std::string_view nodeId) {
        // The formation moves while the map is open, but the map is centred on entering the mode,
        // hence the way out and back.
        Game::Change([&](GameState& state) { state.sect.formations[0].nodeId = nodeId; });
        Play("tap 返回个人 \n tap 宗门入口 \n wait 0.1");
        return map.NormalizedPosition();
    };
    for (const char* nodeId : {"node_sunset_garden", "node_star_shoal"}) {
        const Vec2 wanted = centredOn(nodeId);
        // A node near the edge is clamped to 0 or 1 and would match even with a wrong formula, so
        // both nodes must lie strictly inside.
        ASSERT_GT(wanted.y, 0) << nodeId;
        ASSERT_LT(wanted.y, 1) << nodeId;
        const Vec2 seen = visit(nodeId);
        EXPECT_NEAR(seen.x, wanted.x, 0.001f) << nodeId;
        EXPECT_NEAR(seen.y, wanted.y, 0.001f) << nodeId;
    }
    const Vec2 home = centredOn("node_home");
    const Vec2 lost = visit("node_gone");
    EXPECT_NEAR(lost.x, home.x, 0.001f) << "a formation on land the tables no longer know is brought home";
    EXPECT_NEAR(lost.y, home.y, 0.001f);
}

}  // namespace
