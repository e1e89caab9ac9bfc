/*
 * Opens a domain at its realm's clear count; a domain without a realm row stays shut.
 */
#include "modes/realms/rules/realm_domains.h"

#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

bool RealmDomains::IsOpen(const GameState& state, const GameConfigs& configs, int domain) {
    const auto* realm = configs.SecretRealm(domain);
    return realm && state.mainStageClears >= realm->unlockWins;
}
