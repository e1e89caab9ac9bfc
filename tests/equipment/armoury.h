/*
 * Gives the equipment tests a known item table and a stock rich enough to forge from it: the table
 * is returned by value for a fixture or game to keep, and the stock is written over a state that
 * already exists.
 */
#pragma once

#include "support/running_game.h"

/// The starting kit, a few more pieces and two fellows.
inline GameConfigs ArmouryConfigs() {
    GameConfigs configs = SmallConfigs();
    // Returns the new row, so that a price can be set on it; each reference is done with before
    // the next row goes in.
    const auto add = [&](const char* id, const char* name, const char* type, int tier, int attack,
                         int defense) -> auto& {
        return configs.Items.emplace_back(
            ItemConfig{.id = id, .name = name, .type = type, .tier = tier, .attack = attack, .defense = defense});
    };
    add("eq_wood_sword", "木剑", "weapon", 1, 4, 0);
    add("armor_cloth", "布衣", "armor", 1, 0, 2);
    add("sword", "剑", "weapon", 1, 10, 1).cost = 9;
    add("blade", "刀", "weapon", 4, 30, 0).cost = 1;
    add("mail", "甲", "armor", 1, 0, 6).cost = 6;
    auto& bell = add("bell", "钟", "artifact", 2, 5, 5);
    bell.cost = 20;
    bell.stoneCost = 300;
    bell.rareCost = 2;
    bell.branchA = "鸣";
    bell.branchB = "镇";
    configs.Fellows = {{.id = "monk", .name = "僧", .quality = "地阶"}, {.id = "fox", .name = "狐"}};
    return configs;
}

inline void StockArmoury(GameState& state) {
    state.fellows = {{"monk", true}, {"fox", true}};
    for (auto& fellow : state.fellows) fellow.Normalize();
    state.spiritStones = 100'000'000;
    state.ore = state.artifactSand = 1'000'000;
}
