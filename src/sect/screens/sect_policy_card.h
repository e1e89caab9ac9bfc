#pragma once

#include "sect/screens/sect_screen.h"

/// The policy in force, and the popup in which one is chosen once a turn.
class SectPolicyCard final : public GameScreen {
public:
    static SectPolicyCard& Build(Node& card, Node& sectRoot);

    void Refresh() override;

private:
    void BuildChoice(Node& row, const SectPolicyConfig& policy);

    Ref<Text> current, hint;
    Ref<Button> choose;
    Ref<Node> popup;
    struct Choice {
        std::string id;
        Ref<Node> row;
        Ref<Button> choose;
    };
    std::vector<Choice> choices;
};
