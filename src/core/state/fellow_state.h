#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/slot_growth_state.h"

/// One bonus rolled by soul-star refinement.
struct FellowSoulStarEffect {
    std::string effect;
    int value = 0;

    FellowSoulStarEffect() = default;
    FellowSoulStarEffect(std::string_view effectId, int amount) : effect(effectId), value(amount) {}

    /// Empties an unknown effect and clamps the value to the cap of a known one.
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("effect", self.effect);
        field("value", self.value);
    }
};

/// One inner-core slot.
struct FellowDanSlotState {
    std::string coreId;
    std::string branch;    ///< "a", "b" or empty.
    int totalEssence = 0;  ///< The level derives from it.
    int breakthrough = 0;

    static void Fields(auto& self, auto& field) {
        field("coreId", self.coreId);
        field("branch", self.branch);
        field("totalEssence", self.totalEssence);
        field("breakthrough", self.breakthrough);
    }
};

/// Pills waiting to be absorbed by an inner core.
struct DanAbsorbQueueEntry {
    int slotIndex = 0;
    std::string pillId;
    int count = 0;

    static void Fields(auto& self, auto& field) {
        field("slotIndex", self.slotIndex);
        field("pillId", self.pillId);
        field("count", self.count);
    }
};

/// One companion.
struct FellowState {
    std::string id;
    int level = 1;
    int exp = 0;
    int bond = 0;
    int breakthrough = 0;
    int stars = 1;
    int soulResonanceLevel = 0;
    int soulTransmutationLevel = 0;
    std::vector<FellowSoulStarEffect> soulStarEffects;         ///< At most two.
    std::vector<FellowSoulStarEffect> pendingSoulStarEffects;  ///< Two while a choice is open, else none.
    int pendingSoulStarEffectCount = 0;
    int soulStarRefineCount = 0;
    int skillLevel = 1;
    std::string equippedWeaponId;
    std::string equippedArmorId;
    std::string weaponInstanceId;
    std::string armorInstanceId;
    std::string equippedArtifactId;
    std::string artifactInstanceId;
    SlotGrowthState slotGrowth;
    int shards = 0;
    int daoSealPoints = 0;
    int daoSealRank = 0;
    std::string daoSealType;
    std::string daoSealWeekKey;  ///< The week of `daoSealWeekPoints`.
    int daoSealWeekPoints = 0;
    std::vector<FellowDanSlotState> danSlots;  ///< Exactly three once normalised.
    std::vector<DanAbsorbQueueEntry> danQueue;
    std::string danAbsorbDate;  ///< The day of `danAbsorbedToday`.
    int danAbsorbedToday = 0;
    std::string lastBondTalkDate;
    bool acquired = false;  ///< False while the record holds only shards.

    FellowState() = default;
    FellowState(std::string_view fellowId, bool owned) : id(fellowId), acquired(owned) {}

    /// Clamps every level to its range and gives the slot lists their fixed sizes.
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("level", self.level);
        field("exp", self.exp);
        field("bond", self.bond);
        field("breakthrough", self.breakthrough);
        field("stars", self.stars);
        field("soulResonanceLevel", self.soulResonanceLevel);
        field("soulTransmutationLevel", self.soulTransmutationLevel);
        field("soulStarEffects", self.soulStarEffects);
        field("pendingSoulStarEffects", self.pendingSoulStarEffects);
        field("pendingSoulStarEffectCount", self.pendingSoulStarEffectCount);
        field("soulStarRefineCount", self.soulStarRefineCount);
        field("skillLevel", self.skillLevel);
        field("equippedWeaponId", self.equippedWeaponId);
        field("equippedArmorId", self.equippedArmorId);
        field("weaponInstanceId", self.weaponInstanceId);
        field("armorInstanceId", self.armorInstanceId);
        field("equippedArtifactId", self.equippedArtifactId);
        field("artifactInstanceId", self.artifactInstanceId);
        SlotGrowthState::Fields(self.slotGrowth, field);
        field("shards", self.shards);
        field("daoSealPoints", self.daoSealPoints);
        field("daoSealRank", self.daoSealRank);
        field("daoSealType", self.daoSealType);
        field("daoSealWeekKey", self.daoSealWeekKey);
        field("daoSealWeekPoints", self.daoSealWeekPoints);
        field("danSlots", self.danSlots);
        field("danQueue", self.danQueue);
        field("danAbsorbDate", self.danAbsorbDate);
        field("danAbsorbedToday", self.danAbsorbedToday);
        field("lastBondTalkDate", self.lastBondTalkDate);
        field("acquired", self.acquired);
    }
};
