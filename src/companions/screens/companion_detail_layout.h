/*
 * Holds the handles that the detail page's builder returns and its window keeps to fill in.
 */
#pragma once

#include "companions/screens/fellow_widgets.h"

struct CompanionDetailView {
    kit::Frame page;
    FramedPortrait picture;
    Ref<Image> roleBadge;
    Ref<Text> nameText;
    Ref<Text> identityText;
    Ref<Text> powerText;
    Ref<Text> statsText;
    kit::Bar levelBar;
    kit::LongText skillText;
    Ref<Button> danEntryButton;
    Ref<Button> daoSealEntryButton;
    Ref<Button> resetButton;
    /// The pages are still empty.
    std::vector<Ref<Button>> tabs;
    // Runs parallel to `tabs`: `pages[i]` is shown by `tabs[i]`.
    std::vector<Ref<Node>> pages;
};

CompanionDetailView BuildCompanionDetail(Node& root);
