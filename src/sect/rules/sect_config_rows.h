#pragma once

#include <string>
#include <vector>

// One record for each row of the sect tables. A field's initial value is what a missing cell reads as.
// Rewards are sect reward expressions: "funds:300|prestige:20".

struct SectBuildingConfig {
    std::string id;
    std::string name;
    std::string description;
    int maxLevel = 8;
    int baseFunds = 0;
    int baseMaterials = 0;
    int costGrowthPercent = 160;
    int baseTurns = 1;
    std::string outputType;  ///< "prestige" and "economy" earn income.
    int baseOutput = 0;
    int outputGrowth = 0;
    std::string roleTags;  ///< Roles and traits that suit its offices, joined by "|".
    int unlockHall = 1;
};

struct SectMissionConfig {
    std::string id;
    std::string name;
    std::string category;
    std::string description;
    int duration = 1;
    int requiredPower = 0;
    int risk = 0;
    std::string reward;
    std::string roleTags;
    int weight = 10;
    int unlockHall = 1;
    int minRegion = 0;
    std::string nodeTypes;  ///< The sect must hold a node of one of these types, joined by "|".

    std::vector<std::string> NodeTypeList() const;
};

struct SectFactionConfig {
    std::string id;
    std::string name;
    std::string color;
    std::string personality;
    std::string description;
    std::string startNode;
    int startPower = 0;

    bool Expansionist() const { return personality == "扩张"; }
};

struct SectNodeConfig {
    std::string id;
    std::string name;
    int regionIndex = 0;
    std::string type;
    std::string description;
    int x = 0;
    int y = 0;
    std::string adjacent;    ///< Neighbour ids joined by "|".
    std::string battleKind;  ///< Empty: derived from `type`.
    std::string firstReward;
    std::string repeatReward;
    int cooldownTurns = 0;
    std::string specialMaterial;  ///< The realm-gate token of its first clear.
    std::string initialOwner = "neutral";
    int power = 0;
    int funds = 0;
    int materials = 0;
    int prestige = 0;
    int supplies = 0;

    /// The listed neighbours as written. The rules use `SectRealmGateService::AdjacentIds`, which adds open gates.
    std::vector<std::string> AdjacentIds() const;
};

struct SectRegionConfig {
    int index = 0;
    std::string id;
    std::string name;
    std::string stageName;
    std::string entryNodeId;
    std::string keyNodeId;
    std::string description;
};

/// A disciple takes surname and root from one row, given name and trait from another.
struct SectNameConfig {
    std::string surname;
    std::string given;
    std::string root;
    std::string trait;
};

struct SectTacticConfig {
    std::string id;
    std::string name;
    std::string description;
    std::string counter;  ///< The enemy tactic that this one counters.
    int allyAttackPercent = 0;
    int allyDefensePercent = 0;
    int allySpeedPercent = 0;
    int enemyDefensePercent = 0;
    int enemySpeedPercent = 0;
    int damageTakenPercent = 0;  ///< Positive lowers the damage the allies take.
};

struct SectSupplyConfig {
    std::string id;
    std::string name;
    std::string description;
    int extraCost = 0;
    int maxHpPercent = 0;
    int speedBonus = 0;          ///< A percent.
    int damageTakenPercent = 0;  ///< Positive lowers the damage the allies take.
};

/// What is done with a node that was won. The four shares of its yield are paid once.
struct SectDispositionConfig {
    std::string id;
    std::string name;
    std::string description;
    int fundsPercent = 0;
    int materialsPercent = 0;
    int prestigePercent = 0;
    int suppliesPercent = 0;
    int nextTurnYieldPercent = 100;
    int defensePercent = 0;
    int recoveryPercent = 0;
};

struct SectWorldIntentConfig {
    std::string id;
    std::string type;
    std::string description;
    int weight = 10;
    int resolveDelay = 1;
    int cooldown = 2;
    int costFunds = 0;
    int costMaterials = 0;
    int costSupplies = 0;
    int powerGain = 0;
    int hallGain = 0;
    int yieldPenaltyPercent = 0;
    int penaltyDuration = 0;
};

struct SectWorldEventConfig {
    std::string id;
    std::string type;
    std::string description;
    std::string eventKind = "negative";
    std::string grantReward;
    int weight = 10;
    int resolveDelay = 1;
    int cooldown = 3;
    int resourceLossPercent = 0;
    int yieldPenaltyPercent = 0;
    int duration = 1;
    int maxSeverity = 3;

    bool IsPositive() const;
};

struct SectPolicyConfig {
    std::string id;
    std::string name;
    std::string description;
    int fundsIncomePercent = 0;
    int materialsIncomePercent = 0;
    int suppliesIncomePercent = 0;
    int battleAttackPercent = 0;
    int battleDefensePercent = 0;
    int nodeDefensePercent = 0;
    int eventMitigationPercent = 0;
    int battleSupplyCostPercent = 0;
};

/// The weights of a member's foundation power.
struct SectCombatBalanceConfig {
    int playerBase = 320;
    int playerStagePower = 28;
    int fellowBase = 180;
    int fellowLevelPower = 10;
    int fellowStarPower = 35;
    int fellowQualityPower = 45;
    int fellowBreakthroughPower = 15;
    int discipleBase = 160;
    int discipleLevelPower = 12;
    int discipleAptitudePower = 2;
    int disciplePotentialPower = 45;
    int discipleQualityPower = 70;
};
