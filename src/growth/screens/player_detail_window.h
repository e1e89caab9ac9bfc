#pragma once

#include "growth/screens/player_detail_layout.h"
#include "ui/shell/game_screen.h"

/// The sheet of the player's own character: a header over three pages. Its popups are the other children of its node.
class PlayerDetailWindow final : public GameScreen {
public:
    static PlayerDetailWindow& Build(Node& canvas);

    explicit PlayerDetailWindow(PlayerDetailView view) : view(std::move(view)) {}

    /// Always on the overview, with no popup over it.
    void Open();
    /// With every popup of the sheet.
    void Close();
    void Refresh() override;

private:
    void Bind() override;
    void HidePopups();

    PlayerDetailView view;
};
