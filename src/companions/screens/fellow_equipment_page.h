#pragma once

#include "companions/screens/fellow_equipment_layout.h"
#include "companions/screens/shown_fellow.h"

class EquipmentSelector;

/// What a fellow wears, with the ways to change it and to grow its three slots.
class FellowEquipmentPage final : public Component {
public:
    /// The selector covers `window`; `tab` gets the page's red dot.
    static FellowEquipmentPage& Build(Node& page, Node& tab, Node& window);

    FellowEquipmentPage(FellowEquipmentView view, Node& tab, EquipmentSelector& selector);

    void Show(const ShownFellow& fellow);
    /// The selector belongs to one visit of the window.
    void CloseSelector();

private:
    FellowEquipmentView view;
    Ref<Node> tab;
    Ref<EquipmentSelector> selector;
    std::string fellowId;
};
