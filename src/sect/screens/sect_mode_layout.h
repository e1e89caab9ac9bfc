#pragma once

#include <string_view>
#include <vector>

#include "engine/ui.h"
#include "ui/kit/widgets.h"

struct SectModeView {
    Ref<Text> titleText, resourceText, turnText, reserveText, messageText;
    Ref<Button> returnButton, startTurnButton, endTurnButton;
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<Node>> pages;
    Ref<Node> pageArea, messageBand, unfoundedRule;
    kit::LongText message;
    float messageHeight = 0;

    /// Before founding, the header reads title, subtitle and a line that says so; after it, the turn's row.
    void ShowFounded(bool founded) const;

    /// Without the message line, the pages reach down to the bottom bar.
    void ShowMessageBand(bool shown) const;
    /// The band takes the height of its text, within bounds; a longer text scrolls in it from its top.
    void ShowMessage(std::string_view text);
    /// The least height while a text that needs `wanted` fits in it, else the most.
    static float MessageBandHeight(float wanted);
};

/// The bars, the message line and five empty pages.
SectModeView BuildSectMode(Node& root);
