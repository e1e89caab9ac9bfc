#pragma once

#include "sect/screens/sect_screen.h"

/// The world: the map between the strategic bar and the formation rail.
class SectWorldPage final : public GameScreen {
public:
    /// Builds the page with all its popups.
    static SectWorldPage& Build(Node& page, Node& sectRoot);

    void Refresh() override;

private:
    void BuildStrategicBar(Node& page);
    void BuildFormationRail(Node& page);
    void OnDisable() override;

    Ref<Text> supplySummaryText, worldFormationSummaryText;
    Ref<Button> forecastEntryButton, pendingDispositionButton;
    std::vector<Ref<Button>> worldFormationButtons;
};
