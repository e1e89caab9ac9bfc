#pragma once

#include <string>
#include <string_view>
#include <vector>

struct AuctionLotConfig;
struct AuctionLotState;
struct AuctionNpcConfig;
struct GameConfigs;
struct GameState;

// What an auction lot is worth and what it is called.
namespace AuctionService {

bool IsEligible(const AuctionLotConfig& definition, int realmIndex);
std::vector<const AuctionLotConfig*> EligibleLots(const GameState& state, const GameConfigs& configs);

/// 100 to 130: lots grow dearer as the player outgrows them.
int InflationPercent(const GameState& state, const AuctionLotConfig& definition);
int ScaledIncrement(const GameState& state, const AuctionLotConfig& definition);
/// A little above what the market asks for the same goods, so that the auction never undercuts it; 0 when it has none.
int MarketComparableFloor(const GameConfigs& configs, const AuctionLotConfig& definition);
int ReferenceValue(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition);
int StartingPrice(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition);
/// A bid above this is warned about first.
int RecommendedBidCap(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition,
                      const AuctionLotState& lot);

/// How much a bidder likes a lot, in percent.
int NpcAffinity(const AuctionNpcConfig& npc, const GameConfigs& configs, const AuctionLotConfig& definition,
                bool bargain);
int NpcMaximumBid(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition,
                  const AuctionNpcConfig& npc, bool bargain);

/// "灵兵", "护具", "丹药" or "珍材".
std::string_view ItemType(const GameConfigs& configs, const AuctionLotConfig& definition);
std::string DisplayName(const GameConfigs& configs, const AuctionLotConfig& definition);
std::string RewardDisplayName(std::string_view expression);
std::string_view RiskText(const AuctionLotConfig& definition);

}  // namespace AuctionService
