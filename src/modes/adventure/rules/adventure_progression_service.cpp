#include "modes/adventure/rules/adventure_progression_service.h"

#include "base/lists.h"
#include "core/rewards/reward_utility.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace AdventureProgressionService {
namespace {

constexpr int kFirstClearEssence = 3;
constexpr int kClearsPerFateToken = 4;
constexpr int kClearsPerJade = 12;
constexpr int kFirstExtendedDay = 13;
constexpr int kSmallWorldStages = 12;

void Gain(int& resource, int amount) { resource = EconomyValueService::Add(resource, amount); }

void RecordFirstClear(GameState& state, const EncounterConfig& stage) {
    AddUnique(state.completedEncounters, stage.id);
    ++state.mainStageClears;
    ++state.worldProgress;
    Gain(state.companionEssence, kFirstClearEssence);
    if (state.mainStageClears % kClearsPerFateToken == 0) Gain(state.fateTokens, 1);
    if (state.mainStageClears % kClearsPerJade == 0) Gain(state.breakthroughJade, 1);
}

int SweepRatePercent(int sweepsDoneToday) {
    if (sweepsDoneToday < kFullRateSweeps) return 100;
    return sweepsDoneToday < kHalfRateSweeps ? 50 : 20;
}

int FirstUnfinishedRegion(const GameState& state, const GameConfigs& configs) {
    for (int region = 0; region < Count(configs.Regions); ++region) {
        const auto stages = Select(configs.Encounters, [&](const auto& stage) { return stage.day == region + 1; });
        if (stages.empty() || AnyOf(stages, [&](const auto* stage) { return !IsCleared(state, *stage); }))
            return region;
    }
    return std::max(0, Count(configs.Regions) - 1);
}

}  // namespace

bool IsCleared(const GameState& state, const EncounterConfig& stage, bool smallWorld) {
    return Has(smallWorld ? state.completedSmallWorldEncounters : state.completedEncounters, stage.id);
}

void GrantBattleVictory(GameState& state, const EncounterConfig& stage, bool firstClear) {
    ++state.adventureWins;
    ++state.dailyQuestProgress;
    ++state.dailyAdventureProgress;
    if (firstClear) {
        RecordFirstClear(state, stage);
    } else {
        ++state.repeatBattleWins;
        Gain(state.companionEssence, 1);
    }
    RewardUtility::Apply(state, stage.reward);
}

void GrantSweepRewards(GameState& state, const EncounterConfig& stage, int count) {
    for (int i = 0; i < count; ++i) {
        RewardUtility::ApplyScaled(state, stage.reward, SweepRatePercent(state.sweepRewardCountToday));
        if (state.sweepRewardCountToday < kFullRateSweeps) Gain(state.companionEssence, 1);
        ++state.sweepRewardCountToday;
        ++state.sweepCount;
        ++state.dailyQuestProgress;
        ++state.dailyAdventureProgress;
    }
}

int MigrateHiddenSmallWorldProgress(GameState& state, const GameConfigs& configs) {
    const auto extended = Select(configs.Encounters, [](const auto& stage) { return stage.day >= kFirstExtendedDay; });
    const int pairs = std::min({kSmallWorldStages, Count(extended), Count(configs.SmallWorldEncounters)});
    int moved = 0;
    for (int i = 0; i < pairs; ++i) {
        if (!IsCleared(state, configs.SmallWorldEncounters[i], true)) continue;
        AddUnique(state.completedEncounters, extended[i]->id);
        ++moved;
    }
    state.completedSmallWorldEncounters.clear();
    state.mainStageClears = Count(state.completedEncounters);
    state.currentRegion = FirstUnfinishedRegion(state, configs);
    return moved;
}

}  // namespace AdventureProgressionService
