#include "drive/game_session.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/save/save_service.h"
#include "core/state/game_state.h"
#include "drive/drive_failure.h"

namespace {

constexpr int kFramesPerSecond = 60;
/// Enough for what the game installs on its first frame to have had a frame of its own, and faded in.
constexpr int kOpeningFrames = 12;

Ticks ToTicks(double seconds) { return RoundToInt64(seconds * kTicksPerSecond); }

/// Only reads: a damaged or unreadable save is for the game to repair and to tell of.
std::optional<Ticks> TimeOfSave() {
    const auto state = SaveService().Peek();
    const Ticks time = state ? std::max(state->lastTrustedUtcTicks, state->lastExitUtcTicks) : 0;
    return time > 0 ? std::optional(time) : std::nullopt;
}

}  // namespace

void SetDataFolderReadOnly(TestHost& host, bool readOnly) {
    if (!readOnly) {
        host.fileFault = nullptr;
        return;
    }
    const std::string folder = host.DataFolder() + "/";
    host.fileFault = [folder](FileOperation operation, const std::string& path) {
        const bool writes = operation != FileOperation::Read && operation != FileOperation::Stat;
        return writes && path.starts_with(folder) ? FileFault::ReadOnly : FileFault::None;
    };
}

GameSession::GameSession(SessionOptions options)
    : build(std::move(options.build)),
      host(options.dataFolder),
      logListener(Log::Listen([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Error) errors.emplace_back(message);
      })),
      display(options.width, options.height) {
    if (!host.LockDataFolder()) throw DriveFailure("the game is already running in " + host.DataFolder());
    // Arranged first, so that a file arranged to fail fails for the clock's reading of the save too.
    if (options.arrange) options.arrange(host);
    host.utc = options.utc ? *options.utc : TimeOfSave().value_or(TestHost::kDefaultUtc);
    Start();
}

GameSession::~GameSession() { Quit(); }

Scene& GameSession::GetScene() {
    if (!scene) throw DriveFailure("the game has quit");
    return *scene;
}

void GameSession::Start() {
    scene.emplace(display).Load(build);
    RunFrames(kOpeningFrames);
}

void GameSession::RunFrames(int count) {
    for (; count > 0 && scene; --count, ++framesRun) {
        // A frame is not a whole number of ticks, but sixty of them must be exactly a second.
        host.Advance(Seconds(framesRun + 1) / kFramesPerSecond - Seconds(framesRun) / kFramesPerSecond);
        scene->RunFrame(1.0 / kFramesPerSecond);
        if (host.quitRequested) Quit();
    }
}

void GameSession::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * kFramesPerSecond)); }

void GameSession::Away(double seconds) {
    GetScene().SetPaused(true);
    host.Advance(ToTicks(seconds));
    scene->SetPaused(false);
    scene->RunFrame(seconds);
    RunFrames(kOpeningFrames);
}

void GameSession::Restart(double seconds) {
    Quit();
    host.Advance(ToTicks(seconds));
    Start();
}

std::vector<std::string> GameSession::TakeErrors(std::string_view text) {
    std::vector<std::string> taken;
    std::erase_if(errors, [&](std::string& error) {
        if (!Contains(error, text)) return false;
        taken.push_back(std::move(error));
        return true;
    });
    return taken;
}

void GameSession::Close() {
    if (GetScene().RequestClose()) Quit();
}

void GameSession::Quit() {
    if (!scene) return;
    scene->Quit();
    scene.reset();
    host.Settings().Save();
    host.EndProcess();
}
