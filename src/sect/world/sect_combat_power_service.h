#pragma once

#include <optional>

#include "sect/rules/sect_common.h"

/// A member's fighting figures; built on demand.
struct SectCombatSnapshot {
    std::string memberKind;
    std::string memberId;
    std::string name;
    std::string role;
    std::string trait;
    std::string element;
    std::string skillId;
    int level = 1;
    int rawPersonalPower = 1;  ///< Before the condition.
    int foundationPower = 0;
    int effectivePower = 1;
    int fatigue = 0;
    int conditionPercent = 100;  ///< The share of its strength at which the member fights.
    bool injured = false;
};

/// Rates members for the sect's battles.
namespace SectCombatPowerService {

/// The member with its present wear; none when there is no such member.
std::optional<SectCombatSnapshot> Rate(const GameState& state, const GameConfigs& gameConfigs,
                                       const SectConfigs& configs, std::string_view kind, std::string_view id);

/// A member's unit rated as a battle rates it, but summed in 64 bits and kept within 1..2,147,483,647, so that a
/// very strong unit is never rated as a weak one.
int SnapshotPower(const BattleUnitSnapshot& unit);
/// The sum of `SnapshotPower` over the units, at most 2,147,483,647; 0 for none.
int TotalSnapshotPower(const BattleUnits& units);

/// Weakens a unit to `percent` of its strength; 100 or more changes nothing.
void ApplyCondition(BattleUnitSnapshot& unit, int percent);
/// 1500 for each role of an enemy formation.
int MinimumEnemyFormationPower(std::string_view formation);
/// A disciple's rank by level.
std::string DiscipleRole(int level);

}  // namespace SectCombatPowerService
