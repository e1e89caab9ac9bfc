#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "base/test_host.h"
#include "engine/desktop/offscreen_display.h"
#include "engine/scene/scene.h"

struct SessionOptions {
    /// Empty: a temporary folder.
    std::string dataFolder;
    /// Unset: the time of the save, or `TestHost::kDefaultUtc` when there is none.
    std::optional<Ticks> utc;
    int width = 540;
    int height = 960;
    Scene::Builder build = GameApp::Install;
    /// Called before the game first starts, and before the time of its save is read.
    std::function<void(TestHost&)> arrange;
};

/// As on a file system mounted read-only: files in the data folder read, and none can be written, moved or removed.
void SetDataFolderReadOnly(TestHost& host, bool readOnly);

/// The game on a machine with no display, whose clocks move only when it is told to run.
class GameSession {
public:
    /// Starts the game and runs its first frames.
    explicit GameSession(SessionOptions options = {});
    /// Quits the game, which saves.
    ~GameSession();

    TestHost& GetHost() { return host; }
    OffscreenDisplay& Display() { return display; }
    /// False after the game has quit.
    bool Running() const { return scene.has_value(); }
    /// Throws DriveFailure when the game is not running.
    Scene& GetScene();

    /// Both stop early if the game asks to quit.
    void RunFrames(int count);
    void RunSeconds(double seconds);
    /// Pauses, lets the time pass, and resumes.
    void Away(double seconds);
    /// Quits if need be, lets the time pass, and starts as a new process would.
    void Restart(double seconds = 0);
    void Quit();
    /// The player closes the window: the game quits if it agrees.
    void Close();

    /// The errors that were logged since the previous call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// Only those that hold `text`.
    std::vector<std::string> TakeErrors(std::string_view text);

private:
    void Start();

    Scene::Builder build;
    TestHost host;
    std::vector<std::string> errors;
    Subscription logListener;
    OffscreenDisplay display;
    std::optional<Scene> scene;
    int64_t framesRun = 0;
};
