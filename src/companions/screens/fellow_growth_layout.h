#pragma once

#include "companions/rules/fellow_growth.h"
#include "companions/screens/fellow_widgets.h"

/// A growth button under its cost. Both are children of `node`.
struct GrowthActionView {
    FellowGrowth::Step step{};
    /// The page that it stands on.
    int tab = 0;
    Ref<Node> node;
    Ref<Image> costIcon;
    Ref<Text> costText;
    Ref<Button> button;
};

struct FellowGrowthView {
    kit::LongText levelPreview;
    kit::LongText starPreview;
    kit::LongText skillPreview;
    kit::LongText bondPreview;
    Ref<Text> starSourceText;
    Ref<Text> transmutationPreviewText;
    kit::Stars stars;
    /// Holds the faces of those who share a bond with the fellow.
    Ref<Node> partners;
    /// In the order of `FellowGrowth::Step`.
    std::vector<GrowthActionView> actions;
};

/// The detail window's tabs.
enum GrowthTab { kLevelTab, kStarTab, kSkillTab, kEquipmentTab, kBondTab };

/// Fills every page but that of the equipment.
FellowGrowthView BuildFellowGrowth(const std::vector<Ref<Node>>& pages);

/// A small portrait at the end of the row of partners, greyed for a fellow who is not deployed.
void AddPartnerFace(Node& partners, const FellowConfig& config, bool deployed);
