#pragma once

#include "modes/adventure/screens/cave_layout.h"
#include "ui/shell/game_screen.h"

/// One facility of the cave as it is and as it would be, with its upgrade.
class CaveFacilityDetailPopup final : public GameScreen {
public:
    static CaveFacilityDetailPopup& Build(Node& canvas);
    explicit CaveFacilityDetailPopup(FacilityDetailView view) : view(view) {}

    void Show(int facility);
    void Refresh() override;

private:
    void Bind() override;
    void UpgradeSelected();
    Routine Celebrate();

    FacilityDetailView view;
    int selectedType = 0;
};
