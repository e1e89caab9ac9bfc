#pragma once

#include <string>

/// Who a mortal life can begin as, with the starting attributes.
struct MortalIdentityConfig {
    std::string id;
    std::string name;
    std::string title;
    std::string description;
    std::string initialFlags;  ///< Joined by "|".
    int unlockClears = 0;
    int physique = 0;
    int wisdom = 0;
    int reputation = 0;
    int wealth = 0;
    int karma = 0;
    int mind = 0;
    int affinity = 0;
};

/// An event of a mortal life. A choice without text does not exist.
struct MortalEventConfig {
    std::string id;
    std::string phase;  ///< "any" fits every phase.
    std::string category;
    std::string title;
    std::string body;
    std::string identity;  ///< Limits the event to one identity.
    std::string condition;
    std::string choiceA;
    std::string conditionA;
    std::string effectA;
    std::string nextA;  ///< The event that follows; empty to draw one.
    std::string resultA;
    std::string choiceB;
    std::string conditionB;
    std::string effectB;
    std::string nextB;
    std::string resultB;
    std::string choiceC;
    std::string conditionC;
    std::string effectC;
    std::string nextC;
    std::string resultC;
    int weight = 10;
};

/// How a mortal life can end; the highest priority among those whose condition holds is taken.
struct MortalEndingConfig {
    std::string id;
    std::string title;
    std::string tier = "普通";
    std::string condition;
    std::string description;
    std::string epilogue;
    std::string reward;
    int priority = 0;
    int rewardPercent = 0;
    int hidden = 0;
};

/// An achievement across mortal lives.
struct MortalAchievementConfig {
    std::string id;
    std::string title;
    std::string description;
    std::string metric;
    std::string condition;
    std::string reward;
    int target = 1;
    int hidden = 0;
};

/// The display name of a journey flag.
struct MortalFlagConfig {
    std::string id;
    std::string name;
    std::string description;
};

/// The length of a mortal life and its daily reward.
struct MortalJourneySettingsConfig {
    int eventSteps = 11;
    int identityChoices = 3;
    int baseStone = 320;
    int stonePerRealm = 110;
    int baseCultivation = 240;
    int cultivationPerRealm = 90;
};
