#pragma once

#include "sect/rules/sect_members.h"

// The pages of the sect, each played as a sensible player would during an open turn.

/// What errands and training leave untouched: the price of the cheapest next building and three battles' supplies.
struct SectKeep {
    int funds = 0;
    int materials = 0;
    int supplies = 0;
};
SectKeep KeepBack(const GameState& state, const GameConfigs& configs, const SectConfigs& tables);

/// Members free for a new duty, strongest fellows first, leaving out those that the main formation seats.
std::vector<SectMemberView> IdleMembers(const GameState& state, const GameConfigs& configs, const SectConfigs& tables);

// sect_duties.cpp
void ChoosePaths(GameState& state, const SectConfigs& tables);
/// Posts guards on the nodes that rivals have announced to strike and, with `wholeBorder`, on every node beside a
/// rival.
void GuardNodes(GameState& state, const GameConfigs& configs, const SectConfigs& tables, bool wholeBorder);
/// Withdraws the guards whom the main formation has since taken in, so that they can join the sect's first formation.
void RecallGuards(GameState& state);
/// Takes in every candidate it can pay for, and calls new ones when the roll is empty.
void RecruitDisciples(GameState& state, const SectConfigs& tables);
void TrainDisciples(GameState& state, const GameConfigs& configs, const SectConfigs& tables);
void DispatchMissions(GameState& state, const GameConfigs& configs, const SectConfigs& tables);

// sect_society.cpp
/// Fortifies, patrols and disrupts what the formation can; a gift turns away a rival that it cannot.
void AnswerThreats(GameState& state, const GameConfigs& configs, const SectConfigs& tables);
void CompeteAndShop(GameState& state, const GameConfigs& configs, const SectConfigs& tables);
