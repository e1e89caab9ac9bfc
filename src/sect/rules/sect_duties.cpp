/*
 * Answers what a sect member is busy with by searching the sect's lists for a record that holds
 * the given kind and id. IsAvailableFor puts the single questions in a row and stops at the first
 * duty it finds, asking the leave, garrison and training services for what they know. Battle wear
 * is looked up in the same way, and seat lists can be turned into keys and back. Of the functions
 * here only EnsureCondition changes the sect.
 */
#include "sect/rules/sect_duties.h"

#include "base/lists.h"
#include "sect/rules/sect_disciple_autonomy_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_garrison_service.h"

namespace SectService {
namespace {

// Serves const and mutable lists alike. The result points into the list itself, so it must not be
// kept across a change to that list; null means no match, which the yes-or-no callers turn into
// false.
auto* RecordOf(auto& records, std::string_view kind, std::string_view id) {
    return FindIf(records, [&](const auto& record) { return record.Holds(kind, id); });
}

}  // namespace

bool IsOnMission(const SectState& sect, std::string_view kind, std::string_view id) {
    return RecordOf(sect.activeMissions, kind, id);
}

bool IsAssigned(const SectState& sect, std::string_view kind, std::string_view id) {
    return RecordOf(sect.assignments, kind, id);
}

bool IsInAnyFormation(const SectState& sect, std::string_view kind, std::string_view id) {
    return FormationOf(sect, kind, id) || ReservedForReorganization(sect, kind, id);
}

const SectFormationState* FormationOf(const SectState& sect, std::string_view kind, std::string_view id) {
    return FindIf(sect.formations, [&](const auto& formation) { return HoldsSeat(formation.members, kind, id); });
}

bool ReservedForReorganization(const SectState& sect, std::string_view kind, std::string_view id) {
    return AnyOf(sect.formations, [&](const auto& formation) {
        return formation.Reorganizing() && HoldsSeat(formation.pendingMembers, kind, id);
    });
}

bool MemberInRetreat(const SectState& sect, std::string_view kind, std::string_view id) {
    return AnyOf(sect.formations, [&](const auto& formation) {
        return formation.Retreating() && HoldsSeat(formation.members, kind, id);
    });
}

bool IsOnLeave(const SectState& sect, std::string_view kind, std::string_view id) {
    return kind == SectMemberKind::kDisciple && SectDiscipleAutonomyService::IsOnLeave(sect, id);
}

// A disciple may be hurt by its own record or by its combat condition; for other kinds only the
// condition counts.
bool IsInjured(const SectState& sect, std::string_view kind, std::string_view id) {
    const auto* disciple = kind == SectMemberKind::kDisciple ? sect.Disciple(id) : nullptr;
    const auto* condition = Condition(sect, kind, id);
    return (disciple && (disciple->injured || disciple->injuryTurns > 0)) || (condition && condition->Injured());
}

// The order decides which reason is shown. Members staged for a reorganisation or in retreat also
// pass IsInAnyFormation, so the narrower checks must come first or "已上阵" would hide them. Injury
// is not tested here; ask IsInjured for that.
Outcome IsAvailableFor(const SectState& sect, std::string_view kind, std::string_view id) {
    if (id.empty()) return Failure("门人不存在");
    if (IsOnLeave(sect, kind, id)) return Failure("休假中");
    if (ReservedForReorganization(sect, kind, id)) return Failure("等待整编");
    if (MemberInRetreat(sect, kind, id)) return Failure("败退途中");
    if (IsOnMission(sect, kind, id)) return Failure("事务中");
    if (IsInAnyFormation(sect, kind, id)) return Failure("已上阵");
    if (IsAssigned(sect, kind, id)) return Failure("已任职");
    if (SectGarrisonService::IsAssigned(sect, kind, id)) return Failure("已派遣驻军");
    if (SectTrainingService::IsTraining(sect, kind, id)) return Failure("修行中");
    return Success();
}

bool HoldsSeat(const SectSeats& seats, std::string_view kind, std::string_view id) { return RecordOf(seats, kind, id); }

// Free seats are skipped, so the position of a key is not a seat index.
std::vector<std::string> SeatKeys(const SectSeats& seats) {
    std::vector<std::string> keys;
    for (const auto& seat : seats) {
        if (!seat.Free()) keys.push_back(seat.Key());
    }
    return keys;
}

SectSeats SeatsFromKeys(const std::vector<std::string>& keys) {
    SectSeats seats;
    for (const std::string& key : keys) {
        const size_t colon = key.find(':');
        // The split is at the first colon: "a:b:c" gives kind "a" and id "b:c". A key without a
        // colon is dropped.
        if (colon != key.npos) AddUnique(seats, SectExpeditionMemberState{key.substr(0, colon), key.substr(colon + 1)});
    }
    return seats;
}

const SectCombatConditionState* Condition(const SectState& sect, std::string_view kind, std::string_view id) {
    return RecordOf(sect.combatConditions, kind, id);
}

SectCombatConditionState* Condition(SectState& sect, std::string_view kind, std::string_view id) {
    return RecordOf(sect.combatConditions, kind, id);
}

// Adding a record may move the others, so fetch pointers from Condition again after this call.
SectCombatConditionState& EnsureCondition(SectState& sect, std::string_view kind, std::string_view id) {
    if (auto* condition = Condition(sect, kind, id)) return *condition;
    sect.combatConditions.push_back({.memberKind = std::string(kind), .memberId = std::string(id)});
    return sect.combatConditions.back();
}

}  // namespace SectService
