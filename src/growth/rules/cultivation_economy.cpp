/*
 * Works out idle income, stamina recovery time and the limit on stored cultivation from the
 * current state. The rates only read the state; AddStamina and ClampStoredCultivation change it,
 * and each holds one field to its ceiling.
 */
#include "growth/rules/cultivation_economy.h"

#include <algorithm>
#include <array>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/realm_progression_service.h"

namespace CultivationEconomy {
namespace {

constexpr std::array kBaseGainByRealm = {1, 2, 4, 6, 9, 13, 18, 25};
constexpr int kFastestRecoverySeconds = 300;
constexpr int kTribulationCapPercent = 125;

}  // namespace

int GainPerCycle(const GameState& state) {
    const int base = AtClamped(kBaseGainByRealm, state.realmIndex);
    // One point for every full 10 insight above 5: insight 25 gives 2, insight 24 gives 1.
    const int fromInsight = std::max(0, (state.insight - 5) / 10);
    const int fromCave = std::max(0, (state.caveLevel - 1) / 2);
    return std::max(1, base + fromInsight + fromCave + CharacterAttributeService::MeridianCultivationBonus(state));
}

int StaminaRecoverySeconds(const GameState& state) { return StaminaRecoverySeconds(state, state.caveLevel); }

int StaminaRecoverySeconds(const GameState& state, int caveLevel) {
    // Cave level 5 with 30 seconds off gives 630 - 30 - 150 = 450. Levels below 1 count as 1.
    const int seconds = 630 - CharacterAttributeService::DaoHeartRecoveryReduction(state) - 30 * std::max(1, caveLevel);
    return std::max(kFastestRecoverySeconds, seconds);
}

void AddStamina(GameState& state, int amount) {
    // Leaving early at or above the maximum keeps the difference below from being negative and
    // lowering stamina.
    if (amount < 1 || state.stamina >= state.maxStamina) return;
    state.stamina += std::min(amount, state.maxStamina - state.stamina);
}

int64_t StoredCultivationCap(const GameState& state, const GameConfigs& configs) {
    if (!RealmProgressionService::AwaitsTribulation(state)) return kInt64Max;
    // A need of 1000 allows 1250 to be held while the tribulation waits.
    return RealmProgressionService::Need(state, configs) * kTribulationCapPercent / 100;
}

void ClampStoredCultivation(GameState& state, const GameConfigs& configs) {
    state.cultivation = std::min(state.cultivation, StoredCultivationCap(state, configs));
}

}  // namespace CultivationEconomy
