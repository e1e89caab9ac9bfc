#include "app/game_root.h"

#include "app/main_scene.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene.h"
#include "ui/shell/toast_ui.h"

Outcome GameRoot::StartGame() {
    game.showToast = [](std::string_view text, float seconds) {
        Toast(text, seconds);
        // Behind the start-up gate a toast cannot appear yet.
        return ToastUI::Instance() && ToastUI::Instance()->IsShown();
    };
    return game.Start() ? Success() : Failure(game.StartupError());
}

void GameRoot::OnStart() {
    if (game.Initialized()) InstallFirstFrameModules(*Scene::Current().Find(kMainCanvas));
}

void GameRoot::OnUpdate() { game.Update(FrameClock::Delta()); }
