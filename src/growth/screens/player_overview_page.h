#pragma once

#include "growth/screens/player_pages_layout.h"
#include "ui/shell/game_screen.h"

/// The character sheet's figures, with the switches of the two foundation branches.
class PlayerOverviewPage final : public GameScreen {
public:
    static PlayerOverviewPage& Build(Node& page);

    explicit PlayerOverviewPage(PlayerOverviewView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;

    PlayerOverviewView view;
};
