/*
 * Fills the config structs for market offers, bounties, auction lots, auction bidders and market
 * settings from parsed CSV rows. Nearly every field goes through CsvRow::Read, which keeps the
 * field's present value when the column is missing or a number does not parse. The exception is an
 * auction lot's reference value, which falls back on another field of the same row and so ties two
 * reads to an order.
 */
#include "core/tables/columns/columns.h"

// The ids of the item, icon and base offer are copied without being looked up, so a wrong id
// passes through here unnoticed.
void ReadColumns(const CsvRow& row, MarketOfferConfig& config) {
    row.Read("id", config.id);
    row.Read("shop", config.shop);
    row.Read("name", config.name);
    row.Read("itemId", config.itemId);
    row.Read("reward", config.reward);
    row.Read("iconId", config.iconId);
    row.Read("currency", config.currency);
    row.Read("description", config.description);
    row.Read("baseOfferId", config.baseOfferId);
    row.Read("price", config.price);
    row.Read("amount", config.amount);
    row.Read("unlockRealm", config.unlockRealm);
    row.Read("appearanceRate", config.appearanceRate);
    row.Read("dailyLimit", config.dailyLimit);
    row.Read("batchPriceMultiplier", config.batchPriceMultiplier);
}

// The sand reward has a chance column beside its base amount; the other rewards have a base only.
void ReadColumns(const CsvRow& row, MarketBountyConfig& config) {
    row.Read("id", config.id);
    row.Read("title", config.title);
    row.Read("difficulty", config.difficulty);
    row.Read("description", config.description);
    row.Read("powerPercent", config.powerPercent);
    row.Read("hpPercent", config.hpPercent);
    row.Read("attackPercent", config.attackPercent);
    row.Read("defensePercent", config.defensePercent);
    row.Read("staminaCost", config.staminaCost);
    row.Read("stoneBase", config.stoneBase);
    row.Read("herbBase", config.herbBase);
    row.Read("oreBase", config.oreBase);
    row.Read("sandBase", config.sandBase);
    row.Read("sandChance", config.sandChance);
    row.Read("essenceBase", config.essenceBase);
    row.Read("reputationBase", config.reputationBase);
    row.Read("tokenBase", config.tokenBase);
}

void ReadColumns(const CsvRow& row, AuctionLotConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("itemId", config.itemId);
    row.Read("reward", config.reward);
    row.Read("iconId", config.iconId);
    row.Read("description", config.description);
    row.Read("appraisalText", config.appraisalText);
    row.Read("amount", config.amount);
    row.Read("startPrice", config.startPrice);
    row.Read("bidIncrement", config.bidIncrement);
    // The fallback is the lot's start price and not the field's own value, so this line must stay
    // below the read of startPrice. With a start price of 500, a missing or unparsable cell gives
    // 500, while a cell of 800 gives 800. Moved above that read, it would fall back on the
    // struct's initial price instead.
    config.referenceValue = row.Int("referenceValue", config.startPrice);
    row.Read("unlockRealm", config.unlockRealm);
    row.Read("maxRealm", config.maxRealm);
    row.Read("quality", config.quality);
    row.Read("weight", config.weight);
    row.Read("risk", config.risk);
    row.Read("bargainChance", config.bargainChance);
    row.Read("bargainNpcPercent", config.bargainNpcPercent);
}

void ReadColumns(const CsvRow& row, AuctionNpcConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("title", config.title);
    row.Read("style", config.style);
    row.Read("description", config.description);
    row.Read("budgetPercent", config.budgetPercent);
    row.Read("aggression", config.aggression);
}

// The settings fall back one by one. A table that gives a new auctionCycleMinutes alone leaves the
// preview and bidding times at their present values, so the three should be changed together.
void ReadColumns(const CsvRow& row, MarketSettingsConfig& config) {
    row.Read("normalSlots", config.normalSlots);
    row.Read("ghostSlots", config.ghostSlots);
    row.Read("refreshBaseCost", config.refreshBaseCost);
    row.Read("refreshStepCost", config.refreshStepCost);
    row.Read("refreshMaxCost", config.refreshMaxCost);
    row.Read("maxRefreshes", config.maxRefreshes);
    row.Read("ghostUnlockRealm", config.ghostUnlockRealm);
    row.Read("auctionSlots", config.auctionSlots);
    row.Read("auctionUnlockRealm", config.auctionUnlockRealm);
    row.Read("auctionCycleMinutes", config.auctionCycleMinutes);
    row.Read("auctionPreviewMinutes", config.auctionPreviewMinutes);
    row.Read("auctionBiddingMinutes", config.auctionBiddingMinutes);
    row.Read("auctionNpcIntervalSeconds", config.auctionNpcIntervalSeconds);
    row.Read("auctionInspectClueCost", config.auctionInspectClueCost);
    row.Read("auctionAutoBidSteps", config.auctionAutoBidSteps);
}
