#pragma once

#include "battle/battle_records.h"

/// What one instance of damage did.
struct Damage {
    int dealt = 0;     ///< Hit points lost.
    int absorbed = 0;  ///< Shield points lost.
};

/// Whether a new shield is added to the one a unit has, or only tops it up to the amount.
enum class ShieldMode { Add, Refresh };

namespace AutoBattleEngine {

/// The step that every instance of damage goes through: at least 1, the shield first, hit points never below 0.
Damage DealDamage(BattleUnitSnapshot& target, float raw, float damageScale = 1.0f, int flatReduction = 0);

/// The same with the source's damage scale.
Damage DealDamage(const BattleUnitSnapshot& source, BattleUnitSnapshot& target, float raw, int flatReduction = 0);

/// Restores hit points up to the maximum and returns the gain.
int Heal(BattleUnitSnapshot& unit, int amount);

/// 60% of the unit's maximum hit points.
int ShieldCap(const BattleUnitSnapshot& unit);

/// Raises the shield, up to the cap, and returns the gain.
int GrantShield(BattleUnitSnapshot& unit, int amount, ShieldMode mode = ShieldMode::Add);

/// A share of the unit's maximum hit points; at least 1.
int ShareOfMaxHp(const BattleUnitSnapshot& unit, int percent);

/// Sets the maximum hit points, at full health.
void SetFullHp(BattleUnitSnapshot& unit, int maxHp);

/// The target's spell resistance that the actor does not penetrate.
int ResistanceGap(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target);

/// The share of a spell's damage that gets through such a gap; at least a quarter.
float ResistanceFactor(int gap);

int PhysicalHitChance(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target);
int SpellHitChance(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, int floor = 35);

inline constexpr float kPhysicalCriticalFactor = 1.5f;
inline constexpr float kSkillCriticalFactor = 1.55f;

/// The damage rate of an ordinary spell.
inline constexpr float kSpellRate = 1.35f;

/// No shield or scaled stat passes this, which leaves room to add several of them.
inline constexpr int kMaxBattleAmount = (1 << 29) - 1;

}  // namespace AutoBattleEngine
