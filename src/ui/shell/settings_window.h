/*
 * Declares the settings screen, which holds references to its controls and no copy of the
 * preferences, so Refresh can redraw the rows from the current values at any time.
 */
#pragma once

#include "ui/shell/game_screen.h"
#include "ui/shell/settings_layout.h"

struct GameState;

/// The player's preferences, redeem codes and the links for help.
class SettingsWindow final : public GameScreen {
public:
    static SettingsWindow& Build(Node& canvas);

    explicit SettingsWindow(SettingsView view) : view(view) {}

    void Open();
    void Close() { SetActive(false); }
    void Refresh() override;

private:
    void Bind() override;
    void CycleBattleSpeed();
    void ToggleRedDots();
    void KeepLettersAndDigits(const std::string& typed);
    void RedeemCode();
    void OpenCompliance();

    SettingsView view;
};
