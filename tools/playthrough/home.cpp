/*
 * Collects what has built up without play and puts spare stones into the cave. The claims go
 * through services that say whether there was anything to take, so calling these functions again
 * in the next round does no more than is due. PlayRound runs the two collecting functions first,
 * which lets the later features spend the rewards.
 */
#include "base/lists.h"
#include "core/rewards/offline_reward_service.h"
#include "modes/adventure/rules/cave_economy.h"
#include "modes/adventure/rules/cave_facility_service.h"
#include "modes/adventure/rules/daily_task_service.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/adventure/rules/sign_in_service.h"
#include "playthrough/features.h"
#include "playthrough/player.h"

void CollectTimeAway(Player& player) {
    using namespace OfflineRewardService;
    if (player.Did(HasBaseReward(player.state))) ClaimBase(player.state, player.configs);
    if (player.videos && HasAdBonus(player.state)) ClaimVideo(player.state, player.configs);
}

void ClaimDailyRewards(Player& player) {
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    if (SignInService::CanClaim(state)) player.Did(SignInService::Claim(state));
    for (int task = 0; task < DailyTaskService::kTaskCount; ++task) {
        player.Did(DailyTaskService::Claim(state, configs, task));
    }
    for (const auto& chest : configs.DailyActivities) {
        player.Did(ProgressionService::ClaimDailyActivity(state, configs.Daily(state.loginDay), chest));
    }
    for (const auto& goal : configs.Progressions) player.Did(ProgressionService::Claim(state, goal));
}

void UpgradeCave(Player& player) {
    using namespace CaveFacilityService;
    GameState& state = player.state;
    StartProduction(state, player.Now());
    std::array facilities = {kSpiritVein, kForgeRoom, kHerbField, kAlchemyRoom};
    do {
        // Sorted before each upgrade, so the facility with the lowest level leads: levels 2, 2, 3
        // and 4 become 3, 3, 3 and 4 before any reaches 5. The first refusal ends the loop.
        SortBy(facilities, [&](int facility) { return FacilityLevel(state, facility); });
    } while (player.HasStonesToSpare() && player.Did(Upgrade(state, facilities.front())));
}
