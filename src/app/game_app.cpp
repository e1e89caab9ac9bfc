#include "app/game_app.h"

#include "app/game_root.h"
#include "app/main_scene.h"
#include "app/startup_failure_layout.h"
#include "engine/scene/scene.h"

void GameApp::Install(Scene& scene) {
    // The root stands outside the canvas, so that it lives on while the start-up gate hides everything in there.
    auto& root = scene.Root().AddChild("GameRoot").Add<GameRoot>();
    if (const Outcome started = root.StartGame(); !started) {
        BuildStartupFailure(scene.Root().AddChild("启动失败"), started.message);
        return;
    }
    BuildMainScene(scene, scene.Root().AddChild(kMainCanvas));
}
