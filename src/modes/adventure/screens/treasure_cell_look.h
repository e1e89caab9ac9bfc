#pragma once

#include <string>

#include "engine/render/color.h"

struct GameConfigs;
struct TreasureMapRunState;

/// What the player may know of one cell of a treasure map. As it is made, it is fog.
struct TreasureCellLook {
    static constexpr Color FogTint{0.52f, 0.48f, 0.39f, 0.38f};

    std::string label = "迷雾";
    std::string picture = "Tiles/fog";
    Color tint = FogTint;
    bool fog = true;
    bool canStep = false;

    static TreasureCellLook Of(const GameConfigs& configs, const TreasureMapRunState& run, int index);
};
