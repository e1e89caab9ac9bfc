#pragma once

#include <string>

class Player;
struct GameConfigs;
struct GameState;

/// How many regions, secret domains, techniques and pill recipes the player has opened.
int OpenedCount(const GameState& state, const GameConfigs& configs);

/// The column names of `DayLine`.
std::string DayHeading();
/// Where the player stands: realm, power, furthest stage and floor, fellows, sect and purse.
std::string DayLine(int day, const Player& player);
/// A line a feature: its deeds and battles, and what it paid and took.
std::string AccountLines(const Player& player);

/// Wins in a hundred battles against the stages, or the floors, whose recommended power is about `multiple` times the
/// formation's; -1 when there are none. The state is not changed.
int MainlineWinRate(const GameState& state, const GameConfigs& configs, double multiple);
int TowerWinRate(const GameState& state, const GameConfigs& configs, double multiple);
