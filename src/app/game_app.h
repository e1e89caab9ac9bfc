#pragma once

class Scene;

namespace GameApp {

/// Starts the game and builds its whole scene. When it cannot start, the scene only says why.
void Install(Scene& scene);

}  // namespace GameApp
