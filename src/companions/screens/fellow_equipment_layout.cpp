/*
 * Lays out the equipment page from top to bottom: three rows, each with a growth button at its
 * right, then a hint, then a summary that fills what remains. The running height `top` places
 * everything, so a change to one row's height moves all that follows.
 */
#include "companions/screens/fellow_equipment_layout.h"

#include "companions/screens/fellow_widgets.h"

FellowEquipmentView BuildFellowEquipment(Node& page) {
    constexpr float kRowHeight = 128;
    constexpr float kGrowthWidth = 210;
    FellowEquipmentView view;
    float top = 0;
    // The owner of the page pairs these rows with `kEquipmentSlots` by index, so the order
    // matters.
    for (const std::string name : {"Weapon", "Armor", "Artifact"}) {
        Node& row = kit::Card(page.AddChild(name + "Slot").DockTop(kRowHeight, {0, 0, kGrowthWidth + kit::kGap, top}));
        Node& growth = page.AddChild(name + "Growth").PlaceAt(Anchor::TopRight, {0, -top - 10}, {kGrowthWidth, 108});
        view.slots.push_back(
            {.button = row.Add<Button>(),
             .item = kit::ItemSlot(row.AddChild("Item").PlaceAt(Anchor::Left, {12, 0}, {106, 106})),
             .label = kit::Label(row.AddChild("Label").Fill({134, 8, 14, 8}), "", 31, kit::kInk, Align::Left),
             .growthButton = kit::SmallButton(growth)});
        // Rows start at 0, 136 and 272, which leaves the hint at 408 and the summary at 458.
        top += kRowHeight + 8;
    }
    kit::Caption(page.AddChild("Hint").DockTop(44, {.top = top}), "点击装备卡更换成品；点击右侧按钮培养器位。",
                 Align::Center);
    view.summary = BuildTextWell(page.AddChild("Summary").Fill({.top = top + 50}), 28);
    return view;
}
