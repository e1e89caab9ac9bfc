#pragma once

#include "sect/rules/sect_common.h"

/// The one policy that the player may choose each turn.
namespace SectPolicyService {

/// The policy in force; the balanced one when none was chosen.
const SectPolicyConfig& CurrentPolicy(const SectState& sect, const SectConfigs& configs);
Outcome Choose(SectState& sect, const SectConfigs& configs, std::string_view policyId);
void ResetForTurn(SectState& sect);

/// `value` changed by a signed percent, rounded down, never below 0.
int ApplyPercent(int value, int percent);
/// At least 1.
int ScaleBattleSupplyCost(int baseCost, const SectState& sect, const SectConfigs& configs);

}  // namespace SectPolicyService
