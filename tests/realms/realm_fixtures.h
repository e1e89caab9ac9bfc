/*
 * Provides the common ground for the realm rule tests: a small set of tables and a player placed
 * at a known point of progress. The constructor fills both before a test body runs, and tests then
 * change them freely, since each has its own copy. Its round figures let expected results be
 * worked out by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/lists.h"
#include "base/text.h"
#include "battle/battle_records.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "support/running_game.h"

/// Twelve like domains, of which the first two are open, and a player with two fellows.
class RealmTest : public testing::Test {
protected:
    // This is a Monday, so the same date can serve as the day's key and as the week's key below.
    static constexpr const char* kToday = "2026-01-05";

    RealmTest() {
        // Realm, loot table and rogue tier share the index i. Domain i needs 3 * i first clears,
        // so the player's 3 open domains 0 and 1 while domain 2 asks for 6.
        for (int i = 0; i < 12; ++i) {
            configs.SecretRealms.push_back({.id = fmt::format("secret_{}", i),
                                            .name = "竹海",
                                            .bossName = "竹君",
                                            .regionIndex = i,
                                            .unlockWins = 3 * i,
                                            .entryCost = 6,
                                            .baseDepth = 5,
                                            .lootMultiplier = 1.1f});
            configs.LootTables.push_back({.fellowId = "crane",
                                          .regionIndex = i,
                                          .stoneMin = 100,
                                          .stoneMax = 200,
                                          .herbMin = 1,
                                          .herbMax = 2,
                                          .essenceMin = 1,
                                          .essenceMax = 3,
                                          .sandChance = 20});
            configs.SecretRogueTiers.push_back(
                {.name = "竹雨", .tier = i, .stoneReward = 400, .essenceReward = 5, .cultivationReward = 300});
        }
        // Assigned, not appended, so this one encounter replaces whatever SmallConfigs held.
        configs.Encounters = {
            {.id = "enc_1", .name = "山魈", .day = 1, .power = 1000, .hp = 500, .attack = 100, .defense = 10}};
        // Five fellows are just enough to fill an enemy line of five. The player owns only the fox
        // and the ox, which leaves the crane to be won.
        for (const char* id : {"fox", "ox", "crane", "carp", "moth"}) {
            configs.Fellows.push_back(
                {.id = id, .name = ToUpper(id), .hp = 100, .attack = 20, .defense = 10, .speed = 10});
            configs.FellowSkills.push_back({.fellowId = id, .name = "击"});
        }
        state.fellows = {{"fox", true}, {"ox", true}};
        // A formation has five places, and an empty string marks a free one.
        state.formation = {"player", "fox", "ox", "", ""};
        state.mainStageClears = 3;
        state.stamina = 500;
        state.spiritStones = 0;
        state.weeklyKey = kToday;
        // Runs after the fields are set, so it works on the finished state.
        state.Normalize();
    }

    // Round values make percentages easy to read: a loss of 8 percent leaves 920 health and 92
    // attack.
    static BattleUnitSnapshot Unit(std::string id) {
        return {.id = std::move(id), .maxHp = 1000, .hp = 1000, .attack = 100, .defense = 50, .spellPower = 200};
    }

    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
};
