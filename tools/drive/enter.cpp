#include "drive/enter.h"

#include "base/lists.h"
#include "drive/drive_failure.h"
#include "drive/game_session.h"
#include "drive/hands.h"

namespace {

/// Each hurdle deals with one thing that may stand before the main screen, and says whether it was there.
using Hurdle = bool (*)(GameSession&);

constexpr Hurdle kHurdles[] = {
    [](GameSession& session) { return Hands::TryTap(session, "跳过指引"); },
};

constexpr int kMostHurdles = 20;

}  // namespace

void Enter(GameSession& session) {
    if (session.GetScene().Find("启动失败")) throw DriveFailure("the game could not start");
    for (int taken = 0; AnyOf(kHurdles, [&](Hurdle hurdle) { return hurdle(session); }); ++taken) {
        if (taken == kMostHurdles) throw DriveFailure("the way to the main screen does not clear");
    }
}
