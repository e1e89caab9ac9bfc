#include "app/game_app.h"

#include <utility>

#include "app/game_root.h"
#include "app/main_scene.h"
#include "app/startup_failure_layout.h"
#include "base/host.h"
#include "base/log.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/scene/scene.h"

namespace {

ProcessWide<std::optional<std::string>> refusal;

}  // namespace

void GameApp::Install(Scene& scene) {
    // The root stands outside the canvas, so that it lives on while the start-up gate hides everything in there.
    auto& root = scene.Root().AddChild("GameRoot").Add<GameRoot>();
    if (const Outcome started = root.StartGame(); !started) {
        Node& failure = scene.Root().AddChild("启动失败");
        try {
            BuildStartupFailure(failure, started.message);
        } catch (const std::exception& error) {
            // What failed the start fails the screen's own files too, and a window without them would stay dark.
            Log::Error(fmt::format("[启动] 启动失败的提示无法显示：{}", error.what()));
            failure.Destroy();
            *refusal = fmt::format("游戏数据未能载入，存档没有被改动。\n{}", started.message);
            Host::Get().Quit();
        }
        return;
    }
    BuildMainScene(scene, scene.Root().AddChild(kMainCanvas));
}

std::optional<std::string> GameApp::TakeRefusal() { return std::exchange(*refusal, std::nullopt); }
