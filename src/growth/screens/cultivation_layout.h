#pragma once

#include <vector>

#include "growth/screens/meditation_scene.h"
#include "ui/kit/widgets.h"

struct CultivationView {
    Ref<Text> realmText;
    Ref<MeditationScene> meditation;
    /// One for each of `kAttributeArt`; its label is the name and the value.
    std::vector<Ref<Button>> attributes;
    /// Unfolds over the figure, and folds away when tapped.
    Ref<Button> detailCard;
    Ref<Text> detailText;
    Ref<Text> autoText;
    kit::Bar cycleProgress;
    kit::Bar progress;
    Ref<Text> costText;
    Ref<Button> branchButton;
    Ref<Button> breakthroughButton;
    Ref<Button> growthEntryButton;
    Ref<Button> playerDetailEntryButton;
    Ref<Button> realmPreviewEntryButton;
};

CultivationView BuildCultivation(Node& panel);
