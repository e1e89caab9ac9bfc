#pragma once

#include "sect/rules/sect_common.h"

/// What the active formation would do at a node.
enum class SectNodeDeed { Move, Scout, NeutralBattle, ClearingBattle, FactionBattle };

SectNodeDeed DeedAt(const SectState& sect, const SectNodeConfig& row, const SectWorldNodeState& node);

/// The one action that a node's card offers.
struct SectNodeAction {
    std::string label;
    bool enabled = false;
    std::string obstacle;  ///< Shown in place of the costs, unless empty.
    int actionCost = 1;
    int supplyCost = 0;
    int targetPower = 0;

    static SectNodeAction Rate(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                               const SectNodeConfig& row, const SectWorldNodeState& node, std::string_view supplyTier);
};
