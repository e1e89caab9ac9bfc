#include "app/game_root.h"

#include "app/main_scene.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene.h"
#include "platform/gate/platform_compliance.h"
#include "ui/shell/toast_ui.h"

Outcome GameRoot::StartGame() {
    game.showToast = [](std::string_view text, float seconds) {
        // The game says nothing until the start-up gate has opened.
        if (!PlatformCompliance::IsAuthorized()) return false;
        Toast(text, seconds);
        return true;
    };
    return game.Start() ? Success() : Failure(game.StartupError());
}

void GameRoot::OnStart() {
    if (game.Initialized()) InstallFirstFrameModules(*Scene::Current().Find(kMainCanvas));
}

void GameRoot::OnUpdate() { game.Update(FrameClock::Delta()); }
