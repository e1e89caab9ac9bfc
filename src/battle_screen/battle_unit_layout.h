#pragma once

#include <array>
#include <string_view>

#include "ui/kit/widgets.h"

inline constexpr Vec2 kUnitCardSize{212, 372};

/// The statuses that a card has an icon for.
inline constexpr std::array<std::string_view, 4> kShownStatuses{"burn", "poison", "stun", "slow"};

struct BattleUnitParts {
    Ref<Image> aura;
    Ref<Image> plate;
    Ref<Image> portrait;
    Ref<Image> frame;
    Ref<Image> roleIcon;
    Ref<Text> name;
    kit::Bar hp;
    /// Lags behind the bar, to show how much a blow took.
    Ref<Slider> hpTrail;
    Ref<Text> hpText;
    Ref<Text> trait;
    Ref<Node> statusRoot;
    std::array<Ref<Node>, kShownStatuses.size()> statusIcons;
    Ref<Image> defeatShade;
    Ref<Text> defeatLabel;
    Ref<Text> floating;
};

BattleUnitParts BuildBattleUnit(Node& card);
