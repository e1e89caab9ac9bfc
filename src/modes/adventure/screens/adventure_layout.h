/*
 * Holds the references that BuildAdventure hands to AdventureModule, so that the screen can update
 * its widgets without searching the node tree. The structs carry no game state, apart from which
 * entry a side button opens.
 */
#pragma once

#include <vector>

#include "modes/adventure/rules/adventure_entry_unlock_service.h"
#include "ui/kit/kit.h"

/// One stage on the region's trail.
struct StageMarker {
    Ref<Button> button;
    Ref<Image> portrait;
    Ref<Image> frame;
    Ref<Text> label;
    Ref<Node> lock;
    Ref<Node> clearedSeal;
    Ref<Node> bossBadge;
    // Lives under the trail, not under the marker's button, so it has to be hidden on its own.
    Ref<Node> approach;  ///< The footsteps that lead to it.
};

struct SideEntryView {
    AdventureEntry entry;
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Node> lock;
};

struct AdventureView {
    Ref<Image> scenery;
    Ref<Text> regionText;
    Ref<Text> regionProgressText;
    Ref<Text> regionStoryText;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    std::vector<StageMarker> stages;
    std::vector<SideEntryView> entries;

    Ref<Text> stageTitleText;
    Ref<Text> stageDetailText;
    Ref<Node> stageFacts;
    Ref<Text> powerText;
    Ref<Text> elementsText;
    Ref<Image> elementIcon;
    kit::Rewards rewards;
    Ref<Text> resultText;
    Ref<Button> challengeButton;
    Ref<Button> sweepOneButton;
    Ref<Button> sweepFiveButton;
};

AdventureView BuildAdventure(Node& panel);
