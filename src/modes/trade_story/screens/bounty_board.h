#pragma once

#include "modes/trade_story/screens/market_layout.h"
#include "ui/shell/game_screen.h"

/// The day's bounties, each a battle that pays once.
class BountyBoard final : public GameScreen {
public:
    explicit BountyBoard(BountyBoardView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    void ChallengeBounty(int slot);
    void OnBountyBattleComplete(int slot, bool win);

    BountyBoardView view;
};
