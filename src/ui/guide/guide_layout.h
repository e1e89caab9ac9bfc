/*
 * Holds the references through which the guide's card and focus overlay are filled in and moved
 * after they are built.
 */
#pragma once

#include <array>

#include "engine/ui.h"

struct GuideCardView {
    Ref<Image> rootShade;
    Ref<Node> infoCard;
    Ref<Text> stepText;
    Ref<Text> titleText;
    Ref<Text> bodyText;
    Ref<Button> nextButton;
    Ref<Button> skipButton;
};

struct GuideFocusView {
    /// Above, below, left and right of the hole.
    std::array<Ref<Image>, 4> blockers;
    Ref<Node> focusFrame;
    Ref<Node> pointer;
    Ref<Text> pointerText;
    Ref<Node> tipPanel;
    Ref<Text> tipText;
    Ref<Button> nextButton;
    // Lies outside tipPanel, so hiding the tip does not hide it.
    Ref<Button> skipButton;
};

GuideCardView BuildGuideCard(Node& root);
GuideFocusView BuildGuideFocus(Node& layer);
