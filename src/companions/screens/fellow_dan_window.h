/*
 * Declares the window that shows one fellow's slots and owns the choice shared with its three
 * popups.
 */
#pragma once

#include "companions/screens/fellow_dan_popups.h"

/// A fellow's three inner-core slots.
class FellowDanWindow final : public GameScreen {
public:
    static FellowDanWindow& Build(Node& canvas);

    explicit FellowDanWindow(FellowDanView view) : view(std::move(view)) {}

    /// First works off the fellow's warming queue for today.
    void Open(std::string_view id);
    void Refresh() override;

private:
    void Bind() override;
    void RefreshSlot(const FellowState& fellow, int index);
    void RefreshGrowth(const FellowState& fellow);
    void OpenSelector(int index);
    void ChooseBranch(std::string_view branch);

    FellowDanView view;
    // The popups hold references to this member, so it must keep its address for as long as they
    // are used.
    DanChoice choice;
    Ref<CoreSelectorPopup> selector;
    Ref<CoreRecipePopup> recipes;
    Ref<CoreWarmingPopup> warming;
};
