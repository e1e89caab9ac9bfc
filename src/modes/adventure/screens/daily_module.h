#pragma once

#include <string>
#include <string_view>

#include "modes/adventure/screens/daily_layout.h"
#include "ui/shell/game_screen.h"

/// The first page of the daily panel: the sign-in, the day's three tasks and the activity chests.
class DailyModule final : public GameScreen {
public:
    /// Builds the whole panel, with the pages of the weekly goals and the achievements.
    static DailyModule& Build(Node& panel);
    explicit DailyModule(DailyPageView view) : view(std::move(view)) {}

    /// "stone:200|token:1" reads "灵石 200、契缘符 1". Keys that the daily tables do not use stay as they are.
    static std::string ReadableReward(std::string_view expression);

    void Refresh() override;

private:
    void Bind() override;
    void RefreshSignIn();
    void RefreshTasks();
    void RefreshActivity();

    DailyPageView view;
};
