#pragma once

#include <string>

/// The three tasks of one login day, by position in the table.
struct DailyConfig {
    std::string title;
    std::string blessing;
    std::string task1;
    std::string reward1;
    std::string task2;
    std::string reward2;
    std::string task3;
    std::string reward3;
    int day = 0;
    int target1 = 0;
    int target2 = 0;
    int target3 = 0;
};

/// A daily activity chest.
struct DailyActivityConfig {
    std::string title;
    std::string reward;
    int target = 0;  ///< Activity points needed.
    int bit = 0;     ///< Of the claim mask, modulo 32.
};

/// A weekly goal or an achievement.
struct ProgressionConfig {
    std::string id;
    std::string group;  ///< "weekly" or "achievement".
    std::string category;
    std::string title;
    std::string description;
    std::string metric;
    std::string reward;
    int target = 0;
    int bit = 0;  ///< Of the claim mask that both groups share, modulo 32.
};

/// The planned income and spending of one of the first days; a design aid that no rule reads.
struct EconomyDayConfig {
    std::string expectedRealm;
    int day = 0;
    int cultivationIncome = 0;
    int stoneIncome = 0;
    int stoneSpend = 0;
    int staminaIncome = 0;
    int staminaSpend = 0;
    int essenceIncome = 0;
    int essenceSpend = 0;
    int tokenIncome = 0;
    int oreIncome = 0;
    int oreSpend = 0;
};
