#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_records.h"
#include "core/state/secret_realm_run_states.h"

struct GameConfigs;
struct GameState;
struct SecretModifierConfig;

// What an expedition's party carries from floor to floor: health, wounds, blessings, curses and an artifact.
namespace SecretRealmService {

inline constexpr int kMaxWounds = 5;

/// The formation's ids in order, without gaps or repeats.
std::vector<std::string> CurrentFormationIds(const GameState& state);

/// The stored health of a unit, or null.
const SecretRealmUnitVitalState* UnitVital(const SecretRealmRunState& run, std::string_view unitId);

/// The stored health of a unit, or the health it would start with.
SecretRealmUnitVitalState CarriedVital(const SecretRealmRunState& run, std::string_view unitId);

bool IsAlive(const SecretRealmUnitVitalState& vital);

/// Stores a health record for every member who has none.
void EnsureFormationVitals(GameState& state);

/// True outside a run.
bool HasLivingFormation(const GameState& state);

/// The members' mean health, in 1..100.
int PartyHpPercent(const GameState& state);

/// Each changes every living member by percent points and says what happened. Healing also revives one of the fallen.
std::string DamageFormation(GameState& state, const GameConfigs& configs, int points);
std::string HealFormation(GameState& state, const GameConfigs& configs, int points);

/// The rows of the blessings, the curses and the artifact, in that order.
std::vector<const SecretModifierConfig*> HeldModifiers(const SecretRealmRunState& run, const GameConfigs& configs);

/// A modifier is held once, but changes the threat each time it is gained. An unknown id is ignored.
void AddModifier(SecretRealmRunState& run, const GameConfigs& configs, std::string_view id, bool blessing);

/// The battle hook: gives the allies the run's modifiers, its wounds and the health they carry.
void ApplyBattleModifiers(const GameState& state, const GameConfigs& configs, BattleUnits& allies);

/// Notes the hit points with which the party enters a battle.
void RecordBattleEntry(GameState& state, const GameConfigs& configs);

/// Carries on the health that a won battle left, and adds or heals a wound.
void ApplyBattleAftermath(GameState& state, const AutoBattleResult& result);

std::string ModifierName(const GameConfigs& configs, std::string_view id);
std::string UnitName(const GameState& state, const GameConfigs& configs, std::string_view id);
/// "重伤", "80%" or "96/120（80%）".
std::string VitalText(const SecretRealmUnitVitalState* vital);
/// Three lines: the party, its members and its modifiers.
std::string BuildSummary(const GameState& state, const GameConfigs& configs);

}  // namespace SecretRealmService
