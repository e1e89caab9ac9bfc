#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "core/tables/encounter_config.h"

struct GameConfigs;
struct GameState;
struct MarketBountyConfig;
struct MarketOfferConfig;

/// The market's two shelves and its bounty board. Goods, prices and targets follow from hashes of the market day, so
/// nothing of them is stored. A purchase marks a position on the shelf, not an offer.
namespace MarketService {

inline constexpr std::string_view kNormalShop = "normal";
inline constexpr std::string_view kGhostShop = "ghost";
inline constexpr int kMaxDailyRefreshes = 500;
inline constexpr int kMaxSlots = 31;  ///< The bits of a slot mask.

/// The date key that the rotation follows.
std::string MarketDay(const GameState& state);

// Shelves

bool IsValidShop(std::string_view shop);
bool GhostUnlocked(const GameState& state, const GameConfigs& configs);
int VisibleSlotCount(const GameConfigs& configs, std::string_view shop);
/// The lowest equipment tier that the normal shelf still carries.
int MinimumEquipmentTier(int forgeRoomLevel);
/// What a shelf holds now, in slot order.
std::vector<const MarketOfferConfig*> Offers(const GameState& state, const GameConfigs& configs, std::string_view shop);
int Price(const GameState& state, const GameConfigs& configs, const MarketOfferConfig& offer);

int RefreshCost(const GameState& state, const GameConfigs& configs);
Outcome CanRefresh(const GameState& state, const GameConfigs& configs);
/// Pays for new goods and prices on the normal shelf.
Outcome Refresh(GameState& state, const GameConfigs& configs);

// Purchases

std::string_view CurrencyName(std::string_view currency);
int64_t CurrencyAmount(const GameState& state, std::string_view currency);
bool IsPurchased(const GameState& state, std::string_view shop, int slot);
int DailyPurchaseCount(const GameState& state, std::string_view offerId);
bool DailyLimitReached(const GameState& state, const MarketOfferConfig& offer);
/// Whether the row describes goods that can be handed over.
Outcome IsSafeOffer(const MarketOfferConfig& offer, const GameConfigs& configs);
Outcome CanBuySlot(const GameState& state, const GameConfigs& configs, std::string_view shop, int slot);
Outcome Buy(GameState& state, const GameConfigs& configs, std::string_view shop, int slot);

// Bounties; a slot is a position in the bounties table.

/// Today's battle for the slot; nothing when the region has no stages to draw on.
std::optional<EncounterConfig> BuildBountyEncounter(const GameState& state, const GameConfigs& configs, int slot);
bool BountySandDrops(const GameState& state, const MarketBountyConfig& bounty);
std::string BountyRewardExpression(const GameState& state, const MarketBountyConfig& bounty);
std::string BountyRewardText(const GameState& state, const MarketBountyConfig& bounty);
bool IsBountyDone(const GameState& state, int slot);
/// Whether the bounty deserves a red dot; a free one never does.
bool CanChallengeBounty(const GameState& state, const GameConfigs& configs, int slot);
/// Whether the hunt may start. A slot outside the board fails without a message.
Outcome CanStartBounty(const GameState& state, const GameConfigs& configs, int slot);
/// Takes the stamina of a hunt whose battle has started.
Outcome StartBounty(GameState& state, const GameConfigs& configs, int slot);
/// Pays a won hunt and closes it for the day.
Outcome SettleBountyVictory(GameState& state, const GameConfigs& configs, int slot);

/// Whether anything can be bought, hunted, appraised or bid on.
bool HasMarketAction(const GameState& state, const GameConfigs& configs);

}  // namespace MarketService
