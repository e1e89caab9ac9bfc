#pragma once

#include <optional>
#include <string>

class Scene;

namespace GameApp {

/// Starts the game and builds its whole scene. When it cannot start, the scene only says why; when even that cannot be
/// built, as when no more files can be opened, the game quits and leaves the reason to TakeRefusal.
void Install(Scene& scene);

/// Why the game could not start, in the player's words, when its scene could not say so: to be told once the window
/// has gone, with no file of the game's needed. Nothing otherwise.
std::optional<std::string> TakeRefusal();

}  // namespace GameApp
