#pragma once

#include "modes/trade_story/screens/auction_layout.h"
#include "ui/shell/game_screen.h"

/// The auction house. While it is shown it keeps the bidding moving, once a second.
class AuctionModule final : public GameScreen {
public:
    explicit AuctionModule(AuctionView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    /// Lots left from the last visit must not be shown: a bid would go to whatever has taken their place.
    void OnShow() override { AdvanceAndRefresh(); }
    void OnUpdate() override;
    void AdvanceAndRefresh();
    void TurnPage(int delta);
    int VisibleSlot(int card) const;

    AuctionView view;
    float refreshTimer = 0;
    int pageIndex = 0;
};
