#pragma once

#include <vector>

#include "equipment/screens/cost_list.h"
#include "equipment/screens/item_cell.h"
#include "equipment/screens/showcase.h"

struct RecastView {
    static constexpr int PageSize = 4;

    Ref<Button> closeButton;
    std::vector<ItemCell> cells;
    Ref<Text> emptyText;
    kit::Pager pager;
    Ref<Showcase> showcase;
    Ref<Text> nameText;
    Ref<Text> ownerText;
    Ref<Text> attributeText;
    /// The piece's affixes; without a piece, the rules.
    Ref<Text> affixText;
    /// No lock, the first affix, the second.
    std::vector<Ref<Button>> lockButtons;
    Ref<Text> costTitle;
    CostList costs;
    Ref<Text> resultText;
    Ref<Button> recastButton;
};

RecastView BuildRecast(Node& root);
