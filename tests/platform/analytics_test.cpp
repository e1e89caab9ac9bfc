/*
 * Checks what analytics sends and when, against one SDK that records and one that throws. Enable
 * hands over the SDK and the question of permission, Authorize opens the session, and the Track
 * calls then add events, which the tests read back from the recording SDK.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/analytics/recording_analytics_sdk.h"
#include "platform/analytics/tap_db_analytics.h"
#include "support/log_capture.h"
#include "support/running_game.h"

using namespace TapDBAnalytics;
using testing::ElementsAre;

namespace {

struct FailingSdk : RecordingAnalyticsSdk {
    void LogDeviceLogin() override {
        if (loginFails) throw std::runtime_error("offline");
    }
    void LogEvent(std::string_view, const AnalyticsProperties&) override { throw std::runtime_error("offline"); }

    bool loginFails = true;
};

TEST(Analytics, StaysOffInTheGameWhateverTheSettingsSay) {
    RunningGame game(SmallConfigs());
    Authorize("abc", false);
    TrackBattleStarted({});
    EXPECT_FALSE(IsReady());
}

TEST(Analytics, SendsOnlyWithPermissionAndNeverTheAccountId) {
    RunningGame game(SmallConfigs());
    RecordingAnalyticsSdk sdk;
    bool permitted = false;
    Enable(sdk, [&] { return permitted; });
    Authorize("abc", false);
    EXPECT_EQ(sdk.deviceLogins, 0);

    permitted = true;
    Authorize(" abc ", true);
    Authorize("abc", true);
    // The SDK is given a string of 32 hexadecimal digits in place of "abc".
    EXPECT_EQ(sdk.userId, "ba7816bf8f01cfea414140de5dae2223");
    game.State().realmIndex = 2;
    TrackGrowth(" cave ", "upgrade", Repeat("道", 200), 3);
    permitted = false;
    TrackGuide(1, 2, "view", "");

    // The session start and the growth. The second Authorize adds no event, and the guide step
    // comes after permission was withdrawn.
    ASSERT_EQ(sdk.events.size(), 2u);
    EXPECT_EQ(std::get<std::string>(sdk.events[0].properties["#startup_type"]), "returning");
    EXPECT_EQ(sdk.events[1].name, "#growth_action");
    // The spaces around the system are trimmed and the target is cut from 200 characters to 128,
    // counted as characters and not as bytes.
    const AnalyticsProperties growth = {{"#system", "cave"},
                                        {"#action", "upgrade"},
                                        {"#target_id", Repeat("道", 128)},
                                        {"#amount", 3},
                                        {"#event_schema", 1}};
    EXPECT_EQ(sdk.events[1].properties, growth);
    EXPECT_EQ(std::get<int>(sdk.events[1].common["#realm_index"]), 2);

    // Permission is given back first, so that the session can only be gone because of the reset.
    permitted = true;
    ResetAuthorization();
    EXPECT_FALSE(IsReady());
    EXPECT_EQ(sdk.userId, "");
}

TEST(Analytics, AFailingServiceNeverReachesTheGame) {
    TestHost host;
    FailingSdk sdk;
    LogCapture log;
    Enable(
        sdk, [] { return true; }, true);
    Authorize("abc", false);
    EXPECT_FALSE(IsReady());
    sdk.loginFails = false;
    Authorize("abc", false);
    EXPECT_TRUE(IsReady());
    // The first warning is from the failed login, the second from the start event, which throws
    // although the session itself is open.
    EXPECT_THAT(log.warnings, ElementsAre("[TapDB] 会话初始化失败，已继续以纯单机模式运行：offline",
                                          "[TapDB] 事件上报失败但不影响游戏：#game_session_start，offline"));
}

}  // namespace
