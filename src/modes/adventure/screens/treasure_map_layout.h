#pragma once

#include <vector>

#include "ui/kit/kit.h"

struct TreasureCellView {
    Ref<Button> button;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> label;
    Ref<Node> invitation;  ///< The frame around a cell that can be stepped on.
};

struct TreasureMapView {
    Ref<Text> titleText;
    Ref<Text> statusText;
    Ref<Text> descriptionText;
    Ref<Text> routeInfoText;
    Ref<Button> previousTierButton;
    Ref<Button> nextTierButton;
    std::vector<TreasureCellView> cells;
    Ref<Text> lootText;
    Ref<Text> resultText;
    Ref<Button> enterButton;
    Ref<Button> extractButton;
    Ref<Button> closeButton;
};

inline constexpr int kSmallestTreasureGrid = 5;
inline constexpr int kLargestTreasureGrid = 7;

TreasureMapView BuildTreasureMap(Node& root);
/// Puts a cell at `index` of a grid `side` cells wide, counted row by row from the top left.
void LayoutTreasureCell(Node& cell, int index, int side);
