#pragma once

#include "growth/screens/player_pages_layout.h"
#include "ui/shell/game_screen.h"

class EquipmentSelector;

/// What the player wears, with the ways to change it and to grow its slots.
class PlayerEquipmentPage final : public GameScreen {
public:
    /// Its selector covers `window`.
    static PlayerEquipmentPage& Build(Node& page, Node& window);

    PlayerEquipmentPage(PlayerEquipmentView view, EquipmentSelector& selector);

    void Refresh() override;

private:
    void Bind() override;

    PlayerEquipmentView view;
    Ref<EquipmentSelector> selector;
};
