#include <algorithm>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "playthrough/sect_play.h"
#include "sect/rules/sect_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_garrison_service.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_world_terms.h"

using namespace SectService;

namespace {

/// Guards are posted only while this many idle members remain to fill a formation that is cut off at the front.
constexpr int kReserveMembers = kSectSeatCount;
/// An errand that is likelier to fail is not worth its supplies.
constexpr int kLeastMissionChance = 50;

bool Hostile(std::string_view type) {
    using namespace SectIntentType;
    return type == kRaid || type == kSiege || type == kProbe || type == kBlockade;
}

bool FormationStands(const SectState& sect, std::string_view nodeId) {
    return AnyOf(sect.formations, [&](const auto& formation) { return formation.nodeId == nodeId; });
}

/// The sect's nodes that rivals have announced to strike, then those beside a rival's node. A node on which a
/// formation stands is left out, since a garrison would lead its defence instead of the stronger formation.
std::vector<std::string> NodesToGuard(const SectState& sect, const SectConfigs& tables, bool wholeBorder) {
    std::vector<std::string> nodes;
    for (const auto& intent : sect.factionIntents) {
        if (intent.Announced() && Hostile(intent.type) && Owns(sect, intent.targetNodeId)) {
            AddUnique(nodes, intent.targetNodeId);
        }
    }
    if (wholeBorder) {
        for (const auto* row : OwnedNodeRows(sect, tables)) {
            const auto neighbours = SectRealmGateService::AdjacentIds(sect, tables, row->id);
            const bool facesRival = AnyOf(neighbours, [&](std::string_view id) {
                const auto* node = sect.Node(id);
                return node && IsRival(node->ownerId);
            });
            if (facesRival) AddUnique(nodes, row->id);
        }
    }
    std::erase_if(nodes, [&](const std::string& id) { return FormationStands(sect, id); });
    return nodes;
}

}  // namespace

void ChoosePaths(GameState& state, const SectConfigs& tables) {
    for (const auto& disciple : std::vector(state.sect.disciples)) {
        if (!SectTrainingService::PendingPathChoice(disciple)) continue;
        // A sect at war wants its disciples strong; the other paths serve errands and offices.
        const auto offers = SectTrainingService::PathOffers(disciple);
        const std::string path = Has(offers, "guardian") ? "guardian" : offers[0];
        SectTrainingService::ChoosePath(state.sect, tables, disciple.id, path);
    }
}

void GuardNodes(GameState& state, const GameConfigs& configs, const SectConfigs& tables, bool wholeBorder) {
    std::vector<SectMemberView> idle = IdleMembers(state, configs, tables);
    // Only a node under threat takes disciples from their training; the border is held by fellows.
    if (wholeBorder) std::erase_if(idle, [](const auto& member) { return member.kind == SectMemberKind::kDisciple; });
    for (const std::string& nodeId : NodesToGuard(state.sect, tables, wholeBorder)) {
        for (int seat = 0; seat < kSectSeatCount && Count(idle) > kReserveMembers; ++seat) {
            if (!state.sect.Node(nodeId)->garrisonMembers[seat].Free()) continue;
            // The strongest idle members are the reserve; the next strongest guard.
            const SectMemberView guard = idle[kReserveMembers];
            idle.erase(idle.begin() + kReserveMembers);
            SectGarrisonService::Assign(state, configs, tables, nodeId, seat, guard.kind, guard.id);
        }
    }
}

void RecallGuards(GameState& state) {
    for (const auto& node : std::vector(state.sect.nodes)) {
        for (int seat = 0; seat < kSectSeatCount; ++seat) {
            const auto& guard = node.garrisonMembers[seat];
            if (node.PlayerOwned() && !guard.Free() && Has(state.formation, guard.memberId)) {
                SectGarrisonService::Remove(state.sect, node.id, seat);
            }
        }
    }
}

void RecruitDisciples(GameState& state, const SectConfigs& tables) {
    SectState& sect = state.sect;
    for (int candidate = 0; candidate < Count(sect.recruitCandidates);) {
        if (!Recruit(sect, tables, candidate)) ++candidate;
    }
    if (sect.recruitCandidates.empty() && Count(sect.disciples) < DiscipleCap(sect, tables)) {
        RefreshCandidates(sect, tables);
    }
}

void TrainDisciples(GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    for (const SectMemberView& member : IdleMembers(state, configs, tables)) {
        const auto* disciple = member.kind == SectMemberKind::kDisciple ? state.sect.Disciple(member.id) : nullptr;
        if (!disciple) continue;
        const SectKeep keep = KeepBack(state, configs, tables);
        // The plan that teaches most among those the sect can pay for without touching what it keeps back.
        std::optional<SectTrainingService::PlanView> best;
        for (const std::string_view id : SectTrainingService::PlanIds) {
            const auto plan = SectTrainingService::Plan(state, configs, tables, disciple, id);
            const bool affordable = state.sect.funds - plan.funds >= keep.funds &&
                                    state.sect.materials - plan.materials >= keep.materials &&
                                    state.sect.supplies - plan.supplies >= keep.supplies;
            if (affordable && (!best || plan.exp > best->exp)) best = plan;
        }
        if (best) SectTrainingService::Start(state, configs, tables, member.id, best->id);
    }
}

void DispatchMissions(GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    SectState& sect = state.sect;
    for (int offer = 0; offer < Count(sect.missionOffers) && Count(sect.activeMissions) < MissionSlots(tables);) {
        const auto* mission = tables.Mission(sect.missionOffers[offer]);
        const auto idle = IdleMembers(state, configs, tables);
        const auto chance = [&](const SectMemberView& member) {
            return MissionSuccessChance(state, configs, tables, *mission, member);
        };
        const auto best = mission ? std::ranges::max_element(idle, {}, chance) : idle.end();
        const bool worth = best != idle.end() && chance(*best) >= kLeastMissionChance &&
                           sect.supplies - MissionSupplyCost(*mission) >= KeepBack(state, configs, tables).supplies;
        // A dispatched offer leaves the list, and the next one takes its place.
        if (!worth || !DispatchMission(state, configs, tables, offer, best->kind, best->id)) ++offer;
    }
}
