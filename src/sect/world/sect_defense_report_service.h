#pragma once

#include "sect/rules/sect_common.h"

/// Sieges of the player's nodes, fought without the player.
namespace SectDefenseReportService {

/// Fights the siege, once for each intent, and returns its stored report. The caller hands over a node that fell.
const SectDefenseReport& Resolve(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                 const SectFactionIntentState& siege, int turn);
/// Only the newest three replayable reports keep their battle.
void TrimDetails(SectState& sect);
/// The player has seen the report.
void MarkRead(SectState& sect, std::string_view reportId);

}  // namespace SectDefenseReportService
