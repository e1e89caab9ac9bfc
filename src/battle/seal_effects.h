#pragma once

#include <string_view>

#include "battle/battle.h"

/// What dao seals do in a battle. The armour seal's break guard is part of the damage step.
namespace AutoBattleEngine {

/// At the start of a round: counts protection and cooldowns down, and ends a boss's slow.
void TickSeal(BattleUnitSnapshot& unit);

/// Rolls the actor's control seal against a struck target. Returns the log text of the control, if one landed.
std::string_view ResolveDaoSealOffense(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target);

/// Grants a shield and returns the gain. Once a round, an armour seal passes a share on to the weakest teammate.
int GrantShieldWithDao(Battle& battle, BattleUnitSnapshot& unit, int amount, ShieldMode mode);

/// Lets a cleanse seal that is ready lift one status from the weakest afflicted teammate, whom it returns.
BattleUnitSnapshot* TrySealCleanse(BattleUnitSnapshot& cleaner, BattleUnits& team);

}  // namespace AutoBattleEngine
