/*
 * Holds the handles to the dao seal window's changing parts, as its builder returns them.
 */
#pragma once

#include "companions/screens/fellow_widgets.h"

struct DaoSealView {
    kit::Frame window;
    FramedPortrait picture;
    Ref<Text> rankText;
    Ref<Text> progressText;
    kit::Bar progress;
    Ref<Text> weeklyText;
    kit::Bar weekly;
    Ref<Text> mechanicText;
    kit::LongText milestones;
};

DaoSealView BuildDaoSeal(Node& root);
