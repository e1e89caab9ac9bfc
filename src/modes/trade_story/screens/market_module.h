#pragma once

class Node;

namespace MarketModule {

/// Fills the market's panel: the shop, the bounty board, the ghost market and the auction house.
void Build(Node& panel);

}  // namespace MarketModule
