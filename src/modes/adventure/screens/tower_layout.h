/*
 * Names the parts of the tower window that its module fills or listens to, and the page size that
 * both sides share.
 */
#pragma once

#include <vector>

#include "ui/kit/kit.h"

struct TowerFloorView {
    Ref<Button> button;
    Ref<Text> label;
    Ref<Image> guardian;
    Ref<Image> status;
};

struct TowerView {
    Ref<Text> progressText;
    std::vector<TowerFloorView> floors;  ///< From the lowest up.
    kit::Pager pager;
    Ref<Text> floorTitleText;
    std::vector<Ref<Image>> enemyRoles;
    kit::LongText detail;
    Ref<Text> rewardText;
    kit::Rewards rewards;
    Ref<Button> challengeButton;
    Ref<Text> resultText;
    Ref<Image> dailyChest;
    Ref<Button> dailyRewardButton;
    Ref<Button> closeButton;
};

// Sets the number of floor cards and the paging alike. The cards' heights in AddFloor are laid out
// for five.
inline constexpr int kTowerFloorsPerPage = 5;

TowerView BuildTower(Node& root);
