#pragma once

#include <vector>

#include "equipment/screens/item_cell.h"
#include "equipment/screens/showcase.h"

struct NajiView {
    static constexpr int PageSize = 12;

    std::vector<Ref<Button>> categoryButtons;
    std::vector<ItemCell> slots;
    /// Stands in for the cells of a tab with nothing in it.
    Ref<Node> empty;
    Ref<Text> capacityText;
    kit::Pager pager;
    Ref<Showcase> showcase;
    Ref<Text> selectedNameText;
    kit::LongText detail;
    Ref<Button> useButton;
    Ref<Button> lockButton;
    Ref<Button> batchTypeButton;
    Ref<Button> batchQualityButton;
    Ref<Button> batchRecycleButton;
};

NajiView BuildNaji(Node& panel);
