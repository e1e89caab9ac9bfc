#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/test_host.h"
#include "core/root/game_bootstrap.h"

/// A new player's state, without a host or a root.
GameState NewState();
/// A new player's state with `entries` flags and defence reports and a story echo, each of whose texts is about
/// `length` long, the newest report keeping its battle or not.
GameState ShapedState(int entries, int length, bool battleKept);

/// Three realms and little else: enough for the root to start, whatever the shipped tables say.
GameConfigs SmallConfigs();

/// A new game, started on a TestHost in a temporary folder, without any screen.
class RunningGame {
public:
    /// Over the shipped tables.
    RunningGame();
    explicit RunningGame(GameConfigs configs);

    GameBootstrap& Root() { return *root; }
    GameState& State() { return root->State(); }
    const GameConfigs& Configs() const { return root->Configs(); }

    /// Lets time pass and runs one frame of that length.
    void Wait(Ticks span);
    /// Pauses, lets time pass and resumes.
    void Away(Ticks span);
    /// Quits, which saves, and starts again that much later.
    void Restart(Ticks later = 0);

    /// Ends the process without saving.
    void Kill();
    /// Starts a new root after Kill and says whether it came up.
    bool Start();

    TestHost host;
    /// The clock toasts shown so far.
    std::vector<std::string> toasts;
    /// The messages of the save shown so far; none can be while `noticesWait` is set.
    std::vector<std::string> notices;
    bool noticesWait = false;

private:
    std::function<GameConfigs()> loadConfigs;
    std::unique_ptr<GameBootstrap> root;
};
