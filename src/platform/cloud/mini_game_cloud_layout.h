#pragma once

#include <vector>

#include "engine/ui.h"

struct RankRowView {
    Ref<Node> row;
    Ref<Text> rank;
    Ref<Text> name;
    Ref<Text> score;
};

struct MiniGameCloudView {
    /// Power, realm, cloud save.
    std::vector<Ref<Button>> tabs;
    Ref<Node> leaderboardPage;
    Ref<Text> scoreHeader;
    Ref<ScrollView> rankScroll;
    std::vector<RankRowView> rankRows;
    /// Covers the list until there is a board to show.
    Ref<Node> noBoard;
    Ref<Text> selfText;
    Ref<Button> refreshButton;
    Ref<Node> cloudPage;
    Ref<Button> uploadButton;
    Ref<Button> downloadButton;
    Ref<Text> statusText;
    Ref<Button> closeButton;
};

MiniGameCloudView BuildMiniGameCloud(Node& root);
