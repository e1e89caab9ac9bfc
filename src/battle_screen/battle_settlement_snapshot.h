#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EncounterConfig;
struct GameConfigs;
struct GameState;

/// What the result window says about a settlement.
struct BattleSettlementPresentation {
    /// A heading, then the changes: three to a line, joined by ideographic spaces.
    std::string rewardText;
    std::string tipText;
};

/// The numbers that settling a battle can change. Two of these, from before and after, tell the player what happened
/// without any mode reporting its own rewards.
struct BattleSettlementSnapshot {
    struct ItemTotal {
        std::string id;
        int amount = 0;
    };
    /// One entry an id, in the order of first appearance.
    using ItemTotals = std::vector<ItemTotal>;

    struct FellowSnapshot {
        std::string id;
        bool acquired = false;
        int shards = 0;
    };

    /// The temporary bag of a secret-realm run.
    struct SecretSnapshot {
        int rewardMultiplier = 1;
        int stones = 0, cultivation = 0, herbs = 0, ore = 0, sand = 0, tokens = 0, essence = 0, clues = 0;
        int fellowShards = 0;
        std::string fellowId;
        ItemTotals items;
    };

    static BattleSettlementSnapshot Capture(const GameState& state);
    /// Gains after a win, losses after a defeat. Secret realms and the tribulation have their own wording.
    static BattleSettlementPresentation Compare(const BattleSettlementSnapshot& before,
                                                const BattleSettlementSnapshot& after, const GameConfigs& configs,
                                                const EncounterConfig* encounter, bool win);

    int64_t spiritStones = 0, cultivation = 0;
    int stamina = 0, herbs = 0, ore = 0, artifactSand = 0, contribution = 0, essence = 0, jade = 0, tokens = 0;
    int clues = 0, body = 0, meridian = 0, luck = 0, soul = 0, daoHeart = 0;
    int sectFunds = 0, sectMaterials = 0, sectPrestige = 0, sectSupplies = 0, sectClaimedNodes = 0;
    int realmIndex = 0, realmStage = 0, maxHp = 0, attack = 0, defense = 0, storyChapter = 0;
    ItemTotals inventory;
    std::vector<FellowSnapshot> fellows;
    std::vector<std::string> learnedSkills, flags, completedEncounters;
    SecretSnapshot secret;
};
