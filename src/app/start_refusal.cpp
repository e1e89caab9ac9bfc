#include "app/start_refusal.h"

#include <cstdio>

#include "engine/desktop/error_box.h"
#include "engine/desktop/window_host.h"

void RefuseStart(std::string_view reason) {
    // Written first, since the box waits for the player.
    fmt::print(stderr, "{}: {}\n", kStartRefusedTitle, reason);
    std::fflush(stderr);
    ShowErrorBox(kStartRefusedTitle, reason);
}

std::unique_ptr<WindowHost> ClaimDataFolder(const std::string& dataFolder, const std::string& resourceFolder) {
    try {
        auto host = std::make_unique<WindowHost>(dataFolder, resourceFolder);
        if (host->LockDataFolder()) return host;
        RefuseStart(fmt::format("游戏已经在运行，存档在 {}。\n请回到已经打开的游戏窗口。", dataFolder));
    } catch (const FileError& error) {
        RefuseStart(fmt::format("存档文件夹无法使用。\n{}", error.what()));
    }
    return nullptr;
}
