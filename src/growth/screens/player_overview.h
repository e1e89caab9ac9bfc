#pragma once

#include <array>
#include <string>

struct GameConfigs;
struct GameState;

/// Every text of the character sheet's first page.
struct PlayerOverview {
    /// Health, attack, defence and speed.
    std::array<std::string, 4> core;
    /// Stamina, critical rates, hit rates, and dodge with counter.
    std::array<std::string, 4> combat;
    std::string progress;
    std::string foundation;
    std::string mind;
};

/// The figures are those of the player's unit in the formation; on the bench, those that the attributes alone give.
PlayerOverview DescribePlayer(const GameState& state, const GameConfigs& configs);
