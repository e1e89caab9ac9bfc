#pragma once

#include "engine/ui.h"

class RedDotBadge;

/// Swaps the personal screens for the sect's and back, and keeps the entry's red dot.
class SectModeShell final : public Behaviour {
public:
    /// Adds the switch controller under `canvas`, pointing at the entry and the personal screens there.
    static SectModeShell& Build(Node& canvas, Node& sectRoot, Button& returnButton);

    void Configure(Node* content, Node* navigation, Node* root, Button* switchButton, Text* switchLabel,
                   Button* returnButton, bool enabled);

    bool EntryEnabled() const { return entryEnabled; }
    /// Off, the entry is hidden, and a player in the sect is sent back.
    void SetEntryEnabled(bool enabled);
    bool InSectMode() const { return sectMode; }

    void Toggle();
    void ShowSect();
    void ShowPersonal();
    void RefreshEntryBadge();

private:
    void OnStart() override;
    void Bind();
    void ShowSwitchButton(bool shown);

    bool entryEnabled = true;
    Ref<Node> personalContent;
    Ref<Node> personalNavigation;
    Ref<Node> sectRoot;
    Ref<Node> personalTopBar;
    Ref<Button> switchButton;
    Ref<Button> returnButton;
    Ref<Text> switchLabel;
    bool sectMode = false;
    Ref<RedDotBadge> entryBadge;
};
