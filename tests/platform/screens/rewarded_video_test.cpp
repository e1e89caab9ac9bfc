/*
 * Tests rewarded videos from the request to the payment or refusal. Some tests use the game's own
 * local network, with its faults, and real waiting; the others put ScriptedAdSdk in its place,
 * which stores the callbacks it is given so that a test can fire them late, twice or in any order.
 * Requests go through RewardedAdService, and their outcome is read from the endings string, the
 * ore, the daily count of views and the error codes in the log.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/state/game_state.h"
#include "drive/hands.h"
#include "engine/widgets/slider.h"
#include "platform/ads/ad_debug_tools.h"
#include "platform/ads/ad_diagnostic_popup.h"
#include "platform/ads/gro_more_ad_manager.h"
#include "platform/ads/local_ad_sdk.h"
#include "platform/ads/rewarded_ad_service.h"
#include "support/log_capture.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// An ad network that answers only when the test does it.
struct ScriptedAdSdk final : AdSdk {
    void Start(const AdSdkConfig&, std::function<void(bool, std::string)> answer) override { started = answer; }
    // The failure callback is dropped, so a load here either is delivered by the test or stays
    // unanswered until the request runs out of time.
    void Load(const AdSlot&, std::function<void(RewardedVideo)> loaded,
              std::function<void(int, std::string)>) override {
        loads.push_back(loaded);
    }

    void Deliver(size_t load) {
        loads.at(load)([this](VideoListeners listeners) { shown.push_back(listeners); });
    }

    std::function<void(bool, std::string)> started;
    // A deque keeps references to its elements valid while it grows at the end. That matters
    // because an answer may ask for another load, or show another video, while it is still being
    // called from here.
    std::deque<std::function<void(RewardedVideo)>> loads;
    std::deque<VideoListeners> shown;
};

class Videos : public PlayedGame {
protected:
    bool Request() {
        return RewardedAdService::Get().TryShow({.placement = "test",
                                                 .rewardMutation = [](GameState& state) { ++state.ore; },
                                                 .onRewardGranted = [this] { endings += 'P'; },
                                                 .onNotRewarded = [this] { endings += '-'; }});
    }

    /// Puts the scripted network in the place of the game's own, and has it start.
    void EnterScripted() {
        Play("enter \n set ore 0");
        // The order counts: the service is pointed at the new manager first, then InitIfNeeded
        // makes it call Start, which fills `started`. Calling `started` before that would throw,
        // as it would still be empty.
        auto& ads = Scene::Current().Root().AddChild("Scripted").Add<GroMoreAdManager>(sdk);
        RewardedAdService::Build(ads);
        ads.InitIfNeeded();
        sdk.started(true, "");
    }

    /// In one frame, as after a pause.
    void Pass(double seconds) { Scene::Current().RunFrame(seconds); }

    std::vector<int> TakeFailureCodes() {
        std::vector<int> codes;
        // Takes the warnings out of the log, so each call reports only what came since the last
        // one. Lines without the mark 错误码： are skipped, and stoi stops at the first character
        // after the number.
        for (const auto& line : std::exchange(log.warnings, {})) {
            if (const auto parts = Split(line, "错误码："); parts.size() > 1) codes.push_back(std::stoi(parts[1]));
        }
        return codes;
    }

    ScriptedAdSdk sdk;
    LogCapture log;
    /// 'P' for each request that was paid, '-' for each that was not.
    std::string endings;
};

TEST_F(Videos, AreRefusedBeforeTheLoginWhileOneIsOpenAndAfterTheTenth) {
    // Asking also starts a video when it is allowed. With 9 views counted the first request is the
    // tenth and is let through, the second finds it open, and the third comes after it was paid.
    // Refused requests get no answer, so endings holds one P.
    const auto refusal = [this] { return Request() ? "" : RewardedAdService::Get().BlockReason(true); };
    EXPECT_EQ(refusal(), "你尚未完成隐私授权与实名认证，当前无法播放激励视频");
    Play("enter \n set adViewsToday 9");
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(refusal(), "已有激励视频正在请求或播放");
    Play("wait 5.2");
    EXPECT_EQ(refusal(), "今日激励视频次数已达上限");
    EXPECT_EQ(endings, "P");
}

TEST_F(Videos, ARequestMayLeaveOutItsPaymentAndItsAnswers) {
    EnterScripted();
    for (const bool rewarded : {true, false}) {
        ASSERT_TRUE(RewardedAdService::Get().TryShow({.placement = "bare"}));
        sdk.Deliver(sdk.loads.size() - 1);
        if (rewarded) sdk.shown.back().rewardArrived(true, 0, {});
        sdk.shown.back().closed();
        EXPECT_FALSE(RewardedAdService::Get().IsPending());
    }
    EXPECT_EQ(Game::State().adViewsToday, 1);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Videos, PayOnceAndOnlyForAValidRewardBeforeTheClose) {
    EnterScripted();
    // Every order of four callbacks: a valid Reward, an Invalid one, Closed, video Error.
    int paid = 0;
    // Two bits of `order` choose each call, lowest first, which makes 256 orders of four. Order
    // 228, binary 11100100, gives R, I, C, E; the first end is the C at 2 and R stands before it,
    // so it is paid. Order 3 starts with E and is not.
    for (int order = 0; order < 256; ++order) {
        Game::Change([](GameState& state) { state.adViewsToday = 0; }, false);
        endings.clear();
        ASSERT_TRUE(Request());
        sdk.Deliver(sdk.loads.size() - 1);
        // The listeners of the request before have no say in this one.
        if (order > 0) sdk.shown[order - 1].rewardArrived(true, 0, {}), sdk.shown[order - 1].closed();

        std::string calls;
        for (int shift = 0; shift < 8; shift += 2) calls += "RICE"[order >> shift & 3];
        // A closing call at the end makes sure that every order has an end to find and that the
        // request is over before the next round asks.
        calls += 'C';
        const VideoListeners& video = sdk.shown.at(order);
        for (const char call : calls) {
            call == 'C' ? video.closed() : call == 'E' ? video.videoError() : video.rewardArrived(call == 'R', 0, {});
        }
        const size_t end = calls.find_first_of("CE");
        const bool earned = calls[end] == 'C' && calls.find('R') < end;
        paid += earned;
        EXPECT_EQ(endings, earned ? "P" : "-") << calls;
        EXPECT_EQ(Game::State().adViewsToday, earned) << calls;
    }
    // Counted over all rounds, so a payment made late by the listeners of an earlier round would
    // show here too.
    EXPECT_EQ(Game::State().ore, paid);
}

TEST_F(Videos, AnswersThatComeAfterTheirTimeAreIgnored) {
    EnterScripted();
    Request();
    Pass(31);
    sdk.Deliver(0);
    EXPECT_THAT(sdk.shown, IsEmpty());
    EXPECT_THAT(TakeFailureCodes(), ElementsAre(-1109));

    Request();
    Pass(20);
    sdk.Deliver(sdk.loads.size() - 1);
    Pass(161);
    sdk.shown.at(0).rewardArrived(true, 0, {});
    sdk.shown[0].closed();
    EXPECT_EQ(endings, "--");
    EXPECT_EQ(Game::State().ore, 0);
}

TEST_F(Videos, APreloadedOneIsShownAtOnceForHalfAnHour) {
    EnterScripted();
    Pass(0.1);
    sdk.Deliver(0);
    Pass(1790);
    // The video loaded 1790 seconds ago is shown without another delivery. The second one is 1810
    // seconds old when asked for, past the 1800 of half an hour, so nothing is shown and a third
    // load goes out.
    Request();
    sdk.shown.at(0).closed();
    Pass(1.1);
    sdk.Deliver(1);
    Pass(1810);
    Request();
    EXPECT_EQ(sdk.shown.size(), 1);
    EXPECT_EQ(sdk.loads.size(), 3);
}

// The stand-in video's bar tells what its label tells: the time that is left.
TEST_F(Videos, TheCountdownsBarDrainsAsItsSecondsRunOut) {
    Play("enter");
    Request();
    Play("wait 1.1 \n see 还剩 4 秒");
    const Slider& bar = *The<LocalAdSdk>().GetNode().FindDeep("Countdown")->Get<Slider>();
    // The video runs 5 seconds: after 1.1 of them 3.9 are left, which is 0.78 of the bar and
    // rounds up to 4 on the label. Two seconds later 1.9 are left, so 0.38 and 2.
    EXPECT_NEAR(bar.Value(), 0.78f, 0.01f);
    Play("wait 2 \n see 还剩 2 秒");
    EXPECT_NEAR(bar.Value(), 0.38f, 0.01f);
}

TEST_F(Videos, EveryFailureIsReportedAndPaysNothing) {
    using enum LocalAdSdk::Fault;
    const std::pair<LocalAdSdk::Fault, std::vector<int>> cases[] = {
        {StartFails, {-1002, -1102}}, {LoadError, {20001, 20001}}, {EmptyAd, {-1105, -1105}},
        {ShowThrows, {-1106, -1106}}, {VideoError, {-1107}},       {InvalidReward, {-1108}},
        {Silence, {-1109}},
    };
    for (const auto& [fault, codes] : cases) {
        Play("restart");
        The<LocalAdSdk>().fault = fault;
        Play("enter");
        TakeFailureCodes();
        Request();
        // An invalid reward only comes when the video has run to its end. The other faults get 31
        // seconds in all, enough for a silent network to reach its time limit.
        Play(fault == InvalidReward ? "wait 5.2" : "wait 1 \n away 30");
        EXPECT_EQ(TakeFailureCodes(), codes);
        EXPECT_EQ(std::exchange(endings, ""), "-");
        EXPECT_EQ(Game::State().adViewsToday, 0);
    }
}

TEST_F(Videos, TheDiagnosticPopupKeepsTheLastSixFailuresOnceSwitchedOn) {
    The<GroMoreAdManager>().ids.appId = "请替换";
    Play("enter");
    TakeFailureCodes();
    Request();
    EXPECT_THAT(TakeFailureCodes(), ElementsAre(-1001, -1102));
    Play("not 广告诊断记录");

    *AdDiagnosticPopup::PopupEnabled = true;
    // One failure by hand and six from the requests make seven, so the first must have been pushed
    // out and no record 7 exist.
    AdDiagnosticPopup::ShowFailure("最早的", "");
    The<GroMoreAdManager>().ids.rewardSlotId = " ";
    for (int i = 0; i < 6; ++i) Request();
    Play("wait 0.3 \n audit \n tap 复制记录 \n see 已复制");
    EXPECT_THAT(Machine().Clipboard(), testing::AllOf(HasSubstr("错误码：-1101"), HasSubstr("记录 6"),
                                                      Not(HasSubstr("记录 7")), Not(HasSubstr("最早的"))));
}

TEST_F(Videos, TenQuickTapsInTheCornerOpenTheLogOnlyWhileDebugging) {
    const auto tap = [this](int times) {
        while (times-- > 0) Hands::TapAt(driver.Session(), {1070, 1910});
    };
    Play("waitfor 健康游戏忠告");
    Machine().Settings().SetInt("Veyrhold.AdDebugEnabled", 1);
    tap(10);
    Machine().developmentBuild = true;
    tap(9);
    // The pause starts the count anew, so nine taps before it and nine after do not open the log,
    // though they are 18 together.
    Play("wait 2.1");
    tap(9);
    Play("not Ad Debug Logs");
    tap(1);
    Play("see GroMore初始化=True，已发布配置=True");
    tap(10);
    Play("see Ad Debug Logs");
}

}  // namespace
