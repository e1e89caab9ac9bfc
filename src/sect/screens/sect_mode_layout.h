#pragma once

#include <vector>

#include "engine/ui.h"

struct SectModeView {
    Ref<Text> titleText, resourceText, turnText, reserveText, messageText;
    Ref<Button> returnButton, startTurnButton, endTurnButton;
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<Node>> pages;
    Ref<Node> pageArea, messageBand, unfoundedRule;

    /// Before founding, the header reads title, subtitle and a line that says so; after it, the turn's row.
    void ShowFounded(bool founded) const;

    /// Without the message line, the pages reach down to the bottom bar.
    void ShowMessageBand(bool shown) const;
};

/// The bars, the message line and five empty pages.
SectModeView BuildSectMode(Node& root);
