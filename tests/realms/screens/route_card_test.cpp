/*
 * Checks how an endless route card words its mechanics.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "modes/realms/rules/endless_floors.h"
#include "modes/realms/screens/endless_secret_realm_module.h"

TEST(EndlessRouteCard, NamesTheMechanicsOfTheBattleItself) {
    const auto card = [](const char* fought) {
        return EndlessSecretRealmModule::RouteCardDescription(
            {.mechanic = "shared_barrier", .encounter = EncounterConfig{.towerMechanics = fought}});
    };
    // Four entries give four lines: spaces are trimmed, the empty third reads 阵势变化, and an unknown
    // id stays as written.
    EXPECT_TRUE(Contains(card("rear_hunt; purify;;odd"), "猎后阵\n清净道域\n阵势变化\nodd"));
    EXPECT_TRUE(Contains(card(""), "阵势未显"));
    // The route's own shared_barrier is not used as a fallback.
    EXPECT_FALSE(Contains(card(""), "同生护阵"));
}
