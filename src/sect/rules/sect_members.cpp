/*
 * Builds the views of the sect's members, tells where each one is, and keeps the selection and the
 * formation seats pointing at members that exist. A view starts from a combat rating, and where
 * there is no rating there is no view. `NormalizeSelection` is the repairing step: it synchronizes
 * the world, lists the members, replaces a lost selection and empties bad seats. `SelectedMember`
 * goes through it, whereas cycling and direct selection change only the stored kind and id.
 */
#include "sect/rules/sect_members.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_training_service.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_combat_power_service.h"
#include "sect/world/sect_garrison_service.h"

namespace SectService {
namespace {

using namespace SectMemberKind;

constexpr char kIdleAtHome[] = "山门待命";

/// The view of an existing member; a leave does not count as a mission here.
SectMemberView MemberView(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                          const SectCombatSnapshot& rating) {
    const SectState& sect = state.sect;
    SectMemberView view{.kind = rating.memberKind,
                        .id = rating.memberId,
                        .name = rating.name,
                        .type = rating.role,
                        .trait = rating.trait,
                        .location = MemberLocation(sect, configs, rating.memberKind, rating.memberId),
                        .level = rating.level,
                        .power = rating.effectivePower,
                        .rawPersonalPower = rating.rawPersonalPower,
                        .foundationPower = rating.foundationPower,
                        .injured = rating.injured,
                        .onMission = IsOnMission(sect, rating.memberKind, rating.memberId)};
    // Without a condition record the view keeps its default fatigue and injury.
    if (const auto* condition = Condition(sect, view.kind, view.id)) {
        view.combatFatigue = condition->fatigue;
        view.combatInjuryTurns = condition->injuryTurns;
    }
    if (view.kind == kPlayer) {
        view.detail = "主角 · 宗主";
    } else if (view.kind == kFellow) {
        // This row, like the disciple below, is dereferenced unchecked, so the rating passed in
        // must belong to a member that still exists.
        const auto& row = *gameConfigs.Fellow(view.id);
        view.detail = fmt::format("{} {} · {}", row.quality, row.type, row.element);
    } else {
        const auto& disciple = *sect.Disciple(view.id);
        view.detail = fmt::format("{} · {}灵根 · 潜力{}", disciple.quality, disciple.spiritRoot, disciple.potential);
        view.transactionFatigue = std::max(0, disciple.fatigue);
        // A disciple's injury can stand in two records, and the longer one is shown: 2 turns in
        // the condition and 5 in the disciple give 5.
        view.combatInjuryTurns = std::max(view.combatInjuryTurns, disciple.injuryTurns);
    }
    return view;
}

/// Where a remote reorganisation is taking the member; empty when none is.
std::string ReorganizationLocation(const SectState& sect, const SectConfigs& configs, std::string_view kind,
                                   std::string_view id) {
    for (const auto& formation : sect.formations) {
        const bool seated = HoldsSeat(formation.members, kind, id);
        // A member seated both before and after, or in neither list, is not moving. Seated only
        // now means leaving, and only in the pending seats means arriving.
        if (!formation.Reorganizing() || seated == HoldsSeat(formation.pendingMembers, kind, id)) continue;
        const std::string node = configs.NodeName(formation.nodeId, "驻守点");
        return seated ? fmt::format("驻守{} · 下回合离队", node) : fmt::format("调往{} · 下回合抵达", node);
    }
    return "";
}

// Gives -1 when the stored selection is not in the list, which the callers use to tell a lost
// selection or to start cycling.
int SelectedIndex(const SectState& sect, const std::vector<SectMemberView>& members) {
    for (int index = 0; index < Count(members); ++index) {
        if (members[index].kind == sect.selectedMemberKind && members[index].id == sect.selectedMemberId) return index;
    }
    return -1;
}

void SetSelected(SectState& sect, const SectMemberView& member) {
    sect.selectedMemberKind = member.kind;
    sect.selectedMemberId = member.id;
}

// Seats are emptied in place and not erased, so the others keep their slot numbers.
void FreeInvalidSeats(GameState& state, const GameConfigs& gameConfigs) {
    SectSeats taken;
    for (auto& formation : state.sect.formations) {
        for (auto& seat : formation.members) {
            const bool valid = !seat.Free() && MemberExists(state, gameConfigs, seat.memberKind, seat.memberId);
            // The first seat holding a member wins, in formation order, and later duplicates are
            // emptied. The short circuit keeps invalid seats out of `taken`.
            if (!valid || !AddUnique(taken, seat)) seat = {};
        }
    }
    // Copied after the cleaning, so that the expedition list matches the active formation's
    // repaired seats. `activeFormationIndex` must be a valid index here.
    state.sect.expeditionMembers = state.sect.formations[state.sect.activeFormationIndex].members;
}

}  // namespace

std::optional<SectMemberView> Member(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                     std::string_view kind, std::string_view id) {
    const auto rating = SectCombatPowerService::Rate(state, gameConfigs, configs, kind, id);
    if (!rating) return std::nullopt;
    SectMemberView view = MemberView(state, gameConfigs, configs, *rating);
    // Here a leave does count as being away, so this view can differ from the one in `Members` for
    // the same person.
    view.onMission |= IsOnLeave(state.sect, view.kind, view.id);
    return view;
}

bool MemberExists(const GameState& state, const GameConfigs& gameConfigs, std::string_view kind, std::string_view id) {
    if (kind == kPlayer) return true;
    // A kind that is neither the leader's nor a fellow's is looked up as a disciple.
    if (kind != kFellow) return state.sect.Disciple(id);
    const auto* fellow = state.FindFellow(id);
    // Merely knowing a fellow is not enough: it must be acquired and have a row in the tables, on
    // which the views rely.
    return fellow && fellow->acquired && gameConfigs.Fellow(id);
}

bool IsFit(const GameState& state, const GameConfigs& gameConfigs, std::string_view kind, std::string_view id) {
    const SectState& sect = state.sect;
    // The test for an empty id is needed because `MemberExists` accepts the leader's kind with
    // whatever id. Training, offices and seats are not considered here.
    return !id.empty() && MemberExists(state, gameConfigs, kind, id) && !IsInjured(sect, kind, id) &&
           !IsOnMission(sect, kind, id) && !IsOnLeave(sect, kind, id);
}

std::vector<SectMemberView> Members(const GameState& state, const GameConfigs& gameConfigs,
                                    const SectConfigs& configs) {
    std::vector<SectMemberView> members;
    const auto add = [&](std::string_view kind, std::string_view id) {
        const auto rating = SectCombatPowerService::Rate(state, gameConfigs, configs, kind, id);
        if (rating) members.push_back(MemberView(state, gameConfigs, configs, *rating));
    };
    // The list holds fellows and disciples; the leader is not added.
    for (const auto& fellow : state.fellows) add(kFellow, fellow.id);
    for (const auto& disciple : state.sect.disciples) add(kDisciple, disciple.id);
    // `true` sorts above `false`, so fellows come first and power decides only within each group.
    // A fellow with power 100 stands before a disciple with 900.
    SortByDescending(members, [](const auto& member) { return std::pair(member.kind == kFellow, member.power); });
    return members;
}

// The checks run by priority and the first match wins, so someone with a seat who is also on a
// mission is shown on the mission. Moving a check changes what is reported for members with
// several duties.
std::string MemberLocation(const SectState& sect, const SectConfigs& configs, std::string_view kind,
                           std::string_view id) {
    if (id.empty()) return kIdleAtHome;
    if (IsOnLeave(sect, kind, id)) return "休假中 · 暂不可派遣";
    const auto holdsMember = [&](const auto& duty) { return duty.Holds(kind, id); };
    const auto* formation = FormationOf(sect, kind, id);
    if (formation && formation->Retreating()) {
        return "败退途中 · 下回合抵达" + configs.NodeName(formation->retreatTargetNodeId, "安全节点");
    }
    if (const auto* run = FindIf(sect.activeMissions, holdsMember)) {
        const auto* mission = configs.Mission(run->missionId);
        // A mission no longer in the tables still gets a general label, as does an office in an
        // unknown building below.
        return "事务途中 · " + (mission ? mission->name : "宗门事务");
    }
    if (SectTrainingService::IsTraining(sect, kind, id)) {
        const auto& plan = *SectTrainingService::ActivePlan(sect, id);
        return fmt::format("修行中 · {} · {}回合", SectTrainingService::PlanName(plan.planId), plan.remainingTurns);
    }
    // Must precede the plain formation line: a member about to leave is still seated and would
    // otherwise be shown as simply stationed.
    if (std::string transfer = ReorganizationLocation(sect, configs, kind, id); !transfer.empty()) return transfer;
    if (formation) return "驻守 · " + configs.NodeName(formation->nodeId, "未知节点");
    if (const auto* office = FindIf(sect.assignments, holdsMember)) {
        const auto* building = configs.Building(office->buildingId);
        return "任职 · " + (building ? building->name : "宗门建筑");
    }
    const std::string post = SectGarrisonService::Location(sect, kind, id);
    return post.empty() ? kIdleAtHome : "驻军 · " + configs.NodeName(post, "己方驻点");
}

std::string MemberName(const SectState& sect, std::string_view kind, std::string_view id) {
    // For the leader and fellows the id itself serves as the name.
    if (kind != kDisciple) return std::string(id);
    const auto* disciple = sect.Disciple(id);
    return disciple && !disciple->name.empty() ? disciple->name : "无名弟子";
}

std::vector<SectMemberView> NormalizeSelection(GameState& state, const GameConfigs& gameConfigs,
                                               const SectConfigs& configs) {
    SectState& sect = state.sect;
    SynchronizeWorld(sect, configs);
    auto members = Members(state, gameConfigs, configs);
    // Falls back to the first in sorted order; with no members at all the selection is reset to an
    // empty view's kind and id.
    if (SelectedIndex(sect, members) < 0) SetSelected(sect, members.empty() ? SectMemberView{} : members.front());
    FreeInvalidSeats(state, gameConfigs);
    return members;
}

std::optional<SectMemberView> SelectedMember(GameState& state, const GameConfigs& gameConfigs,
                                             const SectConfigs& configs) {
    const auto members = NormalizeSelection(state, gameConfigs, configs);
    if (members.empty()) return std::nullopt;
    // The index cannot be -1, because the call above has just made the selection one of these
    // members.
    return members[SelectedIndex(state.sect, members)];
}

std::optional<SectMemberView> CycleSelectedMember(GameState& state, const GameConfigs& gameConfigs,
                                                  const SectConfigs& configs, int direction) {
    const auto members = Members(state, gameConfigs, configs);
    if (members.empty()) return std::nullopt;
    // Wraps at both ends: from index 0 of five members, a direction of -1 gives 4. A lost
    // selection counts as -1, so a step of +1 lands on the first. The 64-bit sum cannot overflow
    // for a large `direction`.
    const auto& next = members[PositiveMod(int64_t{SelectedIndex(state.sect, members)} + direction, Count(members))];
    SetSelected(state.sect, next);
    return next;
}

Outcome SelectMember(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                     std::string_view kind, std::string_view id) {
    const auto member = Member(state, gameConfigs, configs, kind, id);
    // On failure the previous selection stays as it was.
    if (!member) return Failure("该门人当前不可用。");
    SetSelected(state.sect, *member);
    return Success(fmt::format("已选择{}。", member->name));
}

}  // namespace SectService
