/*
 * Builds a clickable item cell, a picture above a name band, and fills it in; Show also turns a
 * hidden cell back on, so cells can be reused from page to page.
 */
#include "equipment/screens/item_cell.h"

#include "ui/kit/kit.h"

void ItemCell::Show(const Sprite* picture, int rank, std::string_view label, bool selected,
                    std::string_view count) const {
    button->SetActive(true);
    slot.Show(picture, rank, count);
    band->SetColor(selected ? kit::kNight : kit::kIvory);
    name->SetText(label).SetColor(selected ? kit::kPaleGold : Lerp(QualityColor(rank), kit::kInk, 0.45f));
    kit::SetSelected(*button, selected);
}

ItemCell BuildItemCell(Node& node, int nameSize) {
    // The picture gives way to the name: size 23 makes a band 39 high, and the icon starts at 47.
    const float nameHeight = nameSize + 16.f;
    const kit::Slot slot = kit::ItemSlot(node);
    slot.icon->GetNode().Fill({10, nameHeight + 8, 10, 10});
    slot.count->GetNode().DockBottom(36, {8, nameHeight + 8, 14, 0});
    Image& band = kit::Ornament(node.AddChild("Band").DockBottom(nameHeight, Insets::All(6)), "Kit/rounded");
    Text& name = kit::Label(node.AddChild("Name").DockBottom(nameHeight, Insets::All(6)), "", nameSize).SetBold();
    return {.button = kit::Selectable(node), .slot = slot, .band = band, .name = name};
}
