/*
 * Takes a new game through its start-up pages by tapping and typing. `LogIn` answers the gate
 * until the player is authorized, and `Enter` then clears away what may lie over the main screen.
 * Optional steps are passed over when their control cannot be tapped.
 */
#include "drive/enter.h"

#include "drive/drive_failure.h"
#include "drive/game_session.h"
#include "drive/hands.h"
#include "drive/sight.h"
#include "platform/gate/platform_compliance.h"
#include "platform/gate/tap_tap_compliance_manager.h"

namespace {

constexpr std::string_view kPlayerName = "无名";
constexpr int kMostAttempts = 60;
constexpr int kFramesBetweenAttempts = 6;
/// Enough for the screens behind the gate to have their first frames.
constexpr int kSettlingFrames = 3;

/// Deals with whatever page of the gate is up.
void AnswerGate(GameSession& session) {
    // Once the consent was tapped, its button must be there too, so a plain `Tap` may throw.
    if (Hands::TryTap(session, "Answers/Consent")) Hands::Tap(session, "Buttons/Agree");
    if (Hands::TryTap(session, "LoginPage/Login") || Hands::TryTap(session, "StatusPage/Card/Retry"))
        session.RunFrames(2);
    if (Hands::TryTap(session, "本地模拟登录/Card/Inner/Name")) {
        Hands::Type(session, kPlayerName);
        Hands::Tap(session, "确认登录");
    }
}

/// They wait for the login, and come one after another.
void AcknowledgeSaveNotices(GameSession& session) {
    for (int attempt = 0; Sight(session.GetScene()).Shows("存档提示"); ++attempt) {
        if (attempt == kMostAttempts) throw DriveFailure("the save's notices do not end");
        Hands::Tap(session, "知道了");
        session.RunFrames(2);
    }
}

}  // namespace

void LogIn(GameSession& session) {
    // Comes first, so that a failed start is reported as such.
    if (session.GetScene().Find("启动失败")) throw DriveFailure("the game could not start");
    if (!TapTapComplianceManager::Instance() || PlatformCompliance::IsAuthorized()) return;
    // Up to 60 attempts, each followed by 6 frames, give the gate at least 360 frames, or 6
    // seconds of game time.
    for (int attempt = 0; !PlatformCompliance::IsAuthorized(); ++attempt) {
        if (attempt == kMostAttempts) throw DriveFailure("the start-up gate does not open");
        AnswerGate(session);
        session.RunFrames(kFramesBetweenAttempts);
    }
    session.RunFrames(kSettlingFrames);
}

void Enter(GameSession& session) {
    LogIn(session);
    AcknowledgeSaveNotices(session);
    // Neither this nor the popup has to appear, so the results are ignored.
    Hands::TryTap(session, "跳过指引");
    Hands::TryTap(session, "OfflineRewardPopup/Window/Card/Close");
}
