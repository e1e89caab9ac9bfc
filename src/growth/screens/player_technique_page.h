#pragma once

#include "growth/screens/player_pages_layout.h"
#include "ui/shell/game_screen.h"

/// The three techniques that the player carries, with the ways to change and to raise them.
class PlayerTechniquePage final : public GameScreen {
public:
    /// Its popups cover `window`.
    static PlayerTechniquePage& Build(Node& page, Node& window);

    explicit PlayerTechniquePage(PlayerTechniqueView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    PlayerTechniqueView view;
};
