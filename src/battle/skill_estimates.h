#pragma once

#include "battle/battle_records.h"

struct FellowSkillConfig;

/// What a unit's skill is worth per round, in hit points. Only power ratings read these.
namespace AutoBattleEngine {

/// An ordinary spell at this damage rate; at least 1.
int ExpectedSpellValue(const BattleUnitSnapshot& unit, float rate);

int ExpectedEnemySkillValue(const BattleUnitSnapshot& unit);

/// The player's technique; an area technique counts three targets.
int ExpectedTechniqueValue(const BattleUnitSnapshot& player);

/// A fellow skill's damage, healing, shielding, burn and poison. `representativeHp` stands for a typical target.
int ExpectedFellowSkillValue(const BattleUnitSnapshot& unit, const FellowSkillConfig& row, int representativeHp,
                             int formationSize);

}  // namespace AutoBattleEngine
