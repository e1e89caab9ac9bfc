#pragma once

#include "battle/battle_records.h"

class Battle;
struct EncounterConfig;

/// What keeps a weak formation from winning a mainline stage by poison alone: the enemies' poison traits, the
/// power-gap guard and the power skills.
namespace MainlineBattleMechanicService {

/// Lowers the poison damage that newly built enemies take: by the stage's token, and to a fifth for bosses and elites.
void ApplyEnemyTraits(const EncounterConfig& encounter, BattleUnits& enemies);

/// On a mainline stage, gives the enemies power tier 1 against a formation below 80% of their power and tier 2
/// against one below two thirds.
void ApplyMonsterPowerSkills(Battle& battle);

/// Against a formation below the stage's threshold, keeps poison from killing the enemies.
void ApplyPowerGapGuard(Battle& battle);

/// Announces whichever of these rules are in force.
void AddOpeningAction(Battle& battle);

/// The power skill, then each poisoned enemy's cleanse or barrier.
void OnEnemyRoundStart(Battle& battle);

}  // namespace MainlineBattleMechanicService
