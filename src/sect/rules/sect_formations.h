#pragma once

#include "sect/rules/sect_common.h"
#include "sect/rules/sect_members.h"

/// The five formations. Queries clamp their index; edits work on the active formation, at once at home and through a
/// remote reorganisation elsewhere.
namespace SectService {

const SectFormationState& Formation(const SectState& sect, int index);
const SectFormationState& ActiveFormation(const SectState& sect);
/// Needs a normalised sect.
SectFormationState& EditActiveFormation(SectState& sect);

/// The seats that edits change: the pending ones while the formation is reorganising.
const SectSeats& EditedSeats(const SectFormationState& formation);
std::string OppositeRow(std::string_view row);

/// A pending battle commits every formation; a prepared response commits the one that made it.
bool FormationCommitted(const SectState& sect, int index);

/// The seated members that still exist, in seat order.
std::vector<SectMemberView> FormationMembers(const GameState& state, const GameConfigs& gameConfigs,
                                             const SectConfigs& configs, int index);
std::vector<SectMemberView> ExpeditionMembers(const GameState& state, const GameConfigs& gameConfigs,
                                              const SectConfigs& configs);
/// The battle power of the members fit to fight.
int FormationPower(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int index);
int ExpeditionPower(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs);

/// "可出战", "养伤2回合" and the like; `member` is null for a seat whose member is gone.
std::string MemberCombatStatus(const SectMemberView* member);
/// Why the formation cannot fight, in short and member by member; empty when it can.
std::string FormationUnavailableSummary(const GameState& state, const GameConfigs& gameConfigs,
                                        const SectConfigs& configs, int index);
std::string FormationUnavailableReason(const GameState& state, const GameConfigs& gameConfigs,
                                       const SectConfigs& configs, int index);

Outcome SetExpeditionMember(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int slotIndex,
                            std::string_view memberKind, std::string_view memberId);
Outcome ClearExpeditionMember(SectState& sect, const SectConfigs& configs, int slotIndex);
Outcome ToggleFirstSlotRow(SectState& sect, const SectConfigs& configs);
Outcome SelectFormation(SectState& sect, int index);

}  // namespace SectService
