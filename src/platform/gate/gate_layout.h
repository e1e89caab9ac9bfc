/*
 * Names the pages, buttons and texts that BuildGate() creates under a node, for the gate's owner
 * to drive.
 */
#pragma once

#include <vector>

#include "engine/ui.h"

struct GateView {
    Ref<Node> startupRoot;
    Ref<Node> loginRoot;
    Ref<Node> gateRoot;
    Ref<Button> loginButton;
    Ref<Text> statusText;
    Ref<Text> detailText;
    Ref<Button> retryButton;
    std::vector<Ref<Button>> privacyButtons;
    std::vector<Ref<Button>> quitButtons;
};

GateView BuildGate(Node& root);
