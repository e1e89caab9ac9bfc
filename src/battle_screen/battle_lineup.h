#pragma once

struct AutoBattleResult;
struct BattleScreenView;
struct GameConfigs;

/// Gives each unit its card and each card its place: the player's side on the left, and the fewer the fighters the
/// larger the cards. False, with an error logged, when a side has more units than cards.
bool LineUp(const BattleScreenView& view, const AutoBattleResult& result, const GameConfigs& configs);
