/*
 * Reads and edits the sect's formations. Edits share one path: normalise the sect, take the active
 * formation, refuse if it is retreating or committed, then open it for editing and write. At home
 * the write goes to the live seats; elsewhere it goes to the pending ones of a remote
 * reorganisation. The sect also carries a copy of the active formation's seats, which edits at
 * home and a change of selection have to keep in step. Queries look members up afresh, so a seat
 * whose member no longer exists simply yields nothing.
 */
#include "sect/rules/sect_formations.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/unit_power.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_remote_formations.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_units.h"
#include "sect/world/sect_garrison_service.h"

namespace SectService {
namespace {

constexpr char kNoSuchSeat[] = "编队槽位不存在。";
constexpr char kRetreating[] = "该编队正在败退途中，抵达安全节点前不能调整。";
constexpr char kCommitted[] = "该编队已有战斗、处置或世界应对，暂时不能调整。";

bool AtHome(const SectFormationState& formation) { return formation.nodeId == kSectHomeNodeId; }

/// Away from home an edit needs a running reorganisation, and opens one if need be.
Outcome OpenForEditing(SectState& sect, const SectConfigs& configs) {
    return AtHome(ActiveFormation(sect)) ? Success() : EnsureRemoteReorganization(sect, configs);
}

// Requires a slotIndex already checked against the seats, because it is used below without a range
// test. The personal obstacles come first, then conflicts with seats in this and other formations.
Outcome CanTakeSeat(const SectState& sect, const SectMemberView& member, int slotIndex) {
    const auto& kind = member.kind;
    const auto& id = member.id;
    if (IsOnLeave(sect, kind, id)) return Failure("该弟子正在休假，暂时不能上阵。");
    if (member.injured) return Failure(member.name + "正在养伤。");
    if (member.onMission) return Failure(member.name + "正在执行宗门事务。");
    if (IsAssigned(sect, kind, id)) return Failure(member.name + "正在驻阁任职，请先卸任。");
    if (SectGarrisonService::IsAssigned(sect, kind, id)) return Failure(member.name + "正在驻点守备，请先撤回。");
    if (SectTrainingService::IsTraining(sect, kind, id)) return Failure(member.name + "正在修行，暂时不能上阵。");

    const auto& active = ActiveFormation(sect);
    // The active formation is left out here, since its own pending seats are judged by the next
    // check.
    const bool stagedElsewhere = AnyOf(sect.formations, [&](const auto& other) {
        return &other != &active && other.Reorganizing() && HoldsSeat(other.pendingMembers, kind, id);
    });
    if (stagedElsewhere) return Failure(member.name + "已在其他整编方案中。");
    // Placing a member again in the seat it already holds is allowed: someone in seat 2 passes for
    // slotIndex 2 but fails for slotIndex 4.
    if (const auto& seats = EditedSeats(active); HoldsSeat(seats, kind, id) && !seats[slotIndex].Holds(kind, id)) {
        return Failure(member.name + "已经在当前编队中。");
    }
    // A live seat in the active formation is no obstacle. During a reorganisation a member struck
    // from the pending seats still holds that live seat, and can thus be put back.
    if (const auto* seatedIn = FormationOf(sect, kind, id); seatedIn && seatedIn != &active) {
        return Failure(member.name + "已经在其他编队上阵，请先从原编队移除。");
    }
    return Success();
}

}  // namespace

// A sect without formations gets an empty one with the full number of seats, so callers can read
// seats without a special case. Otherwise an index of -1 gives the first formation.
const SectFormationState& Formation(const SectState& sect, int index) {
    // Never taken apart, as a save that a library's exit() asks for may still read it.
    static const auto& kUnformed = *new SectFormationState{.members = SectSeats(kSectSeatCount)};
    return sect.formations.empty() ? kUnformed : AtClamped(sect.formations, index);
}

const SectFormationState& ActiveFormation(const SectState& sect) { return Formation(sect, sect.activeFormationIndex); }

// Unlike the queries this does not clamp: at() throws when the active index has no formation,
// which is why the editing functions normalise first.
SectFormationState& EditActiveFormation(SectState& sect) { return sect.formations.at(sect.activeFormationIndex); }

const SectSeats& EditedSeats(const SectFormationState& formation) {
    return formation.Reorganizing() ? formation.pendingMembers : formation.members;
}

// Any text other than the front row, even an empty one, gives the front row.
std::string OppositeRow(std::string_view row) { return row == kSectFrontRow ? kSectBackRow : kSectFrontRow; }

bool FormationCommitted(const SectState& sect, int index) {
    return SectBattleService::HasPendingDecision(sect) || AnyOf(sect.worldResponses, [&](const auto& response) {
               return response.Prepared() && response.formationIndex == index;
           });
}

// Free seats and vanished members are left out, so a position in the result is not a seat index. A
// count below kSectSeatCount can mean either case.
std::vector<SectMemberView> FormationMembers(const GameState& state, const GameConfigs& gameConfigs,
                                             const SectConfigs& configs, int index) {
    std::vector<SectMemberView> members;
    for (const auto& seat : Formation(state.sect, index).members) {
        if (seat.Free()) continue;
        if (auto member = Member(state, gameConfigs, configs, seat.memberKind, seat.memberId)) {
            members.push_back(std::move(*member));
        }
    }
    return members;
}

std::vector<SectMemberView> ExpeditionMembers(const GameState& state, const GameConfigs& gameConfigs,
                                              const SectConfigs& configs) {
    return FormationMembers(state, gameConfigs, configs, state.sect.activeFormationIndex);
}

int FormationPower(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int index) {
    return AutoBattleEngine::TotalPower(
        SectBattleService::BuildAllies(state, gameConfigs, configs, Formation(state.sect, index)));
}

int ExpeditionPower(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    return FormationPower(state, gameConfigs, configs, state.sect.activeFormationIndex);
}

std::string MemberCombatStatus(const SectMemberView* member) {
    if (!member) return "成员失效";
    // Leave is recognised by the start of the location text, so that wording must stay the same
    // wherever the location is written. It outranks injury and missions.
    if (member->location.starts_with("休假")) return "休假中";
    std::vector<std::string> parts;
    // Injury and mission can appear together, as in "养伤2回合 · 派遣中". Without a count of combat
    // injury turns the injury is shown without a number.
    if (member->injured) {
        parts.push_back(member->combatInjuryTurns > 0 ? fmt::format("养伤{}回合", member->combatInjuryTurns)
                                                      : "养伤中");
    }
    if (member->onMission) parts.push_back("派遣中");
    if (!parts.empty()) return Join(parts, " · ");
    // The two kinds of fatigue are added and capped for display: 70 and 45 make 115, shown as 100.
    const int fatigue = std::min(100, member->transactionFatigue + member->combatFatigue);
    return fatigue <= 0 ? "可出战" : fmt::format("可战 · 疲劳{}", fatigue);
}

// Names only the first obstacle, in the order of missing members, injuries, missions.
// FormationUnavailableReason lists them all.
std::string FormationUnavailableSummary(const GameState& state, const GameConfigs& gameConfigs,
                                        const SectConfigs& configs, int index) {
    const auto members = FormationMembers(state, gameConfigs, configs, index);
    if (Count(members) < kSectSeatCount) return "编队未满，请补齐成员";
    const auto injured = Select(members, &SectMemberView::injured);
    if (injured.empty()) return AnyOf(members, &SectMemberView::onMission) ? "编队成员派遣中" : "";
    // The longest injury decides when the whole formation is ready: 1 and 3 turns give 3. The
    // return above ensures that the range is not empty, as ranges::max requires. A result of 0
    // means that none of the injured has a turn count.
    const int turns = std::ranges::max(injured, {}, &SectMemberView::combatInjuryTurns)->combatInjuryTurns;
    return turns > 0 ? fmt::format("编队需养伤 {} 回合", turns) : "编队需养伤，详情见编队";
}

std::string FormationUnavailableReason(const GameState& state, const GameConfigs& gameConfigs,
                                       const SectConfigs& configs, int index) {
    const auto members = FormationMembers(state, gameConfigs, configs, index);
    std::vector<std::string> reasons;
    if (Count(members) < kSectSeatCount) reasons.push_back(fmt::format("编队不足5人（当前{}人）", Count(members)));
    for (const auto& member : members) {
        if (!member.Fit()) reasons.push_back(member.name + "：" + MemberCombatStatus(&member));
    }
    return Join(reasons, "；");
}

Outcome SetExpeditionMember(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int slotIndex,
                            std::string_view memberKind, std::string_view memberId) {
    SectState& sect = state.sect;
    if (!sect.founded) return Failure(kNotFounded);
    // Looked up before the sect is normalised; the steps below take kind and id from this view and
    // no longer read the arguments.
    const auto member = Member(state, gameConfigs, configs, memberKind, memberId);
    sect.Normalize();
    auto& formation = EditActiveFormation(sect);
    if (!InRange(formation.members, slotIndex)) return Failure(kNoSuchSeat);
    if (formation.Retreating()) return Failure(kRetreating);
    if (FormationCommitted(sect, sect.activeFormationIndex)) return Failure(kCommitted);
    if (!member) return Failure("该门人当前不可用。");
    if (auto allowed = CanTakeSeat(sect, *member, slotIndex); !allowed) return allowed;
    // Must follow all the checks. Away from home it may start a reorganisation, which a refused
    // edit should not leave behind.
    if (auto opened = OpenForEditing(sect, configs); !opened) return opened;

    if (AtHome(formation)) {
        formation.members[slotIndex] = {member->kind, member->id};
        // Keeps the sect's copy of the active seats equal to the live ones. Pending edits leave it
        // alone, since the live seats have not changed.
        sect.expeditionMembers = formation.members;
        return Success(member->name + "加入编队。当前驻守山门，调整立即生效。");
    }
    formation.pendingMembers[slotIndex] = {member->kind, member->id};
    return Success(
        fmt::format("{}已列入远程整编，将在第{}回合抵达。", member->name, formation.reorganizationReadyTurn));
}

Outcome ClearExpeditionMember(SectState& sect, const SectConfigs& configs, int slotIndex) {
    sect.Normalize();
    auto& formation = EditActiveFormation(sect);
    if (formation.Retreating()) return Failure(kRetreating);
    if (!InRange(formation.members, slotIndex)) return Failure(kNoSuchSeat);
    if (FormationCommitted(sect, sect.activeFormationIndex)) return Failure(kCommitted);
    // Asks the edited seats: a seat already cleared in the pending plan is refused although its
    // live seat may still be occupied.
    if (EditedSeats(formation)[slotIndex].Free()) return Failure("该槽位已经空置。");
    if (auto opened = OpenForEditing(sect, configs); !opened) return opened;

    // Asked only after opening, as OpenForEditing may have just begun the reorganisation.
    if (formation.Reorganizing()) {
        formation.pendingMembers[slotIndex] = {};
        return Success("已更新远程整编方案，下回合生效。");
    }
    formation.members[slotIndex] = {};
    sect.expeditionMembers = formation.members;
    return Success("已移出编队。");
}

Outcome ToggleFirstSlotRow(SectState& sect, const SectConfigs& configs) {
    sect.Normalize();
    auto& formation = EditActiveFormation(sect);
    if (formation.Retreating()) return Failure("该编队正在败退途中，抵达安全节点前不能调整站位。");
    if (FormationCommitted(sect, sect.activeFormationIndex)) {
        return Failure("该编队已有战斗、处置或世界应对，暂时不能调整站位。");
    }
    if (EditedSeats(formation).front().Free()) return Failure("第一阵位尚未上阵单位。");
    if (auto opened = OpenForEditing(sect, configs); !opened) return opened;

    if (AtHome(formation)) {
        formation.firstSlotBattleRow = OppositeRow(formation.firstSlotBattleRow);
        return Success(fmt::format("第一阵位已调整至{}。", formation.firstSlotBattleRow));
    }
    // The pending row is flipped, not the live one, so a second toggle before the ready turn
    // cancels the first.
    formation.pendingFirstSlotBattleRow = OppositeRow(formation.pendingFirstSlotBattleRow);
    return Success(fmt::format("第一阵位已列入远程整编，将在第{}回合调整至{}。", formation.reorganizationReadyTurn,
                               formation.pendingFirstSlotBattleRow));
}

Outcome SelectFormation(SectState& sect, int index) {
    if (index < 0 || index >= kSectFormationCount) return Failure("编队不存在。");
    // The index was checked against kSectFormationCount, not the size of the list, so the list
    // must be normalised before it is indexed.
    sect.Normalize();
    const auto& formation = sect.formations[index];
    sect.activeFormationIndex = index;
    // Seats and node are copied along with the index; otherwise readers of these fields would
    // still see the formation selected before.
    sect.expeditionMembers = formation.members;
    sect.expeditionNodeId = formation.nodeId;
    return Success(fmt::format("已切换至{}。", formation.name));
}

}  // namespace SectService
