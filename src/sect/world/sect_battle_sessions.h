#pragma once

#include "sect/rules/sect_common.h"

/// Scouting, and beginning or cancelling the one sect battle. A battle is paid and computed in full when it begins.
namespace SectBattleService {

struct SectConflictPreview {
    bool valid = false;  ///< The node is a rival's and can be rated.
    bool canBegin = false;
    std::string reason;
    std::string nodeId;
    std::string factionId;
    std::string factionName;
    std::string raidSummary;
    int targetPower = 0;
    int actionCost = 0;
    int supplyCost = 0;
};

/// A battle ready for playback. Unless `outcome` is a success, the rest is empty and nothing was paid.
struct BegunBattle {
    Outcome outcome;
    std::string sessionId = {};
    EncounterConfig encounter = {};
    AutoBattleResult result = {};
};

int ScoutActionCost(const SectConfigs& configs);
int ScoutSupplyCost(const SectConfigs& configs);
/// Scouts a neutral node at the front; a second time in the same turn is free. `CurrentRecon` then has the report.
Outcome Scout(SectState& sect, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view nodeId);
/// This turn's report on the node, or null.
const SectReconState* CurrentRecon(const SectState& sect, std::string_view nodeId);
/// Fills in the enemy lines of a report saved without them.
void EnsureReconDetails(SectReconState& recon, const GameConfigs& gameConfigs, const SectConfigs& configs);

int FactionTargetPower(const SectState& sect, const SectConfigs& configs, const SectNodeConfig& row,
                       const SectFactionState& faction);
int BattleActionCost(const SectConfigs& configs, bool factionBattle);
int PreviewSupplyCost(const SectState& sect, const SectConfigs& configs, int targetPower, bool factionBattle,
                      std::string_view supplyId);
/// 0 for a node without a row.
int PreviewNodeSupplyCost(const SectState& sect, const SectConfigs& configs, std::string_view nodeId,
                          std::string_view supplyId);
/// Rates an attack on a rival's node. It checks neither the open turn nor a running session.
SectConflictPreview ConflictPreview(const SectState& sect, const SectConfigs& configs, std::string_view nodeId,
                                    std::string_view supplyId);

/// Fights for a neutral node scouted this turn, or clears the player's own node on which the formation stands.
BegunBattle Begin(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view nodeId,
                  std::string_view tacticId, std::string_view supplyId);
BegunBattle BeginFactionConflict(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                 std::string_view nodeId, std::string_view tacticId, std::string_view supplyId);

/// Refunds and clears the active session; an empty id matches any.
Outcome CancelInterrupted(SectState& sect, std::string_view sessionId);

}  // namespace SectBattleService
