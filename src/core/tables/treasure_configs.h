#pragma once

#include <string>

/// One tier of treasure map: a square grid and what is placed on it.
struct TreasureMapConfig {
    std::string id;
    std::string name;
    std::string description;
    std::string reward;  ///< Paid on a successful extraction.
    int tier = 0;
    int size = 6;
    int unlockRealm = 0;
    int unlockPower = 0;
    int fragmentsNeeded = 0;
    int trueYuanCost = 6;  ///< Of working the core.
    int stepBudget = 18;
    int beastCount = 0;
    int trapCount = 0;
    int chestCount = 0;
    int veinCount = 0;
    int clueCount = 0;
    int fortuneCount = 0;
    int coreSeals = 0;
    int arrayEyePower = 0;
    int fragmentsReward = 1;
    int sandChance = 0;
    int sandAmount = 0;
};

/// One kind of treasure-map tile.
struct TreasureTileConfig {
    std::string name;
    std::string description;
    std::string reward;
    std::string encounter;
    std::string relic;
    int type = 0;
    int isDanger = 0;
};

/// A relic that a hunt can turn up.
struct TreasureRelicConfig {
    std::string id;
    std::string name;
    std::string description;
    std::string effect;  ///< A reward expression.
    std::string element;
    int rarity = 0;
};
