/*
 * Holds the handles to the codex page and, from `detailRoot` on, to the detail window laid over
 * it.
 */
#pragma once

#include "companions/screens/fellow_widgets.h"

struct FellowCodexView {
    kit::Frame page;
    kit::Bar progress;
    Ref<Text> hintText;
    std::vector<Ref<Button>> categoryButtons;
    FellowCardList list;

    Ref<Node> detailRoot;
    kit::Frame detail;
    FramedPortrait detailPortrait;
    kit::LongText detailText;
};

FellowCodexView BuildFellowCodex(Node& root);
