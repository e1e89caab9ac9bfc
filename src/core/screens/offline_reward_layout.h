#pragma once

#include "engine/ui.h"
#include "ui/kit/rewards.h"

/// One pool: its rewards as pictures and as lines, and the button that claims it.
struct OfflinePoolView {
    kit::Rewards icons;
    Ref<Text> lines;
    Ref<Button> claim;
};

struct OfflineRewardView {
    Ref<Node> windowRoot;
    Ref<Text> durationText;
    Ref<Text> rateText;
    OfflinePoolView base;
    OfflinePoolView video;
    Ref<Button> closeButton;
};

OfflineRewardView BuildOfflineReward(Node& popup);
