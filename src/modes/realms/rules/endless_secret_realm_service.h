#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"
#include "battle/battle_records.h"
#include "modes/realms/rules/endless_budget.h"
#include "modes/realms/rules/endless_floors.h"
#include "modes/realms/rules/realm_calendar.h"

/// The daily endless realm. Begin locks a domain; each floor is ChooseRoute, BuildEncounter and ResolveWin or
/// ResolveLoss.
namespace EndlessSecretRealmService {

/// The highest open domain; 0 while none is open.
int Bracket(const GameState& state, const GameConfigs& configs);
bool IsDomainUnlocked(const GameState& state, const GameConfigs& configs, int domain);
bool DomainLocked(const EndlessSecretRealmRunState& run);

/// Whether the domain is open and no other has been locked today.
Outcome CanBegin(const GameState& state, const GameConfigs& configs, int domain);
/// Locks the domain for the day. Costs nothing.
Outcome Begin(GameState& state, const GameConfigs& configs, int domain, std::string_view dateKey);

bool CanChallenge(const GameState& state);
/// Pays for a route, whose battle is then pending.
Outcome ChooseRoute(GameState& state, int route);
/// Takes ChooseRoute back, for a battle that could not start.
void RefundRoute(GameState& state);

std::string ResolveWin(GameState& state, const GameConfigs& configs);
std::string ResolveLoss(GameState& state);
/// A battle that was paid for and never settled is a loss. Empty when none is pending.
std::string ResolveInterrupted(GameState& state);

/// Above the tenth floor, a fellow who has won three floors in a row fights weaker.
bool IsUnderPressure(const EndlessSecretRealmRunState& run, std::string_view fellowId);
/// The battle hook.
void ApplyPressure(const EndlessSecretRealmRunState& run, BattleUnits& allies);

std::string Status(const GameState& state);
/// Also names the locked domain.
std::string Status(const GameState& state, const GameConfigs& configs);

}  // namespace EndlessSecretRealmService
