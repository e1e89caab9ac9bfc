/*
 * Pairs the top bar's label references with the screen that writes to them; the screen keeps its
 * own copy of the view, so the references must be set before it is constructed.
 */
#pragma once

#include "engine/ui.h"
#include "ui/shell/game_screen.h"

struct TopBarView {
    Ref<Text> nameText;
    Ref<Text> realmText;
    Ref<Text> stoneText;
    Ref<Text> staminaText;
    Ref<Text> tokenText;
    Ref<Text> staminaRecoveryText;
};

/// The player's name, realm and three resources.
class MobileTopBarUI final : public GameScreen {
public:
    explicit MobileTopBarUI(TopBarView view) : view(view) {}

    void Refresh() override;

private:
    void OnUpdate() override;
    void RefreshStaminaCountdown();

    TopBarView view;
    float nextCountdownRefresh = 0;
};
