#pragma once

#include "battle/battle.h"

namespace AutoBattleEngine {

/// A hit; if it lands, perhaps a chain of further hits, the inner cores' bonus hits, and perhaps a counter.
void ResolvePhysicalTurn(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target);

/// One plain hit, which about a third of the time falls on a teammate.
void ResolveConfusedTurn(Battle& battle, BattleUnitSnapshot& actor);

/// The light hit with which a unit answers a teammate's assault call.
void AddAssaultHit(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target);

}  // namespace AutoBattleEngine
