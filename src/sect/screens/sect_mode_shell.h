#pragma once

#include <vector>

#include "engine/ui.h"

/// Swaps the personal screens for the sect's and back.
class SectModeShell final : public Behaviour {
public:
    static SectModeShell& Build(Node& canvas, Node& sectRoot, Button& returnButton);

    void ShowSect();
    void ShowPersonal();

private:
    void SetSectMode(bool on);

    Ref<Node> sectRoot;
    std::vector<Ref<Node>> personal;
};
