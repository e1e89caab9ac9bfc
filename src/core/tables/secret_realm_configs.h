#pragma once

#include <string>

/// The secret realm of one domain.
struct SecretRealmConfig {
    std::string id;
    std::string name;
    std::string description;
    std::string bossName = "深层守境者";
    std::string bossMechanic;
    std::string hiddenCondition = "持有2枚界钥且探索过半";
    int regionIndex = 0;
    int unlockWins = 0;
    int entryCost = 0;
    int baseDepth = 0;
    int basePower = 0;
    float lootMultiplier = 1.0f;
};

/// What one domain drops. Ranges are inclusive and chances are percentages.
struct LootTableConfig {
    std::string itemId;
    std::string fellowId;  ///< Granted by the first clear.
    int regionIndex = 0;
    int stoneMin = 0;
    int stoneMax = 0;
    int herbMin = 0;
    int herbMax = 0;
    int oreMin = 0;
    int oreMax = 0;
    int itemChance = 0;
    int tokenChance = 0;
    int essenceMin = 0;
    int essenceMax = 0;
    int sandChance = 0;
};

/// A blessing or curse that an expedition picks up.
struct SecretModifierConfig {
    std::string id;
    std::string type;
    std::string name;
    std::string description;
    int attackPercent = 0;
    int defensePercent = 0;
    int hpPercent = 0;
    int lootPercent = 0;
    int threatDelta = 0;
};

/// An event of one domain's pool, drawn by weight.
struct SecretEventConfig {
    std::string id;
    std::string type;
    std::string title;
    std::string description;
    std::string modifierId;
    int regionIndex = 0;
    int risk = 1;
    int weight = 10;
    int keyDelta = 0;
    float lootScale = 1.0f;
    int healPercent = 0;
};

/// One tier of the rogue trial.
struct SecretRogueTierConfig {
    std::string id;
    std::string name;
    std::string description;
    int tier = 0;  ///< From 0 here, from 1 in the file.
    int stageCount = 10;
    int powerPercent = 100;
    int staminaCost = 2;
    int stoneReward = 0;
    int sandReward = 0;
    int essenceReward = 0;
    int cultivationReward = 0;
};

/// A boon offered between rogue-trial stages.
struct SecretRogueBuffConfig {
    std::string id;
    std::string type = "buff";
    std::string name;
    std::string description;
    std::string counterMechanic;
    int attackPercent = 0;
    int defensePercent = 0;
    int hpPercent = 0;
    int rewardPercent = 0;
};
