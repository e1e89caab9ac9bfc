#pragma once

#include "battle/battle.h"
#include "battle/statuses.h"

namespace AutoBattleEngine {

/// An ordinary spell with its element's status. Returns whether it landed.
bool ResolveSpell(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target, float scale = 1.0f,
                  bool includeSelfEffects = true);

/// A weaker spell on every standing ally; the caster's own element effect comes at most once.
void ResolveEnemyAreaSpell(Battle& battle, BattleUnitSnapshot& actor);

/// Heals the weakest wounded enemy; false when nobody is wounded.
bool TryResolveEnemyHeal(Battle& battle, const BattleUnitSnapshot& healer);

// The two entries of a spell or technique.
void LogResistedSpell(Battle& battle, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target);
void LogLandedSpell(Battle& battle, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, Damage damage,
                    bool critical, const SpellStatus& status);

}  // namespace AutoBattleEngine
