/*
 * Switches between panels that share one numbering, those of the main buttons first. Every switch
 * ends in Show, which activates one panel, highlights its main button if it has one, shows the
 * back button for utility panels only and reports the panel's name to the guide. ShowMain also
 * remembers its index, which is where the back button leads.
 */
#include "ui/shell/main_navigation_ui.h"

#include "base/lists.h"
#include "ui/guide/guide_action_service.h"
#include "ui/kit/buttons.h"
#include "ui/kit/theme.h"

MainNavigationUI* MainNavigationUI::Find() { return Scene::Current().First<MainNavigationUI>(); }

void MainNavigationUI::OnStart() {
    const int mains = Count(view.mainButtons);
    for (int i = 0; i < mains; ++i) view.mainButtons[i]->SetOnClick([this, i] { ShowMain(i); });
    for (int i = 0; i < Count(view.utilityButtons); ++i) {
        // With five main buttons, the first utility button opens panel 5.
        view.utilityButtons[i]->SetOnClick([this, index = mains + i] { ShowUtility(index); });
    }
    view.backButton->SetOnClick([this] { ShowMain(lastMain); });
    ShowMain(0);
}

void MainNavigationUI::ShowMain(int index) {
    lastMain = Clamp(index, 0, Count(view.mainButtons) - 1);
    Show(lastMain, true);
}

Node* MainNavigationUI::ShowNamed(std::string_view panelName) {
    for (int i = 0; i < Count(view.panels); ++i) {
        if (view.panels[i]->Name() != panelName) continue;
        i < Count(view.mainButtons) ? ShowMain(i) : ShowUtility(i);
        return view.panels[i];
    }
    return nullptr;
}

void MainNavigationUI::Show(int index, bool main) {
    for (int i = 0; i < Count(view.panels); ++i) view.panels[i]->SetActive(i == index);
    // No button has index -1, so a utility panel leaves the main buttons unselected.
    kit::SelectOnly(view.mainButtons, main ? index : -1);
    for (int i = 0; i < Count(view.mainCaptions); ++i) {
        view.mainCaptions[i]->SetColor(main && i == index ? kit::kBrightGold : kit::kMist);
    }
    view.backButton->SetActive(!main);
    if (InRange(view.panels, index)) GuideActionService::Report("panel_" + view.panels[index]->Name());
}
