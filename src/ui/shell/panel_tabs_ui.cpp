/*
 * Links buttons to pages by their position in two parallel lists: a click passes its index to
 * Show, which activates the page at that index, hides the rest and marks the matching button.
 */
#include "ui/shell/panel_tabs_ui.h"

#include "base/lists.h"
#include "ui/kit/buttons.h"

PanelTabsUI& PanelTabsUI::Attach(Node& owner, std::vector<Ref<Button>> buttons, std::vector<Ref<Node>> panels) {
    auto& tabs = owner.Add<PanelTabsUI>(std::move(buttons), std::move(panels));
    for (int i = 0; i < Count(tabs.buttons); ++i) tabs.buttons[i]->SetOnClick([&tabs, i] { tabs.Show(i); });
    tabs.Show(0);
    return tabs;
}

void PanelTabsUI::Show(int index) {
    for (int i = 0; i < Count(panels); ++i) panels[i]->SetActive(i == index);
    kit::SelectOnly(buttons, index);
}
