/*
 * Declares the handles that the builder returns and the rogue screen's module keeps, so that a
 * refresh changes widgets directly without searching the node tree.
 */
#pragma once

#include <vector>

#include "modes/realms/screens/realm_widgets.h"
#include "ui/kit/rewards.h"

struct RogueStageView {
    Ref<Node> node;
    Ref<Image> plate;
    Ref<Image> icon;
    Ref<Text> label;
};

struct SecretRogueView {
    Ref<Text> titleText;
    Ref<Text> statusText;
    Ref<Node> path;
    /* Indexed by the run's zero-based stage number. */
    std::vector<RogueStageView> stages;
    RealmWidgets::UnitStrip enemies;
    Ref<Text> enemyHint;
    Ref<Text> powerText;
    kit::Rewards reward;
    Ref<Text> rewardCaption;
    Ref<Text> buildText;
    Ref<Text> costText;
    Ref<Button> challengeButton;
    Ref<Button> resetButton;
    Ref<Button> closeButton;
    RealmWidgets::ChoicePanel choicePanel;
};

SecretRogueView BuildSecretRogue(Node& root);
