#pragma once

#include "sect/rules/sect_common.h"

/// The sect tutorial. Its progress is a set of marks in `guideActions`.
namespace SectGuideService {

inline constexpr char kEntrySeen[] = "sect_entry_seen";
inline constexpr char kUnlockSeen[] = "sect_unlock_seen";
inline constexpr char kStarted[] = "sect_guide_started";
inline constexpr char kBuilding[] = "sect_guide_building";
inline constexpr char kRecruit[] = "sect_guide_recruit";
inline constexpr char kMission[] = "sect_guide_mission";
inline constexpr char kEndTurn[] = "sect_guide_end_turn";
inline constexpr char kWorldOpened[] = "sect_world_opened";
inline constexpr char kFormation[] = "sect_world_formation";
inline constexpr char kScout[] = "sect_world_scout";
inline constexpr char kTactic[] = "sect_world_tactic";
inline constexpr char kSupply[] = "sect_world_supply";
inline constexpr char kLoadout[] = "sect_world_loadout";
inline constexpr char kChallenge[] = "sect_world_challenge";
inline constexpr char kDisposition[] = "sect_world_disposition";

void Start(GameState& state);
void MarkEntrySeen(GameState& state);
void MarkUnlockSeen(GameState& state);
/// Records a step once the tutorial has started. `kFormation` counts only when the active formation is full.
void Mark(GameState& state, std::string_view action);
bool Has(const GameState& state, std::string_view action);

/// The hint for the first step not yet done; empty when there is none.
std::string Prompt(const GameState& state);

/// An empty text lets the turn end. With a text, a second press ends it if `requiresConfirmation`; else nothing does.
struct EndTurnWarning {
    std::string text;
    bool requiresConfirmation = false;
};
EndTurnWarning EndTurnGuard(const SectState& sect, const SectConfigs& configs);

}  // namespace SectGuideService
