#pragma once

#include <string>

#include "growth/screens/cultivation_growth_layout.h"
#include "ui/shell/game_screen.h"

/// Where the player buys the six growth actions, seeing beforehand what each will do.
class CultivationGrowthWindow final : public GameScreen {
public:
    static CultivationGrowthWindow& Build(Node& canvas);

    explicit CultivationGrowthWindow(CultivationGrowthView view) : view(std::move(view)) {}

    /// On the action that was chosen last.
    void Open();
    void Close() { SetActive(false); }
    void Refresh() override;

private:
    void Bind() override;
    void Select(CultivationGrowthType type);
    /// The three long texts start from their tops.
    void ScrollToTop() const;
    void Apply();
    void ShowBlockedReason(const std::string& reason);
    void ShowResult(const Outcome& outcome) const;

    CultivationGrowthView view;
    CultivationGrowthType selected = CultivationGrowthType::SpiritRoot;
    std::string displayedBlockedReason;
};
