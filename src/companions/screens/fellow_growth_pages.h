/*
 * Ties the growth pages' widgets to the fellow last shown, whose id the button handlers use.
 */
#pragma once

#include "companions/screens/fellow_growth_layout.h"
#include "companions/screens/shown_fellow.h"

/// The detail window's pages of level, stars, skill and bonds.
class FellowGrowthPages final : public Component {
public:
    FellowGrowthPages(FellowGrowthView view, std::vector<Ref<Button>> tabs);

    void Show(const ShownFellow& fellow);

private:
    void RefreshActions(const ShownFellow& fellow);
    void RefreshPartners();
    void Press(FellowGrowth::Step step);
    // Works only while `actions` has one entry for each step, in the order of the enum.
    const GrowthActionView& Action(FellowGrowth::Step step) const { return view.actions[static_cast<int>(step)]; }

    FellowGrowthView view;
    std::vector<Ref<Button>> tabs;
    std::string fellowId;
};
