#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/widgets.h"

// The three pages of the character sheet.

struct PlayerOverviewView {
    std::vector<Ref<Text>> coreStats;
    std::vector<Ref<Text>> combatStats;
    Ref<Text> progressText;
    Ref<Text> foundationText;
    Ref<Text> mindText;
    Ref<Button> bodySwitchButton;
    Ref<Button> meridianSwitchButton;
};
PlayerOverviewView BuildPlayerOverview(Node& page);

/// A slot for a piece of equipment or a technique, which is tapped to change what is in it.
struct LoadoutCard {
    Ref<Button> button;
    kit::Slot slot;
    Ref<Text> text;

    /// An empty slot shows its picture faded.
    void Show(const Sprite* picture, int rank, bool filled, std::string_view lines) const;
};

struct PlayerEquipmentView {
    /// Weapon, armour and artifact.
    std::vector<LoadoutCard> slots;
    std::vector<Ref<Button>> growthButtons;
    Ref<Text> summaryText;
};
PlayerEquipmentView BuildPlayerEquipment(Node& page);

struct PlayerTechniqueView {
    std::vector<LoadoutCard> slots;
    Ref<Text> summaryText;
    Ref<Button> growthButton;
};
PlayerTechniqueView BuildPlayerTechniques(Node& page);
