/*
 * Holds the sect's policy for one turn. `Choose` stores a configured id once per turn number,
 * `ResetForTurn` returns to the balanced one, and `CurrentPolicy` resolves the stored id to the
 * row whose percentages scale costs.
 */
#include "sect/rules/sect_policy_service.h"

#include "base/text.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_history_service.h"
#include "sect/rules/sect_math.h"
#include "sect/world/sect_battle_encounters.h"

namespace SectPolicyService {
namespace {

constexpr char kBalanced[] = "balanced";

}  // namespace

// Falls back from the stored id to the configured balanced row and then to the built-in one, so
// callers get a valid row even from empty tables.
const SectPolicyConfig& CurrentPolicy(const SectState& sect, const SectConfigs& configs) {
    // Never taken apart, as a save that a library's exit() asks for may still read it.
    static const auto& kBuiltIn =
        *new SectPolicyConfig{.id = kBalanced, .name = "均衡", .description = "各项维持基准水平。"};
    if (const auto* chosen = configs.Policy(sect.currentPolicyId)) return *chosen;
    const auto* balanced = configs.Policy(kBalanced);
    return balanced ? *balanced : kBuiltIn;
}

Outcome Choose(SectState& sect, const SectConfigs& configs, std::string_view policyId) {
    if (!sect.founded) return Failure(SectService::kNotFounded);
    if (!sect.turnInProgress) return Failure("当前未开启宗门回合。");
    if (SectBattleService::HasPendingDecision(sect)) return Failure("当前有宗门战斗或待处置胜局，不能更改令策。");
    const auto* policy = configs.Policy(policyId);
    if (!policy) return Failure("令策配置不存在，未进行任何扣费。");
    // Flag and turn number must both match, so a flag left from an earlier turn does not block a
    // choice.
    if (sect.policyChosenThisTurn && sect.policyChoiceTurn == sect.turnNumber) return Failure("本回合已经选择过令策。");

    sect.currentPolicyId = policy->id;
    sect.policyChosenThisTurn = true;
    sect.policyChoiceTurn = sect.turnNumber;
    SectHistoryService::Add(sect, "令策", fmt::format("本回合令策：{}。", policy->name));
    return Success(fmt::format("已选择本回合令策：{}。", policy->name));
}

void ResetForTurn(SectState& sect) {
    sect.currentPolicyId = kBalanced;
    sect.policyChosenThisTurn = false;
    sect.policyChoiceTurn = sect.turnNumber;
}

int ApplyPercent(int value, int percent) { return SectMath::PercentOf(value, 100 + percent); }

int ScaleBattleSupplyCost(int baseCost, const SectState& sect, const SectConfigs& configs) {
    // The inner floor lifts a base of 0 to 1, the outer one keeps a deep discount from making
    // battles free. A base of 45 at -20 percent costs 36.
    return std::max(1, ApplyPercent(std::max(1, baseCost), CurrentPolicy(sect, configs).battleSupplyCostPercent));
}

}  // namespace SectPolicyService
