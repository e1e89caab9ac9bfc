#pragma once

#include <vector>

#include "engine/ui.h"

/// Tab i shows page i. It begins on the first page.
class PanelTabsUI final : public Component {
public:
    /// Adds the tabs' logic to `owner`.
    static PanelTabsUI& Attach(Node& owner, std::vector<Ref<Button>> buttons, std::vector<Ref<Node>> panels);

    PanelTabsUI(std::vector<Ref<Button>> buttons, std::vector<Ref<Node>> panels)
        : buttons(std::move(buttons)), panels(std::move(panels)) {}

    /// An index outside the lists hides every page.
    void Show(int index);

private:
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Node>> panels;
};
