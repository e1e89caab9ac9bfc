/*
 * Declares one page class that serves two lists of goals: the Kind given at construction picks the
 * group, the emblem and the wording, and the rest of the behaviour is shared.
 */
#pragma once

#include <string_view>
#include <vector>

#include "modes/adventure/rules/progression_service.h"
#include "modes/adventure/screens/daily_layout.h"
#include "ui/shell/game_screen.h"

/// The daily panel's page of weekly goals, or that of achievements.
class GoalPage final : public GameScreen {
public:
    // Holds views, not strings, and the page keeps a copy of them, so the text behind a Kind must
    // outlive the page.
    struct Kind {
        std::string_view group;
        std::string_view emblem;
        // The claim button's label while a goal is neither ready nor claimed.
        std::string_view unfinishedLabel;
    };
    static constexpr Kind kWeekly{ProgressionService::kWeekly, "Icons/daily", "未完成"};
    static constexpr Kind kAchievements{ProgressionService::kAchievement, "Icons/prestige", "未达成"};

    static GoalPage& Build(Node& page, const Kind& kind);
    GoalPage(GoalPageView view, const Kind& kind) : view(std::move(view)), kind(kind) {}

    /// Fills in what a row pays and whether it can be claimed.
    static void ShowReward(const GoalRowView& row, std::string_view reward, bool ready, bool claimed,
                           std::string_view unfinishedLabel);

    void Refresh() override;

private:
    void Bind() override;
    std::vector<const ProgressionConfig*> Entries() const;
    void ShowGoal(const GoalRowView& row, const ProgressionConfig& goal) const;
    void TurnPage(int direction);
    void Claim(int row);

    GoalPageView view;
    Kind kind;
    // Counted from 0. It may be out of range between TurnPage and the clamp in Refresh.
    int page = 0;
};
