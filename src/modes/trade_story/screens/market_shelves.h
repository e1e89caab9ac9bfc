#pragma once

#include "modes/trade_story/screens/market_layout.h"
#include "ui/shell/game_screen.h"

/// The everyday shelf, with its paid refresh.
class ShopPage final : public GameScreen {
public:
    explicit ShopPage(ShopView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;

    ShopView view;
};

/// The shelf that trades in clues and reputation.
class GhostMarketPage final : public GameScreen {
public:
    explicit GhostMarketPage(GhostMarketView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;

    GhostMarketView view;
};
