#pragma once

#include <cstdint>
#include <string>

struct GameConfigs;
struct GameState;

/// The realm ladder: four stages in each of the first four realms, forty in every later one.
namespace RealmProgressionService {

/// Names both the tribulation battle and the flag that winning it sets.
inline constexpr char kTribulationId[] = "tribulation_core";

int StageCount(int realmIndex);
int MaxStage(int realmIndex);
int ClampStage(int realmIndex, int stage);

/// Cultivation that the current stage's breakthrough costs.
int64_t Need(const GameState& state, const GameConfigs& configs);

bool IsFinalStage(const GameState& state);
/// True on the final stage of the last realm.
bool IsAtMaximum(const GameState& state, const GameConfigs& configs);
/// True while the next breakthrough is guarded by the golden-core tribulation.
bool AwaitsTribulation(const GameState& state);

/// The phase that a stage belongs to: 0 (初期) to 3 (圆满).
int MinorRealmIndex(int realmIndex, int stage);
/// The share of a realm's combat value that is granted on reaching a stage.
int IncrementalGrowth(int value, int realmIndex, int reachedStage);
/// Stages passed since the very first one.
int CompletedStageCount(int realmIndex, int stage);
/// "后期" or "中期 · 6重", without the realm's own name.
std::string StageName(int realmIndex, int stage);

}  // namespace RealmProgressionService
