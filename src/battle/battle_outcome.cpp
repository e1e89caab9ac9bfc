/*
 * Names the winner of a finished battle, words the reason and sums up the log. Survivors decide
 * first, then head count, then the share of health left, and each test is reached only when the
 * one before it settles nothing.
 */
#include "battle/battle_outcome.h"

#include <fmt/core.h>

#include <algorithm>
#include <compare>
#include <cstdint>

#include "battle/targeting.h"

namespace AutoBattleEngine {
namespace {

struct Verdict {
    bool win;
    std::string reason;
};

struct Health {
    int64_t remaining = 0;
    int64_t maximum = 0;
};

// Fallen units still add their maximum, which lowers their side's share. Each maximum counts as at
// least 1, so a side with units never has a total of 0.
Health HealthOf(const BattleUnits& units) {
    Health health;
    for (const auto& unit : units) {
        health.remaining += std::max(0, unit.hp);
        health.maximum += std::max(1, unit.maxHp);
    }
    return health;
}

Verdict JudgeByHealth(const AutoBattleResult& result, int standing) {
    const Health allies = HealthOf(result.finalAllies);
    const Health enemies = HealthOf(result.finalEnemies);
    // Compares the two shares by cross-multiplying, which avoids rounding: 50 of 200 against 30 of
    // 100 is 5000 against 6000, so the enemies win. The products need 64 bits.
    const auto order = allies.remaining * enemies.maximum <=> enemies.remaining * allies.maximum;
    if (order == 0) return {false, "三十回合已尽，双方存活人数与剩余气血比例相同，挑战方判定失败"};
    const bool win = order > 0;
    return {win, fmt::format("三十回合已尽，双方均存活 {} 人，{}", standing,
                             win ? "我方剩余气血比例占优，判定胜利" : "敌方剩余气血比例占优，判定失败")};
}

Verdict DetermineWinner(const AutoBattleResult& result, int allies, int enemies) {
    // Tested first, so a battle in which both sides fall is a loss.
    if (allies == 0) return {false, enemies == 0 ? "双方同归于尽，挑战失败" : "我方全灭，挑战失败"};
    if (enemies == 0) return {true, "敌方全灭，我方胜利"};
    if (allies == enemies) return JudgeByHealth(result, allies);
    const bool win = allies > enemies;
    return {win, fmt::format("三十回合已尽，我方存活 {} 人、敌方存活 {} 人，{}", allies, enemies,
                             win ? "我方人数占优，判定胜利" : "敌方人数占优，判定失败")};
}

// Adds onto the totals already in the result, so a second call would count the log twice.
void AddUpTotals(AutoBattleResult& result) {
    for (const auto& action : result.actions) {
        if (IsDamageAction(action)) (action.actorPlayerSide ? result.allyDamage : result.enemyDamage) += action.amount;
        if (action.actorPlayerSide && action.heal) result.allyHealing += action.amount;
        if (action.critical) ++result.criticalCount;
        if (action.dodge) ++result.dodgeCount;
    }
}

}  // namespace

void JudgeOutcome(AutoBattleResult& result) {
    const int allies = LivingCount(result.finalAllies);
    const int enemies = LivingCount(result.finalEnemies);
    Verdict verdict = DetermineWinner(result, allies, enemies);
    result.win = verdict.win;
    result.outcomeReason = std::move(verdict.reason);
    // Derived from the survivors, not from the round counter.
    result.roundLimitReached = allies > 0 && enemies > 0;
    AddUpTotals(result);
}

// A tick of 12 counts through its status flag; a lost turn with amount 0 does not.
bool IsDamageAction(const BattleAction& action) {
    return !action.heal && !action.shield && action.amount > 0 && (action.physical || action.spell || action.status);
}

}  // namespace AutoBattleEngine
