#pragma once

#include <string_view>

#include "core/state/game_state.h"

/// How one of the player's six attributes is shown.
struct AttributeArt {
    std::string_view name;
    std::string_view picture;
    int GameState::*value;
};

/// The first five are in the order of their growth actions.
inline constexpr AttributeArt kAttributeArt[] = {
    {"灵根", "Icons/growth_root", &GameState::insight},      {"肉身", "Icons/growth_body", &GameState::body},
    {"经脉", "Icons/growth_meridian", &GameState::meridian}, {"神魂", "Icons/growth_soul", &GameState::soul},
    {"道心", "Icons/growth_heart", &GameState::daoHeart},    {"气运", "Icons/growth_luck", &GameState::luck}};
