/*
 * Declares the handles shared by the builder of the weekly guard's screen and the module that
 * refreshes it.
 */
#pragma once

#include <vector>

#include "modes/realms/screens/realm_widgets.h"
#include "ui/kit/rewards.h"

struct GuardStageView {
    Ref<Button> button;
    Ref<Image> plate;
    Ref<Image> icon;
    Ref<Text> label;
};

struct WeeklyGuardView {
    Ref<Text> statusText;
    kit::Bar progress;
    /// The enemies and the stages, which give way to a choice of builds.
    Ref<Node> field;
    RealmWidgets::UnitStrip enemies;
    // Holds the opening notice until a settled battle replaces it with its own message.
    RealmWidgets::Notice result;
    Ref<ScrollView> stageScroll;
    // Stage 1 is at index 0.
    std::vector<GuardStageView> stages;
    Ref<Text> detailText;
    Ref<Text> enemyText;
    kit::Rewards reward;
    Ref<Text> powerText;
    Ref<Text> costText;
    Ref<Button> challengeButton;
    Ref<Button> resetButton;
    Ref<Button> closeButton;
    RealmWidgets::ChoicePanel choicePanel;
};

WeeklyGuardView BuildWeeklyGuard(Node& root);
