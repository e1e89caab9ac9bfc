#include <CLI/CLI.hpp>

#include <cstdlib>
#include <new>

#include "app/game_app.h"
#include "app/start_refusal.h"
#include "base/allocation.h"
#include "base/build_settings.h"
#include "base/desktop_host.h"
#include "base/log.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/desktop/desktop_window.h"
#include "engine/desktop/end_requests.h"
#include "engine/desktop/error_box.h"
#include "engine/desktop/window_host.h"

namespace {

/// AMBREVAST_LOG=info echoes the information lines too, such as the one that marks the first frame.
void EchoLogAsAsked() {
    if (const char* level = std::getenv("AMBREVAST_LOG"); level && std::string_view(level) == "info")
        Log::EchoFrom(Log::Level::Info);
}

int Play(const std::string& dataFolder) {
    EchoLogAsAsked();
    const auto host = ClaimDataFolder(dataFolder, DesktopHost::DefaultResourceFolder());
    if (!host) return 1;
    host->backgroundSaves = true;
    // AMBREVAST_FRAME_TIMES=FILE writes each frame's times there, for bench/.
    const char* frameTimes = std::getenv("AMBREVAST_FRAME_TIMES");
    int exitCode = RunDesktop({.title = "Ambrevast",
                               .icon = "Veyrhold/Art/AppIcon",
                               .frameTimesFile = frameTimes ? frameTimes : "",
                               .refuse = RefuseStart},
                              GameApp::Install);
    // Once the window has gone, with all the files that it held open.
    if (const auto refusal = GameApp::TakeRefusal()) {
        RefuseStart(*refusal);
        exitCode = 1;
    }
    host->Settings().Save();
    ResetProcessWide();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) try {
    KeepFreedMemoryForReuse();
    DesktopHost::FailWritesPastTheSizeLimit();
    ReadyErrorBox();
    CLI::App options("Ambrevast, an idle cultivation RPG.");
    std::string dataFolder = DesktopHost::DefaultDataFolder();
    options.add_option("--data", dataFolder, "The folder of the save and the settings")->capture_default_str();
    options.set_version_flag("--version", fmt::format("Ambrevast {}", BuildSettings::AppVersion()));
    CLI11_PARSE(options, argc, argv);
    const int exitCode = Play(dataFolder);
    // Saved and closed, the game ends as the signal that asked it to would have.
    EndRequests::EndAsSignalled();
    return exitCode;
} catch (const std::bad_alloc&) {
    RefuseStart("内存不足，游戏无法启动。");
    return 1;
} catch (const std::exception& error) {
    // The box is in the player's words; the system's own are for whoever reads standard error.
    fmt::print(stderr, "{}\n", error.what());
    RefuseStart("游戏启动时出现意外错误。");
    return 1;
}
