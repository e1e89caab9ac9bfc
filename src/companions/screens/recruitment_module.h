#pragma once

#include "companions/rules/recruitment_service.h"
#include "companions/screens/recruitment_layout.h"
#include "ui/shell/game_screen.h"

/// The page on which fate tokens are spent.
class RecruitmentModule final : public GameScreen {
public:
    /// Adds "RecruitPage" to the panel, and its two popups to the canvas.
    static RecruitmentModule& Build(Node& panel, Node& canvas);

    RecruitmentModule(RecruitmentView view, PoolPopupView pool, TextPopupView disclosure)
        : view(std::move(view)), pool(std::move(pool)), disclosure(disclosure) {}

    void Refresh() override;

private:
    void Bind() override;
    void RefreshShowcase();
    void RefreshPool();
    void Draw(int count);
    void ShowResults(const std::vector<RecruitResult>& results);

    RecruitmentView view;
    PoolPopupView pool;
    TextPopupView disclosure;
};
