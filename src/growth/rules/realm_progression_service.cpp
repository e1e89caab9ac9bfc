/*
 * Turns a realm index and a stage into costs, limits, growth shares and names. Stages count from 0
 * within a realm, and `StagesPerPhase` decides how many make up each of the four phases, so the
 * other sizes follow from it. Nothing here changes the state; callers advance the realm
 * themselves.
 */
#include "growth/rules/realm_progression_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace RealmProgressionService {
namespace {

constexpr int kFirstLongRealm = 4;
constexpr int kTribulationRealm = 2;
constexpr int kPhaseCount = 4;
constexpr int kStagesPerLongPhase = 10;
constexpr const char* kPhaseNames[kPhaseCount] = {"初期", "中期", "后期", "圆满"};

int StagesPerPhase(int realmIndex) { return realmIndex < kFirstLongRealm ? 1 : kStagesPerLongPhase; }

}  // namespace

int StageCount(int realmIndex) { return kPhaseCount * StagesPerPhase(realmIndex); }

int MaxStage(int realmIndex) { return StageCount(realmIndex) - 1; }

int ClampStage(int realmIndex, int stage) { return std::clamp(stage, 0, MaxStage(realmIndex)); }

int64_t Need(const GameState& state, const GameConfigs& configs) {
    // The cost grows linearly with the stage: a realm need of 100 costs 100 at stage 0 and 300 at
    // stage 2. The 64-bit factor keeps the product from overflowing an int.
    return configs.Realm(state.realmIndex).need * (int64_t{state.realmStage} + 1);
}

bool IsFinalStage(const GameState& state) { return state.realmStage >= MaxStage(state.realmIndex); }

bool IsAtMaximum(const GameState& state, const GameConfigs& configs) {
    return state.realmIndex >= Count(configs.Realms) - 1 && IsFinalStage(state);
}

bool AwaitsTribulation(const GameState& state) {
    return state.realmIndex == kTribulationRealm && IsFinalStage(state) && !state.HasFlag(kTribulationId);
}

int MinorRealmIndex(int realmIndex, int stage) { return ClampStage(realmIndex, stage) / StagesPerPhase(realmIndex); }

int IncrementalGrowth(int value, int realmIndex, int reachedStage) {
    // Short realms, and arrival at stage 0 of a long one, grant the whole value. Later stages
    // grant about a tenth: a value of 25 gives 2 at stage 1, then 5 - 2 = 3 at stage 2.
    if (realmIndex < kFirstLongRealm || reachedStage < 1) return value;
    if (value < 1) return 0;
    // The difference of two running totals, so that the tenths lost to rounding are made up on later stages.
    const int stage = ClampStage(realmIndex, reachedStage);
    return std::max(1, value * stage / 10 - value * (stage - 1) / 10);
}

int CompletedStageCount(int realmIndex, int stage) {
    // Realm 5 at stage 12 has four short realms and one long one behind it: 4 * 4 + 1 * 40 + 12 =
    // 68.
    const int shortRealms = std::clamp(realmIndex, 0, kFirstLongRealm);
    const int longRealms = std::max(0, realmIndex) - shortRealms;
    return shortRealms * StageCount(0) + longRealms * StageCount(kFirstLongRealm) + ClampStage(realmIndex, stage);
}

std::string StageName(int realmIndex, int stage) {
    const char* phase = kPhaseNames[MinorRealmIndex(realmIndex, stage)];
    if (realmIndex < kFirstLongRealm) return phase;
    // Stage 15 of a long realm falls in phase 15 / 10 = 1 and shows step 15 % 10 + 1 = 6.
    return fmt::format("{} · {}重", phase, ClampStage(realmIndex, stage) % kStagesPerLongPhase + 1);
}

}  // namespace RealmProgressionService
