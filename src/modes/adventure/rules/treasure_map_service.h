#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "core/tables/encounter_config.h"
#include "modes/adventure/rules/treasure_grid.h"

enum class TreasureProbeStatus {
    Refused,
    Retraced,  ///< Back onto a revealed cell, for free.
    Entered,
    Trapped,
    Beast,  ///< The cell is not entered until its beast is beaten.
    CoreSealed,
    CoreTaken,
};

/// The answer to one step.
struct TreasureProbeResult {
    TreasureProbeStatus status = TreasureProbeStatus::Refused;
    std::string message;
    std::optional<EncounterConfig> encounter;  ///< The battle to fight, for a beast.
    int index = -1;
    int tileType = 0;
};

/// The treasure hunt: choosing a map, walking it, fighting its beasts and carrying the loot out.
namespace TreasureMapService {

inline constexpr int ChestOpenCost = 1;

// Tiers

/// The row of exactly that tier, without the fallback of GameConfigs::TreasureMap.
const TreasureMapConfig* ExactMap(const GameConfigs& configs, int tier);
bool CanBeginTier(const GameState& state, const GameConfigs& configs, int tier);
/// Why the tier is closed, or "可以进入".
std::string TierLockReason(const GameState& state, const GameConfigs& configs, int tier);
/// The highest tier within reach, or -1.
int SelectTier(const GameState& state, const GameConfigs& configs);
const TreasureMapConfig* OfferTier(const GameState& state, const GameConfigs& configs);
/// Opens the next tier when its thresholds are met.
bool TryAdvanceTier(GameState& state, const GameConfigs& configs);
/// Unfolds a new map. It is free: fragments are only a threshold.
Outcome Begin(GameState& state, const GameConfigs& configs, int tier);

// Steps

int BeastChallengeCost(int tier);
/// The stamina that entering a cell of `type` takes.
int OperationTrueYuanCost(const GameConfigs& configs, const TreasureMapRunState& run, int type);
int TrapDamage(const GameState& state);
/// Steps onto a neighbouring cell and applies what lies there.
TreasureProbeResult Probe(GameState& state, const GameConfigs& configs, int index);

// Beasts

std::optional<EncounterConfig> BuildBeastEncounter(const GameState& state, const GameConfigs& configs,
                                                   const TreasureMapRunState& run, int index);
/// Moves onto the beast's cell and bags its loot. Returns the message.
std::string ResolveBeastWin(GameState& state, const GameConfigs& configs, int index);
/// Ends the hunt and loses everything unsettled. Returns the message.
std::string ResolveBeastLoss(GameState& state, const GameConfigs& configs, int index);
/// Takes back the step and the stamina of a battle that could not start.
void CancelBeastProbe(GameState& state, int index);

// Settlement

/// Chests opened.
int LootCount(const TreasureMapRunState& run);
/// Beasts beaten whose bags are not paid yet.
int BeastLootCount(const TreasureMapRunState& run);
bool CoreSandDrops(const TreasureMapRunState& run, const TreasureMapConfig& map);
/// Pays everything found, heals and ends the hunt.
Outcome Extract(GameState& state, const GameConfigs& configs);
std::vector<std::string> RelicCodexNames(const GameState& state, const GameConfigs& configs);

}  // namespace TreasureMapService
