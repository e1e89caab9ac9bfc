#pragma once

#include <string>
#include <string_view>

#include "base/lists.h"
#include "core/state/game_state.h"

/// Where the player and the fellows keep the piece that they wear in one slot.
struct EquipmentSlot {
    std::string_view type;
    std::string_view name;
    /// Whether the piece's base attack and defence are part of the player's own.
    bool bakesStats;
    std::string GameState::*playerItem;
    std::string GameState::*playerInstance;
    std::string FellowState::*fellowItem;
    std::string FellowState::*fellowInstance;
};

inline constexpr EquipmentSlot kEquipmentSlots[] = {
    {"weapon", "灵兵", true, &GameState::equippedWeapon, &GameState::equippedWeaponInstanceId,
     &FellowState::equippedWeaponId, &FellowState::weaponInstanceId},
    {"armor", "护甲", true, &GameState::equippedArmor, &GameState::equippedArmorInstanceId,
     &FellowState::equippedArmorId, &FellowState::armorInstanceId},
    {"artifact", "法宝", false, &GameState::equippedArtifact, &GameState::equippedArtifactInstanceId,
     &FellowState::equippedArtifactId, &FellowState::artifactInstanceId},
};

/// Null for a type that cannot be worn.
inline const EquipmentSlot* FindEquipmentSlot(std::string_view type) {
    return FindBy(kEquipmentSlots, &EquipmentSlot::type, type);
}
