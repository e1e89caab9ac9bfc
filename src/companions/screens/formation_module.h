#pragma once

#include "companions/screens/formation_layout.h"
#include "ui/shell/game_screen.h"

/// The five slots of the formation, over the roster of all the player's fellows.
class FormationModule final : public GameScreen {
public:
    /// Adds "FormationPage" and the slots to the panel.
    static FormationModule& Build(Node& panel);

    explicit FormationModule(FormationView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    void OnShow() override { ShowSlots(true); }
    void OnDisable() override { ShowSlots(false); }

    void ShowSlots(bool shown);
    void RefreshSlot(int slot);
    void RefreshRoster();
    void SetRosterCategory(int index);

    FormationView view;
    int rosterCategory = 0;
};
