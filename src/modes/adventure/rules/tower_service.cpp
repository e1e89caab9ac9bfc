/*
 * Gates tower floors, turns a floor's row into a battle, and pays for first clears and for the
 * height reached each day. A floor passes through CanChallenge, then Encounter, and after a win
 * through SettleVictory, which alone raises towerHighestFloor. That one number decides which floor
 * comes next, whether the tower is open and how large the daily reward is. The daily reward is
 * limited by the date key stored at the last claim.
 */
#include "modes/adventure/rules/tower_service.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"

namespace TowerService {
namespace {

constexpr int kFloorsPerTier = 5;
constexpr int kMaxDailyTier = 30;

// One cleared floor keeps the tower open, even if the table later asks for more stage clears.
bool IsOpen(const GameState& state, const GameConfigs& configs) {
    return state.towerHighestFloor > 0 || state.mainStageClears >= EntryUnlockWins(configs);
}

// Shared by the query and the claim, so both accept the same states. The key is only compared for
// equality with the stored one.
Outcome CheckDailyReward(const GameState& state, std::string_view dateKey) {
    if (state.towerHighestFloor <= 0) return Failure("通关问道塔第1层后才能领取每日奖励");
    if (dateKey.empty()) return Failure("当前日期尚未就绪，请稍后再试");
    if (state.towerDailyRewardDate == dateKey) return Failure("今日登塔奖励已经领取");
    return Success();
}

}  // namespace

int MaxFloor(const GameConfigs& configs) {
    if (configs.TowerFloors.empty()) return 0;
    return std::ranges::max_element(configs.TowerFloors, {}, &TowerFloorConfig::floor)->floor;
}

// The lowest floor's row sets the threshold, wherever it stands in the table. A negative value
// counts as 0.
int EntryUnlockWins(const GameConfigs& configs) {
    if (configs.TowerFloors.empty()) return 0;
    return std::max(0, std::ranges::min_element(configs.TowerFloors, {}, &TowerFloorConfig::floor)->unlockWins);
}

const TowerFloorConfig* NextFloor(const GameState& state, const GameConfigs& configs) {
    return configs.TowerFloor(std::max(1, state.towerHighestFloor + 1));
}

Outcome CanChallenge(const GameState& state, const GameConfigs& configs, const TowerFloorConfig* floor) {
    if (!floor) return Failure("塔层配置不存在");
    if (!IsOpen(state, configs)) {
        return Failure(
            fmt::format("主线首次通关需达到 {} 关（当前 {}）", EntryUnlockWins(configs), state.mainStageClears));
    }
    // With 7 floors cleared, floor 8 passes and floor 9 is refused with a request to clear floor
    // 8.
    if (floor->floor > state.towerHighestFloor + 1) return Failure(fmt::format("需先通关第 {} 层", floor->floor - 1));
    return Success();
}

// Fills gaps in the row so that the battle gets usable values: blank texts take defaults, and
// power, hp and attack are at least 1, while defense may be 0. The id is padded to three digits,
// so floor 7 becomes "tower_007", and it also names the art.
EncounterConfig Encounter(const TowerFloorConfig& floor) {
    const std::string id = fmt::format("tower_{:03}", floor.floor);
    const char* defaultDifficulty = floor.isBoss ? "首领" : "精英";
    return {.id = id,
            .name = fmt::format("问道塔 · 第{}层 · {}", floor.floor, floor.name),
            .description = floor.description,
            .reward = floor.firstReward,
            .difficulty = IsBlank(floor.difficulty) ? defaultDifficulty : floor.difficulty,
            .formation = IsBlank(floor.formation) ? TowerFloorConfig{}.formation : floor.formation,
            .bossMechanic = floor.bossMechanic,
            .artId = id,
            .towerMechanics = floor.mechanics,
            .day = std::max(1, floor.artDay),
            .power = std::max(1, floor.power),
            .hp = std::max(1, floor.hp),
            .attack = std::max(1, floor.attack),
            .defense = std::max(0, floor.defense),
            .isBoss = floor.isBoss};
}

// All checks run before anything is paid, and floors must be settled one at a time. The opening
// check must precede the new height, because any height above 0 makes IsOpen true. The win and
// progress counters therefore rise for first clears only, not for replays.
Outcome SettleVictory(GameState& state, const GameConfigs& configs, const TowerFloorConfig& floor) {
    if (floor.floor <= state.towerHighestFloor) {
        return Failure(fmt::format("重温第{}层成功，本层首通奖励已经领取", floor.floor));
    }
    if (floor.floor != state.towerHighestFloor + 1) return Failure("塔层进度异常，本次未发放奖励");
    if (!IsOpen(state, configs)) return Failure("问道塔尚未开放，本次未发放奖励");

    const std::string paid = RewardUtility::Apply(state, floor.firstReward);
    state.towerHighestFloor = floor.floor;
    ++state.towerWins;
    ++state.adventureWins;
    ++state.dailyAdventureProgress;
    ++state.dailyQuestProgress;
    ++state.worldProgress;
    return Success(fmt::format("首通第{}层：{}", floor.floor, IsBlank(paid) ? "道心更为凝练" : paid));
}

// Divides by five and rounds up: floors 1 to 5 give tier 1, floor 6 gives (6 + 4) / 5 = 2, and
// floors from 150 on give 30. Zero or less gives 0.
int DailyRewardTier(int highestFloor) {
    return (Clamp(highestFloor, 0, kMaxDailyTier * kFloorsPerTier) + kFloorsPerTier - 1) / kFloorsPerTier;
}

// Tier 1 pays 1800 and tier 30 pays 25000. Tier 0 is split off because the formula would still
// give it 1000.
int DailyRewardStones(int highestFloor) {
    const int tier = DailyRewardTier(highestFloor);
    return tier == 0 ? 0 : 1000 + 800 * tier;
}

int DailyRewardEssence(int highestFloor) {
    const int tier = DailyRewardTier(highestFloor);
    return tier == 0 ? 0 : tier + 2;
}

// Prefers the day already stored in the state and asks the clock only when there is none.
std::string DailyRewardKey(const GameState& state) {
    return state.dailyKey.empty() ? GameClock::CurrentDateKey() : state.dailyKey;
}

bool CanClaimDailyReward(const GameState& state, std::string_view dateKey) {
    return CheckDailyReward(state, dateKey).ok;
}

std::string DailyRewardPreview(const GameState& state) {
    const int highest = state.towerHighestFloor;
    if (highest <= 0) return "通关第1层后开放";
    return fmt::format("最高 {} 层：灵石 +{}，契灵精魄 +{}", highest, DailyRewardStones(highest),
                       DailyRewardEssence(highest));
}

// The amounts follow the height at the moment of claiming. Climbing further afterwards adds
// nothing under the same key, since storing the key closes the reward.
Outcome ClaimDailyReward(GameState& state, std::string_view dateKey) {
    if (auto allowed = CheckDailyReward(state, dateKey); !allowed) return allowed;
    const int stones = DailyRewardStones(state.towerHighestFloor);
    const int essence = DailyRewardEssence(state.towerHighestFloor);
    state.spiritStones = EconomyValueService::Add(state.spiritStones, stones);
    state.companionEssence = EconomyValueService::Add(state.companionEssence, essence);
    state.towerDailyRewardDate = dateKey;
    return Success(fmt::format("领取今日登塔奖励：灵石 +{}、契灵精魄 +{}", stones, essence));
}

}  // namespace TowerService
