#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/item_records.h"

/// The health that one unit carries between an expedition's battles.
struct SecretRealmUnitVitalState {
    std::string unitId;  ///< "player" or a fellow id.
    int hpPercent = 100;
    int lastHp = 0;
    int lastMaxHp = 0;
    bool defeated = false;  ///< Once true, stays true.

    SecretRealmUnitVitalState() = default;
    SecretRealmUnitVitalState(std::string_view id, int percent);

    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("unitId", self.unitId);
        field("hpPercent", self.hpPercent);
        field("lastHp", self.lastHp);
        field("lastMaxHp", self.lastMaxHp);
        field("defeated", self.defeated);
    }
};

/// The running expedition. The temporary gains are paid out on extraction.
struct SecretRealmRunState {
    int rewardMultiplier = 1;  ///< 1 or 5.
    bool active = false;
    std::string realmId;
    int regionIndex = 0;
    int seed = 0;
    int depth = 0;
    int maxDepth = 0;  ///< The depth of the exit.
    int threat = 0;
    int partyHpPercent = 100;
    int wounds = 0;
    int keys = 0;
    int totalBattles = 0;
    bool bossDefeated = false;
    bool hiddenExitReady = false;
    std::string temporaryArtifactId;
    std::vector<std::string> blessings;
    std::vector<std::string> curses;
    int temporaryStones = 0;
    int temporaryCultivation = 0;
    int temporaryHerbs = 0;
    int temporaryOre = 0;
    int temporarySand = 0;
    int temporaryTokens = 0;
    int temporaryEssence = 0;
    int temporaryStoryClues = 0;
    std::string temporaryFellowId;
    int temporaryFellowShards = 0;
    std::vector<InventoryEntry> temporaryItems;
    std::vector<SecretRealmUnitVitalState> unitVitals;

    void Normalize();
    void Clear();

    static void Fields(auto& self, auto& field) {
        field("rewardMultiplier", self.rewardMultiplier);
        field("active", self.active);
        field("realmId", self.realmId);
        field("regionIndex", self.regionIndex);
        field("seed", self.seed);
        field("depth", self.depth);
        field("maxDepth", self.maxDepth);
        field("threat", self.threat);
        field("partyHpPercent", self.partyHpPercent);
        field("wounds", self.wounds);
        field("keys", self.keys);
        field("totalBattles", self.totalBattles);
        field("bossDefeated", self.bossDefeated);
        field("hiddenExitReady", self.hiddenExitReady);
        field("temporaryArtifactId", self.temporaryArtifactId);
        field("blessings", self.blessings);
        field("curses", self.curses);
        field("temporaryStones", self.temporaryStones);
        field("temporaryCultivation", self.temporaryCultivation);
        field("temporaryHerbs", self.temporaryHerbs);
        field("temporaryOre", self.temporaryOre);
        field("temporarySand", self.temporarySand);
        field("temporaryTokens", self.temporaryTokens);
        field("temporaryEssence", self.temporaryEssence);
        field("temporaryStoryClues", self.temporaryStoryClues);
        field("temporaryFellowId", self.temporaryFellowId);
        field("temporaryFellowShards", self.temporaryFellowShards);
        field("temporaryItems", self.temporaryItems);
        field("unitVitals", self.unitVitals);
    }
};

/// One day's rogue trial.
struct SecretRogueRunState {
    std::string dateKey;
    int selectedTier = -1;  ///< 0 to 11; -1 until a tier is locked.
    int seed = 0;
    int choiceSerial = 0;  ///< Mixed into the buff offers.
    int stage = 0;         ///< Stages won, which is the index of the next.
    int stageCount = 10;
    bool active = false;
    bool completed = false;
    bool failed = false;
    bool awaitingChoice = false;
    std::vector<int> rewardedStages;
    std::vector<std::string> buffs;
    std::vector<std::string> offeredBuffs;

    void Normalize();
    /// Starts the given day with no tier locked.
    void Reset(std::string_view newDateKey);

    static void Fields(auto& self, auto& field) {
        field("dateKey", self.dateKey);
        field("selectedTier", self.selectedTier);
        field("seed", self.seed);
        field("choiceSerial", self.choiceSerial);
        field("stage", self.stage);
        field("stageCount", self.stageCount);
        field("active", self.active);
        field("completed", self.completed);
        field("failed", self.failed);
        field("awaitingChoice", self.awaitingChoice);
        field("rewardedStages", self.rewardedStages);
        field("buffs", self.buffs);
        field("offeredBuffs", self.offeredBuffs);
    }
};

/// One day's endless realm. The three pressure lists run parallel.
struct EndlessSecretRealmRunState {
    std::string dateKey;
    int seed = 0;
    int bracket = 0;          ///< The domain whose tables the run uses.
    int selectedDomain = -1;  ///< -1 until a domain is locked.
    int realmIndex = 0;
    int realmStage = 0;
    int difficultyVersion = 0;
    int currentFloor = 1;  ///< The floor to fight next.
    int highestFloorToday = 0;
    int historicalHighestFloor = 0;  ///< Survives the daily reset.
    int checkpointFloor = 0;
    int selectedRoute = -1;  ///< The route being fought, 0 to 2; -1 for none.
    int lastRoute = -1;
    int choiceSerial = 0;
    int issuedStone = 0;
    int issuedHerb = 0;
    int issuedOre = 0;
    int issuedEssence = 0;
    int issuedToken = 0;
    int issuedSand = 0;
    bool active = false;
    bool awaitingBattle = false;
    bool failed = false;
    std::vector<std::string> pressureUnitIds;
    std::vector<int> pressureStreaks;
    std::vector<int> pressureLastFloors;
    std::vector<int> rewardedFloors;
    std::vector<int> rewardedCheckpoints;

    static constexpr int kDifficultyVersion = 2;

    void Normalize();
    /// Starts the given day with no domain locked, keeping the all-time best floor.
    void Reset(std::string_view newDateKey);
    /// Opens the day's run in a domain, keeping the all-time best floor.
    void Begin(std::string_view newDateKey, int domain, int newSeed, int realm = 0, int stage = 0);
    /// As Reset, and forgets the all-time best floor too.
    void ResetForDifficultyMigration(std::string_view newDateKey);

    static void Fields(auto& self, auto& field) {
        field("dateKey", self.dateKey);
        field("seed", self.seed);
        field("bracket", self.bracket);
        field("selectedDomain", self.selectedDomain);
        field("realmIndex", self.realmIndex);
        field("realmStage", self.realmStage);
        field("difficultyVersion", self.difficultyVersion);
        field("currentFloor", self.currentFloor);
        field("highestFloorToday", self.highestFloorToday);
        field("historicalHighestFloor", self.historicalHighestFloor);
        field("checkpointFloor", self.checkpointFloor);
        field("selectedRoute", self.selectedRoute);
        field("lastRoute", self.lastRoute);
        field("choiceSerial", self.choiceSerial);
        field("issuedStone", self.issuedStone);
        field("issuedHerb", self.issuedHerb);
        field("issuedOre", self.issuedOre);
        field("issuedEssence", self.issuedEssence);
        field("issuedToken", self.issuedToken);
        field("issuedSand", self.issuedSand);
        field("active", self.active);
        field("awaitingBattle", self.awaitingBattle);
        field("failed", self.failed);
        field("pressureUnitIds", self.pressureUnitIds);
        field("pressureStreaks", self.pressureStreaks);
        field("pressureLastFloors", self.pressureLastFloors);
        field("rewardedFloors", self.rewardedFloors);
        field("rewardedCheckpoints", self.rewardedCheckpoints);
    }
};
