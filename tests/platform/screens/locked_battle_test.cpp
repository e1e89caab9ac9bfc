/*
 * Starts a battle in each of several game modes, locks the game while the battle is being shown,
 * and checks what the mode makes of the unfinished fight. Each test hands LockDuring the script
 * that leads into the battle, then plays on with a login in the same session or with a restart.
 * The checks after that compare progress and stamina or other costs with their values before the
 * battle, and several tests fight it again to show that the mode still works.
 */
#include <gmock/gmock.h>

#include "drive/sight.h"
#include "platform/gate/local_store_sdk.h"
#include "platform/gate/platform_compliance.h"
#include "support/played_game.h"

using testing::AnyOf;
using testing::StartsWith;

namespace {

/// Minor protection that strikes while a battle is being played back.
class LockedBattle : public PlayedGame {
protected:
    /// Locks the game a second into the battle that `script` starts.
    void LockDuring(std::string_view script) {
        Play(script);
        Play("wait 1 \n see 回合");
        The<LocalStoreSdk>().EmitAntiAddiction(2005, "今日游戏时间已到");
        Play("wait 0.1 \n see 今日游戏时间已到 \n not 回合");
        EXPECT_FALSE(PlatformCompliance::CanStartThirdPartySdks());
        // It is not enough that the gate is drawn on top: anything that can still be tapped must
        // belong to the login gate or the consent page, or the player could act in the locked game
        // behind them.
        for (const Tappable& tappable : Tappables(driver.Session().GetScene())) {
            EXPECT_THAT(tappable.node->Path(),
                        AnyOf(StartsWith("主界面/TapTap防沉迷/"), StartsWith("主界面/隐私与健康提示/")));
        }
    }
};

// Starts with a line break so that it can be put straight after another step. Most tests add it
// only after the login, for the second battle.
constexpr std::string_view kStrong = R"(
    set attack 900000
    set defense 90000
    set maxHp 9000000
    set hp 9000000)";

// The braces of the JSON would be read as placeholders by fmt::format, so this script is played as
// it stands and never used as a format string.
constexpr std::string_view kSectBattle = R"(enter
    set realmIndex 2
    set mainStageClears 30
    set fellows [{"id":"fellow_chidou","acquired":true,"level":60,"stars":5},{"id":"fellow_shidun","acquired":true,"level":60,"stars":5},{"id":"fellow_xiaoman","acquired":true,"level":60,"stars":5},{"id":"fellow_mushiqi","acquired":true,"level":60,"stars":5},{"id":"fellow_yanling","acquired":true,"level":60,"stars":5}]
    tap 宗门入口
    tap Founding/Found
    tap 宗门底部导航/Tab4
    tap ExpeditionTeamButton
    wait 0.3
    tap ExpeditionPopup/Card/Slot0
    wait 0.3
    tap MemberSelector/Card/Card0
    tap ExpeditionPopup/Card/Slot1
    wait 0.3
    tap MemberSelector/Card/Card0
    tap ExpeditionPopup/Card/Slot2
    wait 0.3
    tap MemberSelector/Card/Card0
    tap ExpeditionPopup/Card/Slot3
    wait 0.3
    tap MemberSelector/Card/Card0
    tap ExpeditionPopup/Card/Slot4
    wait 0.3
    tap MemberSelector/Card/Card0
    tap ExpeditionPopup/Card/Close
    tap Node_node_field
    tap NodeAction
    wait 0.3
    tap ConfirmBattle)";

// The state as it was before the battle was confirmed: no session left open or waiting for its
// follow-up, the funds, supplies and action points whole, and the node still neutral.
constexpr std::string_view kSectPaidNothing = R"(
    expect sect.sectBattleSession.active false
    expect sect.sectBattleSession.postBattlePending false
    expect sect.funds 1800
    expect sect.supplies 690
    expect sect.actionPoints 5
    expect sect.nodes.1.ownerId "neutral")";

TEST_F(LockedBattle, ATowerFloorIsNeitherWonNorLostAndCanBeClimbedAfterTheLogin) {
    LockDuring(fmt::format(
        "enter \n set mainStageClears 4 {} \n tap MainMap/Tower \n tap 问道塔窗口/ContentFrame/Challenge", kStrong));
    Play(R"(login
            see 问道塔
            expect towerHighestFloor 0
            tap 问道塔窗口/ContentFrame/Challenge
            tap BattleTop/Skip
            waitfor 战斗回合
            wait 0.3
            tap BattleResultPanel/Card/Confirm
            expect towerHighestFloor 1)");
}

TEST_F(LockedBattle, AnExpeditionKeepsItsRouteAndItsParty) {
    // The stamina left is 54 of 60 because entering the realm is paid for and stays paid. Only the
    // fight on the route is undone: the depth is still 0 and the party unhurt, so the same route
    // can be tapped again.
    LockDuring(R"(enter
                  set mainStageClears 30
                  set stamina 60
                  tap 游历
                  tap MainMap/SecretRealm
                  tap Domain0/Card
                  tap ContentFrame/Enter
                  tap Routes/Route1)");
    Play(fmt::format(R"(login
                        expect secretRealmRun.active true
                        expect secretRealmRun.depth 0
                        expect secretRealmRun.partyHpPercent 100
                        expect stamina 54
                        {}
                        tap Routes/Route1
                        tap BattleTop/Skip
                        waitfor 战斗回合
                        wait 0.3
                        tap BattleResultPanel/Card/Confirm
                        expect secretRealmRun.depth 1)",
                     kStrong));
}

