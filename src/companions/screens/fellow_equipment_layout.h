/*
 * Gives the owner of an equipment page references to the widgets that it refills or listens to.
 */
#pragma once

#include "ui/kit/kit.h"

struct WornSlotView {
    Ref<Button> button;
    kit::Slot item;
    Ref<Text> label;
    Ref<Button> growthButton;
};

struct FellowEquipmentView {
    /// Weapon, armour and artifact.
    std::vector<WornSlotView> slots;
    kit::LongText summary;
};

FellowEquipmentView BuildFellowEquipment(Node& page);
