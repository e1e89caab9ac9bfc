#pragma once

#include <string_view>

struct AuctionLotState;
struct GameConfigs;
struct GameState;

/// The steps of AuctionService::Advance that move escrow and goods.
namespace AuctionSettlement {

/// The leading bidder of a lot that nobody has bid on.
inline constexpr std::string_view kNoBidder = "尚无人出价";

/// Gives the whole escrow back and takes the player out of the lead.
void RefundPlayer(GameState& state, AuctionLotState& lot);

/// Knocks down every open lot and delivers those the player won. True when there was a result to announce.
bool SettleAll(GameState& state, const GameConfigs& configs);

/// Delivers, once, the lots that an old save records as won but not as delivered. True when there was one.
bool ReconcileDeliveries(GameState& state, const GameConfigs& configs);

}  // namespace AuctionSettlement
