#pragma once

#include <string>

/// The combat rates, in percent, of one unit type.
struct BattleProfileConfig {
    std::string unitType;
    int hitRate = 0;
    int dodgeRate = 0;
    int comboRate = 0;
    int comboCount = 0;
    int counterRate = 0;
    int physicalCritRate = 0;
    int spellPowerRate = 0;  ///< Of attack.
    int spellHitRate = 0;
    int spellCritRate = 0;
    int spellPenetration = 0;
    int spellResistance = 0;
};

/// How one role of an enemy line-up derives from its encounter's base values.
struct EnemyProfileConfig {
    std::string role;
    std::string nameSuffix;
    std::string battleProfile = "敌";
    std::string skillName = "妖法突袭";
    std::string element = "inherit";  ///< "inherit" leaves the choice to the enemy builder.
    std::string targetMode = "front";
    int hpRate = 50;
    int attackRate = 50;
    int defenseRate = 100;
    int speedBonus = 0;
    int skillInterval = 3;
};

/// The enemy portraits, by role, of one day of the twelve-day cycle.
struct EnemyArtPoolConfig {
    int day = 0;
    std::string guardArt;
    std::string damageArt;  ///< Also serves every role without a column.
    std::string healArt;
    std::string controlArt;
};

/// A particle burst of the battle screen.
struct BattleVfxPresetConfig {
    std::string id;
    std::string color = "FFFFFF";
    int count = 12;
    float duration = 0.4f;  ///< Seconds.
    float speed = 100.0f;
    float size = 18.0f;
    float spread = 60.0f;
};

/// How one fellow's skill looks.
struct FellowSkillVfxConfig {
    std::string fellowId;
    std::string preset = "ultimate";  ///< The id of a BattleVfxPresetConfig.
    std::string style = "burst";
    std::string color = "FFFFFF";
    float intensity = 1.0f;
};
