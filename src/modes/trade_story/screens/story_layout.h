/*
 * Declares the handles to the story page's widgets, which BuildStory creates and the story module
 * fills.
 */
#pragma once

#include "engine/ui.h"
#include "ui/kit/widgets.h"

struct StoryView {
    Ref<Text> chapterText;
    Ref<Image> scenery;
    Ref<Text> titleText;
    Ref<Text> bodyText;
    Ref<ScrollView> bodyScroll;
    Ref<Button> choiceAButton;
    Ref<Button> choiceBButton;
    Ref<Text> historyText;
};

StoryView BuildStory(Node& panel);
