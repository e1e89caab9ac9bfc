#pragma once

#include "modes/trade_story/screens/mortal_journey_layout.h"
#include "ui/shell/game_screen.h"

/// The life being lived: the identities on offer, then its events, then its ending.
class MortalLifePage final : public GameScreen {
public:
    /// Forgets the last life and draws new identities.
    static void OfferNewLife();

    explicit MortalLifePage(MortalLifeView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    void RefreshIdentitySelection();
    void RefreshEvent();
    void RefreshResult();
    void StartSelected();
    void Choose(int displayed);
    void PrepareReplay();

    MortalLifeView view;
    int selectedIdentity = 0;
    /// The player has been told once that a new life discards the unclaimed reward.
    bool discardWarning = false;
};
