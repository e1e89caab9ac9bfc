#pragma once

#include <optional>

#include "sect/rules/sect_common.h"

/// The common ground of sect battles: the session's state, and who is fought where.
namespace SectBattleService {

inline constexpr char kNeutralClaim[] = "neutral_claim";
inline constexpr char kRepeat[] = "repeat";
inline constexpr char kFactionConflict[] = "faction_conflict";
inline constexpr char kFullEnemyFormation[] = "首领|守卫|输出|治疗|控制";
inline constexpr char kNoSuchSession[] = "没有匹配的宗门战斗会话。";

/// A battle was begun and is neither settled nor cancelled.
bool HasActiveSession(const SectState& sect);
/// The same, or a won battle awaits its disposition.
bool HasPendingDecision(const SectState& sect);
/// A conquered node of the player that offers a clearing battle.
bool IsReplayableNode(const SectNodeConfig& row, const SectWorldNodeState& node);

/// None for a node without a row.
std::optional<EncounterConfig> BuildNodeEncounter(const SectConfigs& configs, std::string_view nodeId);
std::optional<EncounterConfig> BuildFactionEncounter(const SectConfigs& configs, std::string_view nodeId,
                                                     std::string_view factionId, int targetPower);
/// A rival sect's full line-up of five, as in sieges and the tournament.
EncounterConfig RivalForce(std::string id, int regionIndex, int power);

std::string FormationForNode(std::string_view challengeKind);
/// "raid", "break" or "steady".
std::string EnemyTacticForFormation(std::string_view formation);
/// The tactic of whoever holds the node now.
std::string EnemyTacticId(const SectConfigs& configs, const SectState& sect, std::string_view nodeId);

/// The seed of an enemy line-up: the world's seed from its default base, with the power as its salt. Never 0.
int StableSeed(std::string_view text, int turn, int power);

}  // namespace SectBattleService
