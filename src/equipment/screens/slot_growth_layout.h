/*
 * Pairs a builder, which takes a root node, with the bundle of handles it returns, so that the
 * panel's texts, bar, buttons and cost list can be reached without searching the node tree.
 */
#pragma once

#include "equipment/screens/cost_list.h"
#include "equipment/screens/showcase.h"
#include "ui/kit/widgets.h"

struct SlotGrowthView {
    Ref<Text> titleText;
    Ref<Button> closeButton;
    Ref<Showcase> showcase;
    Ref<Text> itemText;
    Ref<Text> progressText;
    kit::Bar progress;
    kit::LongText effect;
    Ref<Text> costTitle;
    CostList costs;
    Ref<Text> costNote;
    Ref<Text> resourceText;
    Ref<Node> branches;
    Ref<Button> branchAButton;
    Ref<Button> branchBButton;
    Ref<Button> raiseButton;
    Ref<Button> breakthroughButton;
};

SlotGrowthView BuildSlotGrowth(Node& root);
