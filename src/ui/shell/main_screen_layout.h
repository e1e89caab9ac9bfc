#pragma once

#include "engine/ui.h"

/// The frame of the main screen. Its panels are empty: each feature fills its own.
struct MainScreenView {
    Ref<Node> adventure;
    Ref<Node> cultivation;
    Ref<Node> formation;
    Ref<Node> cave;
    Ref<Node> market;
    Ref<Node> story;
    Ref<Node> daily;
    Ref<Node> storageRing;
};

/// Builds the panels' container, both bars and the sect's entry under `canvas`.
MainScreenView BuildMainScreen(Node& canvas);
