#pragma once

#include <string>

/// Goods of the daily market or the ghost market.
struct MarketOfferConfig {
    std::string id;
    std::string shop = "normal";  ///< "normal" or "ghost".
    std::string name;
    std::string itemId;
    std::string reward;
    std::string iconId;
    std::string currency = "stone";  ///< "stone", "clue" or "reputation".
    std::string description;
    std::string baseOfferId;  ///< The offer that a batch takes its price from.
    int price = 0;
    int amount = 1;
    int unlockRealm = 0;
    int appearanceRate = 100;  ///< Percent of rotations that may list it.
    int dailyLimit = 0;        ///< 0 for no limit.
    int batchPriceMultiplier = 0;
};

/// A bounty: a battle scaled from the player's progress, and the bases of its reward.
struct MarketBountyConfig {
    std::string id;
    std::string title;
    std::string difficulty;
    std::string description;
    int powerPercent = 100;
    int hpPercent = 100;
    int attackPercent = 100;
    int defensePercent = 100;
    int staminaCost = 2;
    int stoneBase = 0;
    int herbBase = 0;
    int oreBase = 0;
    int sandBase = 0;
    int sandChance = 0;
    int essenceBase = 0;
    int reputationBase = 0;
    int tokenBase = 0;
};

/// A lot that an auction cycle can put up.
struct AuctionLotConfig {
    std::string id;
    std::string name;
    std::string itemId;
    std::string reward;
    std::string iconId;
    std::string description;
    std::string appraisalText;
    int amount = 1;
    int startPrice = 100;
    int bidIncrement = 20;
    int referenceValue = 100;  ///< What the bidders think it is worth; startPrice when the table does not say.
    int unlockRealm = 0;
    int maxRealm = 0;
    int quality = 1;
    int weight = 10;
    int risk = 20;
    int bargainChance = 0;
    int bargainNpcPercent = 55;  ///< The bidders' limit when the lot is a bargain.
};

/// A rival bidder.
struct AuctionNpcConfig {
    std::string id;
    std::string name;
    std::string title;
    std::string style;
    std::string description;
    int budgetPercent = 150;  ///< Of the lot's reference value.
    int aggression = 50;
};

/// The sizes, costs and timings of the market and the auction house.
struct MarketSettingsConfig {
    int normalSlots = 6;
    int ghostSlots = 4;
    int refreshBaseCost = 100;
    int refreshStepCost = 100;
    int refreshMaxCost = 10000;
    int maxRefreshes = 3;
    int ghostUnlockRealm = 2;
    int auctionSlots = 3;
    int auctionUnlockRealm = 1;
    int auctionCycleMinutes = 30;
    int auctionPreviewMinutes = 5;
    int auctionBiddingMinutes = 20;
    int auctionNpcIntervalSeconds = 45;
    int auctionInspectClueCost = 1;
    int auctionAutoBidSteps = 5;
};
