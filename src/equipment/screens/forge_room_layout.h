#pragma once

#include <vector>

#include "equipment/screens/cost_list.h"
#include "equipment/screens/item_cell.h"
#include "equipment/screens/showcase.h"

struct ForgeRoomView {
    Ref<Showcase> showcase;
    Ref<Text> masteryText;
    /// On a banner that is hidden until something has been forged.
    Ref<Text> resultText;
    /// Weapons, armour, artifacts.
    std::vector<Ref<Button>> categoryButtons;
    std::vector<ItemCell> blueprints;
    /// One on each blueprint.
    std::vector<Ref<Node>> padlocks;
    Ref<Text> nameText;
    Ref<Text> statusText;
    Ref<Image> statusTag;
    Ref<Text> inventoryText;
    Ref<Text> descriptionText;
    Ref<Text> compareText;
    CostList costs;
    Ref<Button> forgeButton;
    Ref<Button> recastButton;
};

ForgeRoomView BuildForgeRoom(Node& page, int blueprintCount);
