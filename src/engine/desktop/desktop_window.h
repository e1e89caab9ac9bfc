#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"

struct DesktopOptions {
    std::string title;
    /// The resource path of the window's icon.
    std::string icon;
    /// When not empty, a line is written here for every frame: the milliseconds from the start of its update to the
    /// end of its update, and to the end of its swap, or nothing when it was not drawn.
    std::string frameTimesFile;
    /// Says why the window could not open for want of a file that it reads, such as its font, in the player's words,
    /// once all that it had opened has gone again. Without it, that goes to standard error as every other reason does.
    std::function<void(std::string_view reason)> refuse;
};

/// Opens the window and plays the scene that `build` makes, until the window is closed and the scene agrees
/// (`Scene::RequestClose`), the game asks to quit, or something outside asks it to end (`EndRequests`: a signal, the
/// display gone), when the scene is sent `OnQuit` as ever. A `WindowHost` must exist. Returns the process's exit code:
/// 1, after one line on standard error, when there is no display or it went, and after `refuse` when a file that it
/// reads could not be.
int RunDesktop(const DesktopOptions& options, const Scene::Builder& build);
