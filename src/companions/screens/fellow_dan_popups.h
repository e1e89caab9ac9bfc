#pragma once

#include "companions/screens/fellow_dan_layout.h"
#include "ui/shell/game_screen.h"

struct PillConfig;

/// What the player has chosen since the inner-core window opened. The window owns it, and its popups work on it.
struct DanChoice {
    std::string fellowId;
    int slotIndex = 0;
    int pillIndex = 0;
    int amountIndex = 0;
};

/// Puts a learnt core into the chosen slot.
class CoreSelectorPopup final : public GameScreen {
public:
    CoreSelectorPopup(CoreSelectorView view, const DanChoice& choice) : view(std::move(view)), choice(choice) {}

    void Refresh() override;

private:
    void Bind() override;
    void OnShow() override { page = 0; }
    void MovePage(int step);
    void ShowCard(const DanCard& card, const InnerCoreConfig& core, const FellowState& fellow);

    CoreSelectorView view;
    const DanChoice& choice;
    int page = 0;
};

/// Lists every recipe, and learns the selected one.
class CoreRecipePopup final : public GameScreen {
public:
    CoreRecipePopup(CoreRecipeView view, const DanChoice& choice) : view(std::move(view)), choice(choice) {}

    void Refresh() override;

private:
    void Bind() override;
    void OnShow() override { selected = 0; }
    int Page() const;
    /// Selects card `index` of `page`.
    void Select(int page, int index);
    void RefreshDetail(const InnerCoreConfig* core);

    CoreRecipeView view;
    const DanChoice& choice;
    /// A row of the table of inner cores.
    int selected = 0;
};

/// Queues pills for the chosen slot, or takes them back.
class CoreWarmingPopup final : public GameScreen {
public:
    CoreWarmingPopup(CoreWarmingView view, DanChoice& choice) : view(std::move(view)), choice(choice) {}

    void Refresh() override;

private:
    void Bind() override;
    const PillConfig* SelectedPill() const;
    void RefreshDetail(const FellowState& fellow);

    CoreWarmingView view;
    DanChoice& choice;
};
