#pragma once

class Battle;

/// The weekly guard's build effects that act inside a battle. Each hook does nothing in other modes.
namespace WeeklyGuardBattleMechanicService {

/// The opening barrier and control guard.
void ApplyOpening(Battle& battle);

/// The recovery at the top of round 4.
void BeforeRound(Battle& battle);

}  // namespace WeeklyGuardBattleMechanicService
