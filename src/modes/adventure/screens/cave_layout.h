#pragma once

#include <vector>

#include "ui/kit/kit.h"

struct FacilityView {
    Ref<Text> levelText;
    Ref<Button> site;  ///< The building itself.
    Ref<Button> detailButton;
};

struct CaveView {
    Ref<Text> summaryText;
    std::vector<FacilityView> facilities;
    kit::Bar stones;
    kit::Bar herbs;
    kit::Bar tokens;
    Ref<Text> rateText;
    Ref<Button> collectButton;
    Ref<Button> offlineRewardButton;
};

struct FacilityDetailView {
    Ref<Text> titleText;
    Ref<Image> iconImage;
    kit::Bar levelBar;
    Ref<Text> currentText;
    Ref<Text> previewText;
    Ref<Text> costText;
    Ref<Button> upgradeButton;
    Ref<Button> closeButton;
};

/// The page also gets the empty strip "SupplyHost" along its foot.
CaveView BuildCaveOverview(Node& page);
FacilityDetailView BuildFacilityDetail(Node& root);
/// A facility's picture, as the kit names it.
std::string FacilityPicture(int facility);
