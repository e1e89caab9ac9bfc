#pragma once

#include <string>

/// A companion's identity and base values.
struct FellowConfig {
    std::string id;
    std::string name;
    std::string type;  ///< Also picks the battle profile.
    std::string quality;
    std::string element;
    std::string skill;
    std::string description;
    std::string biography;
    int unlockWins = 0;  ///< Only for a fellow without a recruitment-pool row.
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;
};

/// A fellow's battle role and codex hints.
struct FellowRoleConfig {
    std::string fellowId;
    std::string role;
    std::string restraint;
    std::string shardSource;
};

/// A fellow's skill. Each growing value is its base plus (level - 1) times its growth.
struct FellowSkillConfig {
    std::string fellowId;
    std::string name;
    std::string target = "enemy_front";
    std::string effects;  ///< Keys joined by "|".
    std::string description;
    int interval = 3;
    int maxLevel = 10;
    int baseCost = 200;  ///< In twentieths, like costGrowth.
    int costGrowth = 100;
    int powerBase = 0;
    int powerGrowth = 4;
    int damageRate = 100;
    int damageGrowth = 5;
    int healPercent = 0;
    int healGrowth = 0;
    int shieldPercent = 0;
    int shieldGrowth = 0;
    int effectValue = 0;
    int effectGrowth = 0;
};

/// A bonus that a fellow gains at a star count.
struct FellowDestinyConfig {
    std::string fellowId;
    std::string name;
    std::string effect;
    std::string description;
    int star = 0;
    int value = 0;
};

/// A bonus for fellows who stand in the formation together.
struct FellowFormationBondConfig {
    std::string id;
    std::string name;
    std::string members;  ///< Fellow ids joined by "|".
    std::string effect;
    std::string description;
    int value = 0;
};

/// A fellow's dao seal.
struct DaoSealConfig {
    std::string fellowId;
    std::string type;
    std::string name;
    std::string description;
    int enabled = 1;
};

/// A fellow that draws can yield.
struct RecruitmentPoolConfig {
    std::string fellowId;
    int unlockWins = 0;
    int newbiePool = 0;  ///< 1 puts the fellow in the pool from the start.
    int enabled = 1;
    int releaseWave = 0;
};

/// The costs, pity limits and grade weights of recruitment.
struct RecruitmentSettingsConfig {
    int singleCost = 1;
    int tenCost = 9;
    int highPity = 30;
    int immortalPity = 80;
    int divinePity = 240;
    int xuanWeight = 550;
    int diWeight = 300;
    int tianWeight = 120;
    int xianWeight = 30;
    int shenWeight = 2;
    int highPityTianWeight = 800;
    int highPityXianWeight = 200;
};
