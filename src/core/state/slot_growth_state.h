#pragma once

#include <string>

/// What the character's or a fellow's equipment slots have grown to. Its keys stand among those of the record that
/// holds it, as they always have in the save.
struct SlotGrowthState {
    int weaponSlotRefineLevel = 0;
    int armorSlotRefineLevel = 0;
    int artifactSlotLevel = 0;
    int artifactSlotBreakthrough = 0;
    std::string artifactSlotBranch;  ///< "a", "b" or empty.
    int artifactSlotTemperLevel = 0;
    int artifactSlotTemperFails = 0;
    int artifactSlotTemperAttempts = 0;

    /// Lists the fields as the holder's own, so that their keys stay flat.
    static void Fields(auto& self, auto& field) {
        field("weaponSlotRefineLevel", self.weaponSlotRefineLevel);
        field("armorSlotRefineLevel", self.armorSlotRefineLevel);
        field("artifactSlotLevel", self.artifactSlotLevel);
        field("artifactSlotBreakthrough", self.artifactSlotBreakthrough);
        field("artifactSlotBranch", self.artifactSlotBranch);
        field("artifactSlotTemperLevel", self.artifactSlotTemperLevel);
        field("artifactSlotTemperFails", self.artifactSlotTemperFails);
        field("artifactSlotTemperAttempts", self.artifactSlotTemperAttempts);
    }
};
