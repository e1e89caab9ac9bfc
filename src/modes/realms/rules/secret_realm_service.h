#pragma once

#include <string>

#include "base/outcome.h"
#include "modes/realms/rules/expedition_floors.h"
#include "modes/realms/rules/expedition_loot.h"
#include "modes/realms/rules/expedition_party.h"

struct SecretRealmConfig;

/// The expedition. A run is Begin; then on each floor one of the Choices, taken with ResolvePeaceful or fought and
/// handed to SettleBattle; and at last Extract, unless a defeat ends it first.
namespace SecretRealmService {

/// The stamina to enter; 0 without a realm.
int EntryCost(const SecretRealmConfig* realm, int multiplier);

Outcome CanBegin(const GameState& state, const SecretRealmConfig* realm, int multiplier);
Outcome Begin(GameState& state, const SecretRealmConfig* realm, int multiplier);

/// The formation cannot be edited during a run.
bool IsFormationLocked(const GameState& state);

/// Takes a lane without a battle and says what happened. Ends the run in defeat if it leaves nobody standing.
std::string ResolvePeaceful(GameState& state, const GameConfigs& configs, const SecretRealmNode& node);

/// Adds the loot of a won lane and goes one floor deeper.
std::string ResolveBattleWin(GameState& state, const GameConfigs& configs, const SecretRealmNode& node);

/// Everything that follows a lane's battle, won or lost.
std::string SettleBattle(GameState& state, const GameConfigs& configs, const SecretRealmNode& node,
                         const AutoBattleResult& result);

/// The boss is beaten or the hidden exit stands open.
bool IsCompleted(const SecretRealmRunState& run);

/// After the first floor, or on it when none of its lanes can be taken.
bool CanExtract(const GameState& state, const GameConfigs& configs);

}  // namespace SecretRealmService
