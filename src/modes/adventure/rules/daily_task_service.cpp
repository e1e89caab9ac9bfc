#include "modes/adventure/rules/daily_task_service.h"

#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/claim_mask.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace DailyTaskService {
namespace {

constexpr int kAllClaimed = (1 << kTaskCount) - 1;

}  // namespace

std::array<DailyTask, kTaskCount> Tasks(const GameState& state, const DailyConfig& daily) {
    const auto claimed = [&](int index) { return IsClaimed(state.dailyClaimMask, index); };
    return {{
        {"静修日课", daily.task1, daily.reward1, state.dailyCultivationProgress, daily.target1, claimed(0)},
        {"历练日课", daily.task2, daily.reward2, state.dailyAdventureProgress, daily.target2, claimed(1)},
        {"养成日课", daily.task3, daily.reward3, state.dailyGrowthProgress, daily.target3, claimed(2)},
    }};
}

Outcome Claim(GameState& state, const GameConfigs& configs, int index) {
    if (index < 0 || index >= kTaskCount) return Failure();
    const DailyTask task = Tasks(state, configs.Daily(state.loginDay))[index];
    if (task.claimed) return Failure("这份日课奖励已经领取");
    if (!task.Reached()) return Failure(fmt::format("日课尚未完成：{}/{}", task.progress, task.target));

    const std::string paid = RewardUtility::Apply(state, task.reward);
    MarkClaimed(state.dailyClaimMask, index);
    state.dailyRewardClaimed = state.dailyClaimMask == kAllClaimed;
    return Success("领取日课奖励：" + paid);
}

}  // namespace DailyTaskService
