#pragma once

#include "base/outcome.h"
#include "base/ticks.h"
#include "modes/trade_story/rules/auction_clock.h"
#include "modes/trade_story/rules/auction_lots.h"

/// The auction house. Rival bids follow from the clock and from hashes, so they are the same whether or not the game
/// was open. The player's whole ceiling is held in escrow, and what the final price does not use comes back.
namespace AuctionService {

bool IsUnlocked(const GameState& state, const GameConfigs& configs);

/// The lot at a slot, or null. The pointer dies at the next Advance.
const AuctionLotState* LotState(const GameState& state, int slot);
const AuctionLotConfig* Definition(const GameConfigs& configs, const AuctionLotState& lot);

/// Plays the rival bids that are due, settles what has ended and lays out the current cycle. True when the state
/// changed and is worth saving.
bool Advance(GameState& state, const GameConfigs& configs, Ticks utcNow);

/// Bids one increment, or entrusts a ceiling several increments up. A bid above the recommended cap fails with a
/// warning once, and goes through when repeated.
Outcome Bid(GameState& state, const GameConfigs& configs, int slot, bool entrusted, Ticks utcNow);

/// Spends clues to learn whether a lot is a bargain. Asking again is free.
Outcome Inspect(GameState& state, const GameConfigs& configs, int slot, Ticks utcNow);

/// Whether the lot at `slot`, or any lot for -1, can be appraised or bid on.
bool HasAction(const GameState& state, const GameConfigs& configs, Ticks utcNow, int slot = -1);

}  // namespace AuctionService
