/*
 * Takes errands from offer to outcome. Offers are topped up from a pool filtered by hall level and
 * held nodes, a dispatch turns one offer into a run, and the end of turn counts the runs down and
 * rolls those that are due. Supplies and fatigue are charged at dispatch, while rewards, prestige
 * loss and injuries come at the end. The success chance is also fixed at dispatch and stored in
 * the run, so what happens to the member or the buildings afterwards does not change it.
 */
#include "sect/rules/sect_missions.h"

#include <stdexcept>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_training_service.h"
#include "sect/rules/sect_turns.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_garrison_service.h"

using namespace SectMath;

namespace SectService {
namespace {

constexpr int kSuppliesPerTurn = 45;
constexpr int kFatiguePerTurn = 10;
constexpr int kInjuryTurns = 2;

// Different nodes may satisfy the two gates: one held node far enough out and another of a listed
// type are enough. A `minRegion` of 0 or less, or an empty type list, switches that gate off.
bool PassesGates(const SectMissionConfig& mission, const std::vector<const SectNodeConfig*>& heldNodes) {
    const auto inRegion = [&](const auto* node) { return node->regionIndex >= mission.minRegion; };
    const auto types = mission.NodeTypeList();
    const auto ofType = [&](const auto* node) { return !node->type.empty() && Has(types, node->type); };
    return (mission.minRegion <= 0 || AnyOf(heldNodes, inRegion)) && (types.empty() || AnyOf(heldNodes, ofType));
}

// The first check that applies supplies the message, so a member who is both injured and seated in
// a formation hears about the injury. Leave and missions are asked about separately because the
// view's `onMission` covers both.
Outcome CanLeaveOnMission(const SectState& sect, const SectMemberView& member) {
    const auto& kind = member.kind;
    const auto& id = member.id;
    if (IsOnLeave(sect, kind, id)) return Failure("该弟子正在休假，暂时不能派遣。");
    if (ReservedForReorganization(sect, kind, id)) return Failure(member.name + "正在等待远程整编，暂时不能执行事务。");
    if (MemberInRetreat(sect, kind, id)) return Failure(member.name + "正在败退途中，暂时不能执行事务。");
    if (IsOnMission(sect, kind, id)) return Failure(member.name + "正在执行其他事务。");
    if (member.injured) return Failure(member.name + "正在养伤。");
    if (IsInAnyFormation(sect, kind, id)) return Failure(member.name + "已经上阵，请先从编队移除。");
    if (IsAssigned(sect, kind, id)) return Failure(member.name + "正在驻阁任职，请先卸任。");
    if (SectGarrisonService::IsAssigned(sect, kind, id)) return Failure(member.name + "正在驻点守备，请先撤回。");
    if (SectTrainingService::IsTraining(sect, kind, id)) return Failure(member.name + "正在修行，暂时不能派遣。");
    return Success();
}

// Null tells `Wear` to use the battle condition and `MissionInjuryChance` to apply the full risk.
SectDiscipleState* DiscipleOf(SectState& sect, const SectMissionRunState& run) {
    return run.memberKind == SectMemberKind::kDisciple ? sect.Disciple(run.memberId) : nullptr;
}

/// A disciple carries the wear of missions itself; anyone else carries it in the battle condition.
void Wear(SectState& sect, const SectMissionRunState& run, int fatigue, int injuryTurns) {
    // Generic because it serves two record types, a disciple and a battle condition; both must
    // keep these three field names.
    const auto wear = [&](auto& record) {
        Shift(record.fatigue, fatigue);
        RaiseTo(record.injuryTurns, injuryTurns);
        record.lastExertionTurn = sect.turnNumber;
    };
    if (auto* disciple = DiscipleOf(sect, run)) {
        wear(*disciple);
        // Only switches the flag on: a call with 0 injury turns, as at dispatch, does not heal an
        // injured disciple.
        disciple->injured |= injuryTurns > 0;
    } else {
        wear(EnsureCondition(sect, run.memberKind, run.memberId));
    }
}

void Succeed(SectState& sect, const SectMissionConfig& mission) {
    ApplySectReward(sect, mission.reward, 100 + 5 * BuildingLevel(sect, "mission"));
    if (sect.tenet == Tenet::kSword && mission.category == "讨伐") Credit(sect, {.prestige = 30});
    // At least 8, then one more per 180 power: 1000 required power gives 8, 3600 gives 20.
    sect.contribution = SafeAdd(sect.contribution, std::max(8, mission.requiredPower / 180));
    ++sect.completedMissions;
}

void Fail(SectState& sect, const SectMissionConfig& mission, const SectMissionRunState& run) {
    ++sect.failedMissions;
    sect.prestige = std::max(0, sect.prestige - (sect.tenet == Tenet::kQuietude ? 6 : 12));
    // Adds no fatigue, since the whole errand's share was charged at dispatch.
    if (NextInt(sect, 100) < MissionInjuryChance(mission, DiscipleOf(sect, run))) Wear(sect, run, 0, kInjuryTurns);
}

std::string Finish(SectState& sect, const SectConfigs& configs, const SectMissionRunState& run) {
    const auto* mission = configs.Mission(run.missionId);
    // Offers without a config row are pruned, but a run has already been paid for, so a missing
    // row raises an error instead of dropping it quietly.
    if (!mission) throw std::runtime_error(fmt::format("宗门事务 {} 缺少配置", run.missionId));
    const bool success = NextInt(sect, 100) < run.successChance;
    success ? Succeed(sect, *mission) : Fail(sect, *mission, run);
    // The name stored at dispatch comes first; the lookup is a fallback and gives only the id for
    // anyone but a disciple.
    const std::string name = run.memberName.empty() ? MemberName(sect, run.memberKind, run.memberId) : run.memberName;
    return fmt::format("{}{}“{}”", name, success ? "完成" : "未能完成", mission->name);
}

}  // namespace

int MissionSlots(const SectConfigs& configs) { return configs.Setting("missionSlots", 3); }

std::vector<const SectMissionConfig*> AvailableMissionPool(const SectState& sect, const SectConfigs& configs) {
    const int hall = HallLevel(sect);
    auto open = Select(configs.Missions, [&](const auto& row) { return hall >= std::max(1, row.unlockHall); });
    if (configs.Setting("missionGatingEnabled", 1) <= 0) return open;
    const auto held = OwnedNodeRows(sect, configs);
    // Filters a copy, because `open` is still needed when the gates reject every mission.
    auto gated = open;
    std::erase_if(gated, [&](const auto* mission) { return !PassesGates(*mission, held); });
    return gated.empty() ? open : gated;
}

void GenerateMissionOffers(SectState& sect, const SectConfigs& configs) {
    // Done before counting, so places freed by vanished missions are refilled in the same call.
    std::erase_if(sect.missionOffers, [&](const std::string& id) { return !configs.Mission(id); });
    auto candidates = AvailableMissionPool(sect, configs);
    while (Count(sect.missionOffers) < MissionSlots(configs)) {
        // Repeated on each pass so that the mission just drawn leaves the pool; no draw adds an id
        // that is already on offer.
        std::erase_if(candidates, [&](const auto* mission) { return Has(sect.missionOffers, mission->id); });
        if (candidates.empty()) return;
        std::vector<int> weights;
        // A weight below 1 counts as 1, which keeps every candidate drawable and the sum above 0.
        for (const auto* mission : candidates) weights.push_back(std::max(1, mission->weight));
        sect.missionOffers.push_back(candidates[WeightedIndex(weights, NextInt(sect, Sum(weights)))]->id);
    }
}

int MissionSupplyCost(const SectMissionConfig& mission) { return mission.duration * kSuppliesPerTurn; }

int MissionSuccessChance(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                         const SectMissionConfig& mission, const SectMemberView& member) {
    const int64_t surplus = int64_t{member.power} - mission.requiredPower;
    // Worked in 64 bits, as a large surplus times 35 could overflow an int. With 1200 power
    // against 1000 required and risk 30, this gives 55 + 7 - 10 = 52.
    int64_t chance = 55 + surplus * 35 / std::max(1, mission.requiredPower) - mission.risk / 3;
    if (TagMatches(mission.roleTags, member.type)) chance += 9;
    if (TagMatches(mission.roleTags, member.trait)) chance += 12;
    chance += SectTrainingService::MissionBonus(state.sect, member.kind, member.id, mission.roleTags);
    chance += 3 * BuildingLevel(state.sect, "mission") + AssignmentBonus(state, gameConfigs, configs, "mission") / 4;
    return static_cast<int>(Clamp(chance, 15, 95));
}

int MissionInjuryChance(const SectMissionConfig& mission, const SectDiscipleState* disciple) {
    const int risk = std::max(0, mission.risk);
    // Half the risk, rounded up: 25 becomes 13, and 1 stays 1.
    return disciple && disciple->trait == "谨慎" ? (risk + 1) / 2 : risk;
}

Outcome DispatchMission(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int offerIndex,
                        std::string_view memberKind, std::string_view memberId) {
    SectState& sect = state.sect;
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    const auto* offer = At(sect.missionOffers, offerIndex);
    const auto* mission = offer ? configs.Mission(*offer) : nullptr;
    if (!mission) return Failure("该事务已经失效。");
    if (Count(sect.activeMissions) >= MissionSlots(configs)) return Failure("同时执行的宗门事务已经达到上限。");
    const auto member = Member(state, gameConfigs, configs, memberKind, memberId);
    if (!member) return Failure("当前没有可派遣的门人。");
    if (auto allowed = CanLeaveOnMission(sect, *member); !allowed) return allowed;
    const int cost = MissionSupplyCost(*mission);
    if (sect.supplies < cost) return Failure(fmt::format("执行该事务需要灵粮{}。", cost));

    // Rated before `Wear` runs, so the errand's own fatigue does not lower its chance. All checks
    // are behind us here; the sect is changed only from the next line on.
    const int chance = MissionSuccessChance(state, gameConfigs, configs, *mission, *member);
    sect.supplies -= cost;
    sect.activeMissions.push_back({mission->id, member->kind, member->id, member->name, mission->duration, chance});
    // `offer` points into this list and must not be used after the erase; `mission` belongs to the
    // configs and still serves the message.
    sect.missionOffers.erase(sect.missionOffers.begin() + offerIndex);
    Wear(sect, sect.activeMissions.back(), kFatiguePerTurn * mission->duration, 0);
    return LoggedSuccess(sect, fmt::format("{}已接下“{}”，预计{}回合完成，成功率{}%。", member->name, mission->name,
                                           mission->duration, chance));
}

void ResolveMissions(SectState& sect, const SectConfigs& configs, SectReport& report) {
    auto& runs = sect.activeMissions;
    // Runs backwards so that an erase shifts only entries already handled. Reports therefore list
    // the latest dispatched first.
    for (int index = Count(runs) - 1; index >= 0; --index) {
        if (--runs[index].remainingTurns > 0) continue;
        // Must come before the erase, as `Finish` reads the run by reference.
        report.push_back(Finish(sect, configs, runs[index]));
        runs.erase(runs.begin() + index);
    }
}

}  // namespace SectService
