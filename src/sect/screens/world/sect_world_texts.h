#pragma once

#include "sect/rules/sect_common.h"

/// The words of the world page and its popups.
namespace SectWorldTexts {

/// "我方", a rival's name or "无主".
std::string OwnerName(const SectConfigs& configs, std::string_view ownerId);
bool Blockaded(const SectState& sect, const SectWorldNodeState& node);
/// The formations that stand on the node and are not retreating.
std::vector<const SectFormationState*> FormationsAt(const SectState& sect, std::string_view nodeId);
/// The owner and the two most pressing tags.
std::string NodeStatus(const SectState& sect, const SectConfigs& configs, const SectWorldNodeState& node);
/// The land's name and its region's; a region without a name is told by its number, counted from 1.
std::string NodeTitle(const SectConfigs& configs, const SectNodeConfig& row);
/// "高" when the land's guard is stronger than the formation, else "中".
std::string_view ThreatWord(int targetPower, int formationPower);
/// Kind, owner, yields and any gate token.
std::string NodeDetail(const SectState& sect, const SectConfigs& configs, const SectNodeConfig& row,
                       const SectWorldNodeState& node);
/// How many pairs of neighbours have different owners.
int FrontierRouteCount(const SectState& sect, const SectConfigs& configs);

std::string SignedPercent(int value);
/// Numbers the scouts' lines, each "name｜role｜element｜skill｜row".
std::string FormatEnemyFormation(const std::vector<std::string>& lines);
/// Either row may be null.
std::string DispositionDetail(const SectDispositionConfig* disposition, const SectNodeConfig* node);
/// Up to three distinct options that have a row; the standard three when none has.
std::vector<std::string> OfferedDispositions(const SectState& sect, const SectConfigs& configs);

}  // namespace SectWorldTexts
