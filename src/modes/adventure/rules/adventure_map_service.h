#pragma once

#include <string>
#include <vector>

#include "base/outcome.h"

struct EncounterConfig;
struct GameConfigs;
struct GameState;

/// The stages of one region, in the order in which they are fought.
using RegionStages = std::vector<const EncounterConfig*>;

/// The terms of a mainline battle, kept from its start to its settlement.
struct StageChallenge {
    bool practice = false;  ///< Stamina was short: nothing is charged and nothing can be cleared.
    int cost = 0;
    bool firstClear = false;
};

struct ChallengeSettlement {
    std::string toast;    ///< Empty when the battle's own result says it all.
    std::string summary;  ///< The outcome as a line for the map.
};

struct SweepResult {
    int count = 0;  ///< 0 when refused.
    int staminaCost = 0;
    std::string message;  ///< The gains, or why nothing was swept.
};

/// Travelling the adventure map: regions, challenges and sweeps. A region is a position in the regions table.
namespace AdventureMapService {

inline constexpr int kSweepCost = 2;

/// Empty for a position outside the table.
RegionStages Stages(const GameConfigs& configs, int region);
int ClearedCount(const GameState& state, const RegionStages& stages);
/// The first stage is always open, and every other once the one before it is cleared.
bool IsStageUnlocked(const GameState& state, const RegionStages& stages, int index);
/// The position of the first uncleared stage; 0 when there is none.
int FirstUnfinishedStage(const GameState& state, const RegionStages& stages);

bool IsRegionCleared(const GameState& state, const GameConfigs& configs, int region);
int LastRegion(const GameConfigs& configs);
/// The furthest region that can be reached from the current one.
int MaxRegion(const GameState& state, const GameConfigs& configs);

Outcome CanMove(const GameState& state, const GameConfigs& configs, int direction);
/// Goes to the previous (-1) or next (+1) region.
Outcome Move(GameState& state, const GameConfigs& configs, int direction);

/// The terms on which the stage would be fought now.
StageChallenge PlanChallenge(const GameState& state, const EncounterConfig& stage);
/// Takes the stamina of a battle that has started, and returns the line that announces it.
std::string BeginChallenge(GameState& state, const EncounterConfig& stage, const StageChallenge& challenge);
/// Pays a win, refunds a lost first attempt, and heals after anything but a real victory.
ChallengeSettlement SettleChallenge(GameState& state, const GameConfigs& configs, const EncounterConfig& stage,
                                    const StageChallenge& challenge, bool win);

Outcome CanSweep(const GameState& state, const EncounterConfig& stage);
/// Sweeps a cleared stage `requested` times, or as often as the stamina allows.
SweepResult Sweep(GameState& state, const GameConfigs& configs, const EncounterConfig& stage, int requested);
/// The foot of the sweep result: what was spent, and what further sweeps pay today.
std::string SweepTip(const GameState& state, const SweepResult& sweep);

}  // namespace AdventureMapService
