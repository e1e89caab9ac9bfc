#pragma once

#include <string>

/// A small-world domain of the adventure map.
struct SmallWorldDomainConfig {
    int index = 0;
    std::string id;
    std::string name;
    std::string climate;
    std::string description;
};

/// A region of the adventure map. Its position in the table is the region index of the player state.
struct RegionConfig {
    std::string id;
    std::string name;
    std::string climate;
    std::string description;
    std::string faction;
    int index = 0;
    int unlockWins = 0;
    int recommendedPower = 0;
};

/// One floor of the tower.
struct TowerFloorConfig {
    std::string id;
    std::string name;
    std::string description;
    std::string difficulty = "精英";
    std::string formation = "守卫|输出|输出|治疗|控制";
    std::string bossMechanic;
    std::string firstReward;
    std::string mechanics;  ///< Keys joined by ";".
    int floor = 0;
    int unlockWins = 0;  ///< Read from the lowest floor only.
    int artDay = 1;      ///< Picks the enemy art pool.
    int power = 0;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int isBoss = 0;
};

/// One stage of one weekly guard domain.
struct WeeklyGuardStageConfig {
    std::string title;
    std::string description;
    std::string reward;
    int domain = 0;
    int stage = 0;
    int monsterCount = 1;
    int fellowCount = 0;
    int elite = 0;
    int boss = 0;
    int daoSealRank = 0;
};
