#pragma once

#include "sect/rules/sect_common.h"

/// What a member, named by kind and id, is busy with.
namespace SectService {

bool IsOnMission(const SectState& sect, std::string_view kind, std::string_view id);
/// Holds a building office.
bool IsAssigned(const SectState& sect, std::string_view kind, std::string_view id);
/// Seated in a formation, or staged for one that is reorganising.
bool IsInAnyFormation(const SectState& sect, std::string_view kind, std::string_view id);
/// The formation in which the member is seated now, or null.
const SectFormationState* FormationOf(const SectState& sect, std::string_view kind, std::string_view id);
bool ReservedForReorganization(const SectState& sect, std::string_view kind, std::string_view id);
bool MemberInRetreat(const SectState& sect, std::string_view kind, std::string_view id);
/// The member is a disciple on leave.
bool IsOnLeave(const SectState& sect, std::string_view kind, std::string_view id);
/// Hurt in battle or, for a disciple, in any other way.
bool IsInjured(const SectState& sect, std::string_view kind, std::string_view id);

/// Whether the member is free for a new duty; if not, the message is a short reason such as "已上阵".
Outcome IsAvailableFor(const SectState& sect, std::string_view kind, std::string_view id);

bool HoldsSeat(const SectSeats& seats, std::string_view kind, std::string_view id);
/// The member keys of the occupied seats, in order.
std::vector<std::string> SeatKeys(const SectSeats& seats);
/// The members that the keys name, each once.
SectSeats SeatsFromKeys(const std::vector<std::string>& keys);

/// The member's battle wear; null for a fresh member.
const SectCombatConditionState* Condition(const SectState& sect, std::string_view kind, std::string_view id);
SectCombatConditionState* Condition(SectState& sect, std::string_view kind, std::string_view id);
SectCombatConditionState& EnsureCondition(SectState& sect, std::string_view kind, std::string_view id);

}  // namespace SectService
