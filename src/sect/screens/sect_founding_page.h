#pragma once

#include "sect/screens/sect_screen.h"

/// The first page: what founding requires, then the founding form, then the sect's overview.
class SectFoundingPage final : public GameScreen {
public:
    static SectFoundingPage& Build(Node& page);

    void Refresh() override;

private:
    void OnShow() override;
    void BuildForm(Node& panel);
    void SelectTenet(int index);
    void RandomizeFoundingName();
    void Found();

    Ref<Node> lockPanel, foundPanel, overviewPanel;
    Ref<Text> lockText, tenetText;
    Ref<InputField> nameInput;
    std::vector<Ref<Button>> tenetButtons;
    int selectedTenet = 0;
    bool foundingNameInitialized = false;
};
