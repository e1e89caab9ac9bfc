#pragma once

#include "battle/battle.h"

namespace AutoBattleEngine {

/// The skill turn of the player's character, by the kind of its technique. False when it finds no target.
bool ResolvePlayerTechnique(Battle& battle, BattleUnitSnapshot& actor);

}  // namespace AutoBattleEngine
