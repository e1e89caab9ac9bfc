/*
 * Plays the adventure modes on a Player's state: main stages, sweeps, the tower and the treasure
 * hunt. Rules come from the services and battles from `player.Fight`, whose result is handed back
 * to the service to settle. Each loop is bounded by losses, by steps or by having nothing left to
 * challenge.
 */
#include "base/lists.h"
#include "modes/adventure/rules/adventure_entry_unlock_service.h"
#include "modes/adventure/rules/adventure_map_service.h"
#include "modes/adventure/rules/adventure_progression_service.h"
#include "modes/adventure/rules/tower_service.h"
#include "modes/adventure/rules/treasure_grid.h"
#include "modes/adventure/rules/treasure_map_service.h"
#include "playthrough/features.h"
#include "playthrough/player.h"

namespace {

// Counted over one call; a win in between does not reset it.
constexpr int kLossesBeforeGivingUp = 2;

/// Travels on while regions are cleared. Null at the end of the road.
const EncounterConfig* NextStage(GameState& state, const GameConfigs& configs) {
    using namespace AdventureMapService;
    while (Move(state, configs, 1)) {
    }
    // No further move is possible here, so a cleared region means that nothing is left. Otherwise
    // it has an unfinished stage to index.
    if (IsRegionCleared(state, configs, state.currentRegion)) return nullptr;
    const RegionStages stages = Stages(configs, state.currentRegion);
    return stages[FirstUnfinishedStage(state, stages)];
}

/// How inviting a cell looks, going by its hint; 0 for the core while it is sealed.
int Appeal(const TreasureMapRunState& run, int cell) {
    constexpr std::string_view kWorstToBest[] = {"凶险", "平静", "迷雾", "灵机", "奇遇", "宝光", "核心"};
    if (run.cellHint[cell] == "核心" && !run.coreUnlocked) return 0;
    // The added 1 keeps even the worst hint above the 0 of a sealed core: "凶险" gives 1, "宝光" 6 and
    // an open core 7.
    return IndexOf(kWorstToBest, run.cellHint[cell]) + 1;
}

/// The first step, over known ground, toward the most inviting new cell; -1 when there is none.
int NextTreasureStep(const TreasureMapRunState& run) {
    // Also marks the cells already visited, -1 being not yet.
    std::vector<int> firstStep(run.cellType.size(), -1);
    std::vector<int> reached{run.currentIndex};
    int best = -1;
    // Among equals the cell nearest the top wins, since the hunt starts at the bottom.
    const auto rank = [&](int cell) { return std::pair(Appeal(run, cell), -cell); };
    // A breadth-first search, by index because `reached` grows meanwhile. Only revealed cells are
    // walked through; a hidden one can be the goal but never a way.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const int cell : TreasureMapService::NeighborsFour(run, reached[i])) {
            if (cell == run.currentIndex || firstStep[cell] >= 0) continue;
            // A neighbour of the start is its own first step and later cells inherit theirs, so
            // the result always adjoins the current cell.
            firstStep[cell] = i == 0 ? cell : firstStep[reached[i]];
            if (run.revealed[cell]) {
                reached.push_back(cell);
            } else if (Appeal(run, cell) > 0 && (best < 0 || rank(cell) > rank(best))) {
                best = cell;
            }
        }
    }
    return best < 0 ? -1 : firstStep[best];
}

/// Takes one step, with its battle, and says whether the hunt can go on.
bool StepOnMap(Player& player) {
    using namespace TreasureMapService;
    GameState& state = player.state;
    const TreasureProbeResult step = Probe(state, player.configs, NextTreasureStep(state.treasureMapRun));
    if (step.encounter) {
        (player.Fight(*step.encounter).win ? ResolveBeastWin : ResolveBeastLoss)(state, player.configs, step.index);
    }
    // Read after the battle is settled, so a run that it closed counts as over.
    return state.treasureMapRun.active && step.status != TreasureProbeStatus::Refused &&
           step.status != TreasureProbeStatus::CoreTaken;
}

}  // namespace

void PushMainline(Player& player) {
    using namespace AdventureMapService;
    GameState& state = player.state;
    for (int losses = 0; losses < kLossesBeforeGivingUp;) {
        const EncounterConfig* stage = NextStage(state, player.configs);
        if (!stage) return;
        const StageChallenge challenge = PlanChallenge(state, *stage);
        // Stops before `BeginChallenge`, so no practice battle is fought.
        if (challenge.practice) return;
        BeginChallenge(state, *stage, challenge);
        const bool won = player.Fight(*stage).win;
        SettleChallenge(state, player.configs, *stage, challenge, won);
        losses += !won;
    }
}

void SweepStages(Player& player) {
    const auto cleared = Select(player.configs.Encounters, [&](const EncounterConfig& stage) {
        return AdventureProgressionService::IsCleared(player.state, stage);
    });
    // `back()` below needs at least one stage; it takes the last cleared one in the order of the
    // configs.
    if (cleared.empty()) return;
    player.Did(AdventureMapService::Sweep(player.state, player.configs, *cleared.back(), kIntMax).count > 0);
}

void ClimbTower(Player& player) {
    using namespace TowerService;
    GameState& state = player.state;
    for (int losses = 0; losses < kLossesBeforeGivingUp;) {
        const TowerFloorConfig* floor = NextFloor(state, player.configs);
        // Must come before `floor` is dereferenced. Leaving the loop, not the function, still lets
        // the daily reward be claimed.
        if (!CanChallenge(state, player.configs, floor)) break;
        // A win that cannot be settled counts as a loss too, or the same floor could be fought
        // without end.
        if (!player.Fight(Encounter(*floor)).win || !SettleVictory(state, player.configs, *floor)) ++losses;
    }
    player.Did(ClaimDailyReward(state, DailyRewardKey(state)));
}

void HuntTreasure(Player& player) {
    using namespace TreasureMapService;
    constexpr int kStaminaNeeded = 20;
    constexpr int kMostSteps = 100;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    if (player.VisitOfDay() != 3 || state.stamina < kStaminaNeeded) return;
    if (!AdventureEntryUnlockService::IsUnlocked(AdventureEntry::TreasureMap, state, configs)) return;
    // Goes before `SelectTier`, so that a tier gained now is already there to be selected.
    TryAdvanceTier(state, configs);
    if (!Begin(state, configs, SelectTier(state, configs))) return;
    for (int steps = 0; steps < kMostSteps && StepOnMap(player); ++steps) {
    }
    // Still active when the steps ran out or a step was refused, so the hunt is closed here.
    if (state.treasureMapRun.active) player.Did(Extract(state, configs));
}
