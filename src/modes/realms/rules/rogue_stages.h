#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/encounter_config.h"

class Battle;
struct GameConfigs;
struct GameState;
struct SecretRogueBuffConfig;
struct SecretRogueRunState;

// The rogue trial's battles. Stages count from 0.
namespace SecretRogueService {

/// What the buffs taken so far add up to, in percent.
struct BuffTotals {
    int attack = 0;
    int defense = 0;
    int hp = 0;
    int reward = 0;
};

/// The rows of the buffs taken today, in the order taken.
std::vector<const SecretRogueBuffConfig*> TakenBuffs(const SecretRogueRunState& run, const GameConfigs& configs);
BuffTotals SumBuffs(const SecretRogueRunState& run, const GameConfigs& configs);

/// The tower mechanic with which a stage answers the present formation's strongest leaning.
std::string CounterMechanic(const GameState& state, const GameConfigs& configs, int stage);
std::string CounterDescription(const GameState& state, const GameConfigs& configs, int stage);

/// The battle of the current stage; nothing unless the run is ready to fight it.
std::optional<EncounterConfig> BuildEncounter(const GameState& state, const GameConfigs& configs);

/// The battle hooks, which apply and announce the buffs. Each does nothing in other modes.
void ApplyBattleModifiers(Battle& battle);
void AddOpeningAction(Battle& battle);

}  // namespace SecretRogueService
