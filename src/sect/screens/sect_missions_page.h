/*
 * Declares a screen whose rows are made once by Build and afterwards refilled or hidden by Refresh
 * as the offers change.
 */
#pragma once

#include "sect/screens/sect_screen.h"

/// The turn's mission offers, and those under way.
class SectMissionsPage final : public GameScreen {
public:
    static SectMissionsPage& Build(Node& page);

    void Refresh() override;

private:
    struct Row {
        Ref<Node> card;
        Ref<Image> picture;
        Ref<Text> text;
    };

    std::vector<Row> rows;
    Ref<Node> emptyNotice;
    Ref<Text> dispatcherText, activeMissionText;
};
