#pragma once

#include <string>
#include <string_view>

#include "battle/battle_records.h"

class Battle;

/// Burn, poison, stun and confusion: how they begin, tick and end.
namespace AutoBattleEngine {

inline constexpr const char* kAllAilments = "burn|poison|stun|confusion";

/// Sets a burn of at least two ticks; the stronger of the old and the new tick stays.
void Ignite(const BattleUnitSnapshot& source, BattleUnitSnapshot& target, int tickDamage);

/// Sets a poison of at least three ticks, unless the target is immune; the stronger tick stays.
void Poison(const BattleUnitSnapshot& source, BattleUnitSnapshot& target, int tickDamage);

/// The unit loses at least its next turn.
void Stun(BattleUnitSnapshot& unit);

// These also forget the status's source.
void ClearBurn(BattleUnitSnapshot& unit);
void ClearPoison(BattleUnitSnapshot& unit);

bool HasAilment(const BattleUnitSnapshot& unit);

/// Ends all four ailments.
void EndAilments(BattleUnitSnapshot& unit);

/// Ends all four ailments, forgets their sources, and returns the tags of those that were running.
std::string ClearNegativeStatus(BattleUnitSnapshot& unit);

/// Whether a spell's element also does its caster good: earth shields, wood heals and cleanses.
struct SelfEffects {
    bool shield = false;
    bool recovery = false;
};

/// What a landed spell's element did, for the log.
struct SpellStatus {
    std::string text{};
    std::string_view tags{};
    bool recovered = false;
};

SpellStatus ApplySpellStatus(BattleUnitSnapshot& actor, BattleUnitSnapshot& target, SelfEffects self);

/// The shield that earth gives its caster.
int EarthShield(const BattleUnitSnapshot& caster);

/// One tick of burn, then of poison, on each standing unit of a side.
void TickBurnAndPoison(Battle& battle, BattleUnits& units);

}  // namespace AutoBattleEngine
