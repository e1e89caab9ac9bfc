#include "modes/adventure/rules/adventure_map_service.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"
#include "modes/adventure/rules/adventure_action_economy.h"
#include "modes/adventure/rules/adventure_progression_service.h"

namespace AdventureMapService {
namespace {

using AdventureProgressionService::IsCleared;
using AdventureProgressionService::kFullRateSweeps;
using AdventureProgressionService::kHalfRateSweeps;

struct Holding {
    std::string_view name;
    int64_t amount;
};

/// What a stage can pay, in the order in which gains are listed.
std::vector<Holding> Holdings(const GameState& state, const GameConfigs& configs) {
    return {{"灵石", state.spiritStones},
            {"修为", state.cultivation},
            {"灵草", state.herbs},
            {"玄铁", state.ore},
            {"丹药", PillService::Total(state, configs)},
            {"四海声望", state.sectContribution},
            {"契灵精魄", state.companionEssence},
            {"契缘符", state.fateTokens},
            {"破境玉", state.breakthroughJade}};
}

std::vector<std::string> Gains(const std::vector<Holding>& before, const std::vector<Holding>& after) {
    std::vector<std::string> gains;
    for (size_t i = 0; i < before.size(); ++i) {
        const int64_t gain = after[i].amount - before[i].amount;
        if (gain > 0) gains.push_back(fmt::format("{} +{}", after[i].name, FormatNumber(gain)));
    }
    return gains;
}

std::string GainsText(const std::vector<std::string>& gains) {
    return gains.empty() ? "暂无额外收获" : Join(gains, "、");
}

std::string RegionLockMessage(const GameState& state, const GameConfigs& configs, int target) {
    if (target > LastRegion(configs)) return "已抵达当前版本最后一域";
    const RegionStages stages = Stages(configs, target - 1);
    return fmt::format("下一域「{}」尚未解锁：需先通关「{}」全部主线（{}/{}）", configs.Region(target).name,
                       configs.Region(target - 1).name, ClearedCount(state, stages), stages.size());
}

ChallengeSettlement SettlePractice(GameState& state, bool win) {
    state.hp = state.maxHp;
    if (!win) return {.summary = "推演战败：不消耗真元，也没有资源损失。调整阵容后可立即再次推演。"};
    const std::string message = AdventureActionEconomy::GrantPracticeVictory(state);
    return {.toast = message, .summary = message};
}

ChallengeSettlement SettleVictory(GameState& state, const GameConfigs& configs, const EncounterConfig& stage) {
    const int reachableBefore = MaxRegion(state, configs);
    const std::vector<Holding> before = Holdings(state, configs);
    AdventureProgressionService::GrantBattleVictory(state, stage, !IsCleared(state, stage));

    ChallengeSettlement settlement{.summary = "主线胜利：" + GainsText(Gains(before, Holdings(state, configs)))};
    if (const int reachable = MaxRegion(state, configs); reachable > reachableBefore) {
        settlement.toast = fmt::format("已解锁下一域「{}」", configs.Region(reachable).name);
        settlement.summary += "\n" + settlement.toast;
    }
    return settlement;
}

ChallengeSettlement SettleDefeat(GameState& state, const EncounterConfig& stage, const StageChallenge& challenge) {
    const int refund = challenge.firstClear ? AdventureActionEconomy::FailureRefund(state, stage, challenge.cost) : 0;
    state.hp = state.maxHp;
    if (refund <= 0) return {.summary = "挑战失败，本场没有额外资源损失。可前往万灵契录调整布阵，或进行阵法推演。"};
    state.stamina += refund;
    return {.toast = fmt::format("首通战败，真元已返还 {}", refund),
            .summary = fmt::format("首次通关尝试战败，已返还真元 {}。调整阵容后可以继续挑战。", refund)};
}

}  // namespace

RegionStages Stages(const GameConfigs& configs, int region) {
    if (!InRange(configs.Regions, region)) return {};
    const int day = configs.Region(region).index + 1;
    return Select(configs.Encounters, [day](const EncounterConfig& stage) { return stage.day == day; });
}

int ClearedCount(const GameState& state, const RegionStages& stages) {
    return CountIf(stages, [&](const EncounterConfig* stage) { return IsCleared(state, *stage); });
}

bool IsStageUnlocked(const GameState& state, const RegionStages& stages, int index) {
    return InRange(stages, index) && (index == 0 || IsCleared(state, *stages[index - 1]));
}

int FirstUnfinishedStage(const GameState& state, const RegionStages& stages) {
    for (int i = 0; i < Count(stages); ++i) {
        if (!IsCleared(state, *stages[i])) return i;
    }
    return 0;
}

bool IsRegionCleared(const GameState& state, const GameConfigs& configs, int region) {
    const RegionStages stages = Stages(configs, region);
    return !stages.empty() && ClearedCount(state, stages) == Count(stages);
}

int LastRegion(const GameConfigs& configs) { return std::max(0, Count(configs.Regions) - 1); }

int MaxRegion(const GameState& state, const GameConfigs& configs) {
    const int last = LastRegion(configs);
    int region = Clamp(state.currentRegion, 0, last);
    while (region < last && IsRegionCleared(state, configs, region)) ++region;
    return region;
}

Outcome CanMove(const GameState& state, const GameConfigs& configs, int direction) {
    const int target = state.currentRegion + direction;
    if (direction < 0 && target < 0) return Failure("已在第一域");
    if (direction > 0 && target > MaxRegion(state, configs)) return Failure(RegionLockMessage(state, configs, target));
    return Success();
}

Outcome Move(GameState& state, const GameConfigs& configs, int direction) {
    if (auto allowed = CanMove(state, configs, direction); !allowed) return allowed;
    state.currentRegion = Clamp(state.currentRegion + direction, 0, LastRegion(configs));
    return Success();
}

StageChallenge PlanChallenge(const GameState& state, const EncounterConfig& stage) {
    const int cost = AdventureActionEconomy::ChallengeCost(state, stage);
    const bool practice = state.stamina < cost;
    return {.practice = practice, .cost = practice ? 0 : cost, .firstClear = !IsCleared(state, stage)};
}

std::string BeginChallenge(GameState& state, const EncounterConfig& stage, const StageChallenge& challenge) {
    if (challenge.practice) {
        return fmt::format("进入阵法推演「{}」：不消耗真元，不推进主线；每日前三次胜利可获得练阵奖励。", stage.name);
    }
    state.stamina -= challenge.cost;
    return fmt::format("进入主线关卡「{}」，真元 -{}", stage.name, challenge.cost);
}

ChallengeSettlement SettleChallenge(GameState& state, const GameConfigs& configs, const EncounterConfig& stage,
                                    const StageChallenge& challenge, bool win) {
    if (challenge.practice) return SettlePractice(state, win);
    return win ? SettleVictory(state, configs, stage) : SettleDefeat(state, stage, challenge);
}

Outcome CanSweep(const GameState& state, const EncounterConfig& stage) {
    if (!IsCleared(state, stage)) return Failure("首次通关后才可扫荡");
    if (state.stamina < kSweepCost) return Failure("真元不足，无法扫荡");
    return Success();
}

SweepResult Sweep(GameState& state, const GameConfigs& configs, const EncounterConfig& stage, int requested) {
    if (auto allowed = CanSweep(state, stage); !allowed) return {.message = allowed.message};
    const int count = Clamp(requested, 0, state.stamina / kSweepCost);
    const std::vector<Holding> before = Holdings(state, configs);
    state.stamina -= count * kSweepCost;
    AdventureProgressionService::GrantSweepRewards(state, stage, count);

    std::vector<std::string> gains = Gains(before, Holdings(state, configs));
    if (state.sweepRewardCountToday > kFullRateSweeps) gains.emplace_back("今日扫荡已进入递减阶段");
    return {.count = count, .staminaCost = count * kSweepCost, .message = GainsText(gains)};
}

std::string SweepTip(const GameState& state, const SweepResult& sweep) {
    const int today = state.sweepRewardCountToday;
    const char* rate = today <= kFullRateSweeps   ? "完整收益"
                       : today <= kHalfRateSweeps ? "后续扫荡按50%结算"
                                                  : "后续扫荡按20%结算";
    return fmt::format("消耗真元 {}，奖励已实时入账。今日扫荡 {} 次，{}。", sweep.staminaCost, today, rate);
}

}  // namespace AdventureMapService
