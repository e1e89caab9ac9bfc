#pragma once

#include <string_view>
#include <vector>

#include "engine/ui.h"

struct MainNavigationView {
    std::vector<Ref<Button>> mainButtons;
    /// The captions of the main buttons, which show which panel is open.
    std::vector<Ref<Text>> mainCaptions;
    std::vector<Ref<Button>> utilityButtons;
    /// Those of the main buttons, then those of the utility buttons.
    std::vector<Ref<Node>> panels;
    Ref<Button> backButton;
};

/// Shows one panel of the main screen at a time, and tells the guide which.
class MainNavigationUI final : public Behaviour {
public:
    /// Null in a scene without one.
    static MainNavigationUI* Find();

    explicit MainNavigationUI(MainNavigationView view) : view(std::move(view)) {}

    void ShowMain(int index);
    /// `index` counts all panels. The back button then returns to the last main one.
    void ShowUtility(int index) { Show(index, false); }
    /// Shows the panel of that name; null, and nothing changes, when there is none.
    Node* ShowNamed(std::string_view panelName);

private:
    void OnStart() override;
    void Show(int index, bool main);

    MainNavigationView view;
    int lastMain = 0;
};
