#pragma once

#include <vector>

#include "engine/ui.h"

struct PlayerDetailView {
    Ref<Image> portrait;
    Ref<Text> nameText;
    Ref<Text> realmText;
    Ref<Text> powerText;
    Ref<Button> switchSkinButton;
    Ref<Button> closeButton;
    std::vector<Ref<Button>> tabs;
    /// Overview, equipment and techniques. They are empty: each page fills its own.
    std::vector<Ref<Node>> pages;
};

PlayerDetailView BuildPlayerDetail(Node& root);
