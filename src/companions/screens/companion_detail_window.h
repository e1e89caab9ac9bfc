/*
 * Declares the fellow detail window, which owns its view and refers to the two controllers that
 * fill the tab pages.
 */
#pragma once

#include "companions/screens/companion_detail_layout.h"
#include "companions/screens/shown_fellow.h"
#include "ui/shell/game_screen.h"

class FellowEquipmentPage;
class FellowGrowthPages;

/// One of the player's fellows in full, and the only place where it grows.
class CompanionDetailWindow final : public GameScreen {
public:
    static CompanionDetailWindow& Build(Node& canvas);

    CompanionDetailWindow(CompanionDetailView view, FellowGrowthPages& growth, FellowEquipmentPage& equipment);

    void Open(std::string_view id);
    void Close();
    void Refresh() override;

private:
    void Bind() override;
    void RefreshHeader(const ShownFellow& fellow);
    void AskToReset();

    CompanionDetailView view;
    Ref<FellowGrowthPages> growth;
    Ref<FellowEquipmentPage> equipment;
    // Set by the last Open that found its fellow. Refresh, the reset and the entry buttons start
    // from it.
    std::string fellowId;
};
