/*
 * Declares the refining window's layout: references into the nodes built under the root, for the
 * window to fill and switch.
 */
#pragma once

#include "ui/kit/kit.h"

struct SoulStarRefineView {
    kit::Frame window;
    Ref<Text> currentText;
    Ref<Node> candidateCard;
    Ref<Text> candidateText;
    Ref<Text> costText;
    Ref<Text> noticeText;
    Ref<Button> refineButton;
    Ref<Button> keepOldButton;
    Ref<Button> keepNewButton;
};

SoulStarRefineView BuildSoulStarRefine(Node& root);
