#pragma once

#include <vector>

#include "ui/kit/kit.h"

/// A task, a weekly goal or an achievement.
struct GoalRowView {
    Ref<Node> row;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;  ///< Null on a task, whose bar says it all.
    kit::Bar bar;
    Ref<Text> rewardText;
    kit::Rewards rewards;
    Ref<Button> claim;
};

struct SignInDayView {
    Ref<Node> node;
    Ref<Node> tick;
};

struct ActivityChestView {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Node> glow;
};

struct DailyPageView {
    Ref<Text> titleText;
    Ref<Text> blessingText;
    std::vector<SignInDayView> signDays;
    Ref<Button> signButton;
    std::vector<GoalRowView> tasks;
    Ref<Text> activityText;
    kit::Bar activityBar;
    std::vector<ActivityChestView> chests;
};

struct GoalPageView {
    Ref<Text> summary;
    std::vector<GoalRowView> rows;
    kit::Pager pager;
};

inline constexpr int kGoalsPerPage = 3;

DailyPageView BuildDailyPage(Node& page);
/// `emblem` is the picture over the list.
GoalPageView BuildGoalPage(Node& page, std::string_view emblem);
