#pragma once

#include <string>

/// A chapter with its two choices; choosing one sets its flag.
struct StoryConfig {
    std::string id;
    std::string title;
    std::string body;
    std::string choiceA;
    std::string choiceB;
    std::string flagA;
    std::string flagB;
    int day = 0;
    int chapter = 0;  ///< Counted from 0.
};

/// When a chapter and its choices are open, and how each plays out.
struct StoryEventConfig {
    std::string storyId;
    std::string condition;
    std::string conditionA;
    std::string eventA;  ///< "battle" fights the encounter targetA.
    std::string targetA;
    std::string rewardA;  ///< A reward pack id.
    std::string resultA;
    std::string conditionB;
    std::string eventB;
    std::string targetB;
    std::string rewardB;
    std::string resultB;
};

/// The expanded narration of a chapter.
struct StoryBeatConfig {
    std::string storyId;
    std::string scene;
    std::string speaker;
    std::string dialogue;
    std::string companionId;
    std::string companionLine;  ///< Spoken once the fellow companionId has joined.
    std::string flagId;
    std::string flagLine;  ///< Shown once flagId is set.
    std::string review;
};

/// Everything that one story choice grants.
struct RewardPackConfig {
    std::string id;
    std::string rewards;
    std::string itemId;
    std::string fellowId;
    std::string skillId;
    std::string flag;
    std::string description;  ///< Shown when nothing else is worth listing.
    int itemAmount = 0;
    int fellowShards = 0;
};