TEST_F(LockedBattle, TheRogueTrialGivesTheStagesStaminaBack) {
    // A stage costs 2 stamina. The locked one is given back, so 60 is expected after the login,
    // and 58 after the stage has been fought to its end; 56 would mean that both attempts were
    // paid.
    LockDuring(R"(enter
                  set mainStageClears 30
                  set stamina 60
                  tap 游历
                  tap MainMap/SecretRealm
                  tap 秘境总览/ContentFrame/Tab1
                  tap Domain1/Card
                  tap 锁定并挑战)");
    Play(fmt::format(R"(login
                        expect stamina 60
                        expect secretRogueRun.stage 0
                        expect secretRogueRun.failed false
                        {}
                        tap 太初幻境/ContentFrame/Challenge
                        tap BattleTop/Skip
                        waitfor 战斗回合
                        wait 0.3
                        tap BattleResultPanel/Card/Confirm
                        expect secretRogueRun.awaitingChoice true
                        expect stamina 58)",
                     kStrong));
}

constexpr std::string_view kOpenEndless = "tap 游历 \n tap MainMap/SecretRealm \n tap 秘境总览/ContentFrame/Tab2";

constexpr std::string_view kEndlessBattle = R"(enter
    set mainStageClears 30
    set stamina 60
    tap 游历
    tap MainMap/SecretRealm
    tap 秘境总览/ContentFrame/Tab2
    tap Domain0/Card
    tap 确认入域
    tap Route0/Action/Enter)";

// A route costs 3 stamina here: back to 60 after the lock, then 57 once the route is won and floor
// 2 reached. The audit runs after a pause of 1.5 seconds.
TEST_F(LockedBattle, TheEndlessRealmGivesTheRouteBackAndOffersItAgain) {
    LockDuring(kEndlessBattle);
    Play(fmt::format(R"(login
                        see 战斗中断，已退回本次真元
                        wait 1.5
                        audit
                        expect endlessSecretRealmRun.awaitingBattle false
                        expect stamina 60
                        {}
                        tap Route0/Action/Enter
                        tap BattleTop/Skip
                        waitfor 战斗回合
                        wait 0.3
                        tap BattleResultPanel/Card/Confirm
                        expect endlessSecretRealmRun.currentFloor 2
                        expect stamina 57)",
                     kStrong));
}

TEST_F(LockedBattle, TheEndlessRealmDoesNotCountABattleLeftLockedAsLost) {
    LockDuring(kEndlessBattle);
    // No login follows the lock here, so the run is read back from the save. It must still stand
    // on floor 1 with all 60 stamina, and opening it must not report an interrupted battle.
    Play(fmt::format(R"(restart
                        enter
                        {}
                        tap Detail/Action
                        not 上次战斗已中断
                        expect endlessSecretRealmRun.failed false
                        expect endlessSecretRealmRun.currentFloor 1
                        expect stamina 60)",
                     kOpenEndless));
}

// This mode keeps the payment and the challenge instead of returning them. Stamina goes from 20 to
// 14 once for both battles, where a second payment would leave 8, and the serial stays 1 because
// resuming does not count as a new challenge.
TEST_F(LockedBattle, TheWeeklyGuardResumesTheSameChallengeWithoutPayingAgain) {
    LockDuring(R"(enter
                  set mainStageClears 30
                  set stamina 20
                  tap 游历
                  tap MainMap/SecretRealm
                  tap 秘境总览/ContentFrame/Tab3
                  tap Domain0/Card
                  tap 确认锁域
                  tap 镇脉守关/ContentFrame/Challenge)");
    Play(fmt::format(R"(login
                        expect weeklyGuardRun.challengeSerial 1
                        {}
                        tap 恢复挑战
                        tap BattleTop/Skip
                        waitfor 战斗回合
                        wait 0.3
                        tap BattleResultPanel/Card/Confirm
                        expect weeklyGuardRun.highestStage 1
                        expect stamina 14)",
                     kStrong));
}

TEST_F(LockedBattle, ASectBattleIsCancelledWithEverythingPaidBack) {
    LockDuring(kSectBattle);
    Play(fmt::format("login \n see 宗门战斗中断，已退回本次消耗 {}", kSectPaidNothing));
    // The party is not chosen again: the five members picked before the lock must still be in
    // their slots for the battle to be confirmed.
    Play(R"(tap Node_node_field
            tap NodeAction
            wait 0.3
            tap ConfirmBattle
            tap BattleTop/Skip
            waitfor 战斗回合
            wait 0.3
            tap BattleResultPanel/Card/Confirm
            wait 0.3
            tap Disposition0
            expect sect.nodes.1.ownerId "player")");
}

TEST_F(LockedBattle, ASectBattleLeftLockedIsPaidBackOnTheNextStart) {
    LockDuring(kSectBattle);
    // The refund has to come from loading the save this time. The wait gives the game half a
    // second to make it before the values are read.
    Play(fmt::format("restart \n enter \n wait 0.5 {}", kSectPaidNothing));
}

}  // namespace
