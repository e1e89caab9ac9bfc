#pragma once

#include "sect/rules/sect_common.h"

/// Rival intents and node events: announced at the end of one turn, carried out at the end of the next.
/// Every choice comes from a hash of the state; nothing here draws from the sect's generator.
namespace SectWorldConflictService {

/// Announces the intents and the event of `targetTurn`, once; true when anything was announced.
bool GenerateForecasts(SectState& sect, const SectConfigs& configs, int targetTurn, SectReport& report);
/// Carries out what is due in `turn`, once, and clears the effects that have run out.
void ResolveDue(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int turn,
                SectReport& report);

/// The power with which the intent attacks, at least 1.
int IntentThreatPower(const SectState& sect, const SectConfigs& configs, const SectFactionIntentState& intent,
                      bool includePressure);
/// The share of a bad event that the node's defence and the policy ward off, 0 to 90.
int EventMitigationPercent(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                           std::string_view nodeId);

bool HasPendingEvent(const SectState& sect, std::string_view nodeId);
int AnnouncedIntentCount(const SectState& sect);
int AnnouncedEventCount(const SectState& sect);
/// Whether the faction's probe of the node still holds.
bool IsProbedBy(const SectWorldNodeState& node, std::string_view factionId, int turn);

/// The nodes that border the faction's territory, whoever owns them, in the order first met.
std::vector<const SectWorldNodeState*> BorderNodes(const SectState& sect, const SectConfigs& configs,
                                                   std::string_view factionId);

std::string IntentTypeText(std::string_view type);
std::string IntentText(std::string_view type, std::string_view targetNodeId, const SectConfigs& configs);
std::string FactionName(const SectConfigs& configs, std::string_view factionId);

/// Never 0.
int StableSeed(int base, std::string_view text, int turn, int salt);
/// Appends an announced event on the node with the next serial, and a seed derived from `seedBase`.
SectNodeEventState& AnnounceEvent(SectState& sect, const SectWorldEventConfig& row, std::string_view nodeId,
                                  int seedBase, int turn);
/// Removes the finished intents and events that are older than the history keeps.
void Cleanup(SectState& sect, const SectConfigs& configs, int turn);

}  // namespace SectWorldConflictService
