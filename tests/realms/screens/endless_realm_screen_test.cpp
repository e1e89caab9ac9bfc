/*
 * Drives the endless realm's window through scripted taps and reads back what it shows. Helpers
 * open the tab and lock the fourth domain, after which a test sets values in the state and checks
 * labels, buttons and costs. The window is expected to follow such changes without being reopened.
 * Locking must go through the confirmation, and a battle left unfinished is settled when the
 * window opens again.
 */
#include <gmock/gmock.h>

#include "modes/realms/screens/endless_secret_realm_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

namespace {

/// The fourth domain, whose floors cost 4 stamina each.
class EndlessRealmScreen : public PlayedGame {
protected:
    // Forty first clears are set before the window opens, so that the fourth domain can be
    // entered.
    void OpenTab() {
        Play(R"(enter
                set mainStageClears 40
                tap 游历
                tap MainMap/SecretRealm
                tap 秘境总览/ContentFrame/Tab2)");
    }
    void Lock() {
        OpenTab();
        // Cards count from 0, so Domain3 is the domain the screen calls the fourth.
        Play("tap Domain3/Card \n tap 确认入域");
    }

    // Made anew at each call, so a check after a Play step does not rely on an older reading.
    ScreenReading Screen() { return ScreenReading(The<EndlessSecretRealmModule>().GetNode()); }
};

TEST_F(EndlessRealmScreen, ARouteTakesExactlyItsCost) {
    Lock();
    EXPECT_EQ(Screen().TextOf("Status"),
              "今日最高第0层 · 当前第1层 · 奖励封顶第30层 · 今日锁定第4域 · 洗剑寒池\n真元 24/24");
    EXPECT_EQ(Screen().TextOf("Motto"), "天衍演阵 · 逐层问道\n三十层资源封顶");
    EXPECT_EQ(Screen().TextOf("TitlePlaque"), "天衍无尽境");

    // 4 is exactly the cost and 3 is one short. The price stays 4 in both rows, while the amount
    // held changes its colour.
    const std::tuple<int, const char*, bool, const char*> cases[] = {
        {4, "进入", true, "真元（<color=#3b6d11>4</color>/4）"},
        {3, "真元不足", false, "真元（<color=#a32d2d>3</color>/4）"},
    };
    for (const auto& [stamina, label, pressable, cost] : cases) {
        Play(fmt::format("set stamina {}", stamina));
        for (int route = 0; route < 3; ++route) {
            const std::string card = fmt::format("Route{}/Action", route);
            EXPECT_EQ(Screen().LabelOf(card + "/Enter"), label) << stamina;
            EXPECT_EQ(Screen().Pressable(card + "/Enter"), pressable) << stamina;
            EXPECT_EQ(Screen().TextOf(card + "/Cost"), cost);
        }
    }
    // The last case left 3 stamina, and the status line must have followed it down from 24.
    EXPECT_EQ(Screen().TextOf("Status"),
              "今日最高第0层 · 当前第1层 · 奖励封顶第30层 · 今日锁定第4域 · 洗剑寒池\n真元 3/24");

    // Stamina is ample here, so the waiting battle alone must be what blocks the button.
    Play("set stamina 40 \n set endlessSecretRealmRun.awaitingBattle true");
    EXPECT_EQ(Screen().LabelOf("Route1/Action/Enter"), "战斗中");
    EXPECT_FALSE(Screen().Pressable("Route1/Action/Enter"));
    Play("expect endlessSecretRealmRun.bracket 3");
}

TEST_F(EndlessRealmScreen, ABattleCutOffBeforeItsEndCountsAsLostWhenTheWindowOpensAgain) {
    Lock();
    // The window is closed before the battle is marked as waiting, so it is the reopening that
    // settles it. The domain is already locked, and its card opens the window without asking
    // again.
    Play(R"(tap 天衍无尽境/ContentFrame/Close
            set stamina 20
            set endlessSecretRealmRun.awaitingBattle true
            set endlessSecretRealmRun.selectedRoute 1
            tap Domain3/Card)");
    EXPECT_TRUE(Screen().Shown("Result"));
    EXPECT_EQ(Screen().TextOf("Result/Label"),
              "上次战斗已中断，按失败处理，不返还本次真元。\n第 1 层挑战失败，已扣除本次真元；可在第 1 层重试");
    EXPECT_EQ(Screen().LabelOf("Route0/Action/Enter"), "进入");
    // Stamina stays at the 20 set above: the lost battle is neither refunded nor charged a second
    // time.
    Play(R"(expect endlessSecretRealmRun.failed true
            expect endlessSecretRealmRun.awaitingBattle false
            expect stamina 20)");
}

TEST_F(EndlessRealmScreen, TheDayIsLockedOnlyOnceThePlayerConfirms) {
    OpenTab();
    // Cancelling must leave the day free, which active false shows; the second tap asks again, and
    // only then is bracket 3 stored.
    Play(R"(tap Domain3/Card
            see 入域确认
            see 确认进入第4域？
            see 今日锁定后不可更换其他域。
            tap 取消
            expect endlessSecretRealmRun.active false
            see 请选择今日要挑战的域
            tap Domain3/Card
            tap 确认入域
            expect endlessSecretRealmRun.active true
            expect endlessSecretRealmRun.bracket 3)");
    EXPECT_TRUE(The<EndlessSecretRealmModule>().GetNode().IsActive());
}

TEST_F(EndlessRealmScreen, TheRoutesNameTheirRisks) {
    Lock();
    const char* risks[] = {"稳路线\n风险较低\n", "险路线\n风险中等\n", "绝路线\n风险较高\n"};
    for (int route = 0; route < 3; ++route) {
        // Only the opening is compared, because what follows goes beyond the route's name and
        // risk.
        EXPECT_THAT(Screen().ReadOf(fmt::format("Route{}/Info", route)), testing::StartsWith(risks[route]));
    }
}

}  // namespace
