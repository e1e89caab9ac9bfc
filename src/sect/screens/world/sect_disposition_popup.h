#pragma once

#include "sect/screens/sect_screen.h"

/// Asks what becomes of a node that was won. It lives on the sect's root, so that on any page it sees the battle
/// screen close, and it reopens at every redraw until the choice is made.
class SectDispositionPopup final : public GameScreen {
public:
    static SectDispositionPopup& Build(Node& sectRoot);

    void Refresh() override;

private:
    struct Option {
        Ref<Node> card;
        Ref<Button> button;
        Ref<Text> detail;
    };

    void Bind() override;
    void OnBattleActivityChanged();
    void ChooseDisposition(int index);

    Ref<Node> popup;
    Ref<Text> infoText;
    std::vector<Option> options;
    std::vector<std::string> displayedDispositionIds;
};
