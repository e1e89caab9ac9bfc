#pragma once

#include "battle/battle_records.h"

class Battle;
struct FellowState;
struct GameConfigs;

/// A fellow's inner cores: stat changes when its unit is built, and hooks during the battle. The hooks read the
/// unit's `innerCoreEffects` and do nothing for a unit without cores.
namespace FellowInnerCoreBattleService {

/// Applies the cores' stats and their resonance, and writes the unit's entries.
void ApplySnapshot(const GameConfigs& configs, const FellowState& fellow, BattleUnitSnapshot& unit);

/// The extra damage a round that the cores are expected to deal, for power ratings.
int ExpectedPowerValue(const BattleUnitSnapshot& unit);

/// The allies' stun guards and periodic cleanses.
void OnRoundStart(Battle& battle);

/// The bonus hit on the target and the splash on its neighbour.
void AfterPhysical(Battle& battle, const BattleUnitSnapshot& actor, BattleUnitSnapshot& target);

/// The caster's burst and echo, then the target's reflection.
void AfterDirectSpell(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target);

void AfterCounter(Battle& battle, BattleUnitSnapshot& unit);
void OnDodge(BattleUnitSnapshot& unit);

}  // namespace FellowInnerCoreBattleService
