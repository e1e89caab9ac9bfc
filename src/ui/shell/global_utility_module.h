#pragma once

#include "engine/ui.h"
#include "ui/shell/game_screen.h"

/// Connects the top bar's avatar, community and settings buttons to their windows, and keeps the avatar current.
class GlobalUtilityModule final : public GameScreen {
public:
    static void InstallOrUpgrade(Node& canvas);

    void Refresh() override { RefreshTopBarAvatar(); }

private:
    void Bind() override;
    void RefreshTopBarAvatar();
};
