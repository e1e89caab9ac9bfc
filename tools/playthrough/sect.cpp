#include "base/lists.h"
#include "playthrough/features.h"
#include "playthrough/player.h"
#include "playthrough/sect_play.h"
#include "sect/rules/sect_progression_service.h"
#include "sect/rules/sect_service.h"
#include "sect/world/sect_battle_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_supply_line_service.h"

namespace {

using namespace SectService;

/// What a battle for the node would meet: a rival's garrison, or the wilds' own strength.
int NodePower(const SectState& sect, const SectConfigs& tables, const SectNodeConfig& row) {
    return IsRival(sect.Node(row.id)->ownerId)
               ? SectBattleService::ConflictPreview(sect, tables, row.id, "standard").targetPower
               : row.power;
}

/// Seats the main game's formation in the sect's first.
void SeatFormation(GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    for (int seat = 0; seat < GameState::kFormationSlots; ++seat) {
        const std::string& id = state.formation[seat];
        const SectSeats& seats = EditedSeats(ActiveFormation(state.sect));
        if (id.empty() || id == "player" || FindBy(seats, &SectExpeditionMemberState::memberId, id)) continue;
        const auto* stale =
            FindIf(seats, [&](const auto& member) { return member.Free() || !Has(state.formation, member.memberId); });
        if (!stale) return;
        SetExpeditionMember(state, configs, tables, static_cast<int>(stale - seats.data()), SectMemberKind::kFellow,
                            id);
    }
}

/// Fills the free seats of the active formation with the strongest members who have no duty.
void SeatReserves(GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    for (int seat = 0; seat < kSectSeatCount; ++seat) {
        if (!EditedSeats(ActiveFormation(state.sect))[seat].Free()) continue;
        for (const SectMemberView& member : IdleMembers(state, configs, tables)) {
            if (SetExpeditionMember(state, configs, tables, seat, member.kind, member.id)) break;
        }
    }
}

/// A formation that is cut off can neither march nor attack, so another has to fight its way through to it.
int FirstSuppliedFormation(const SectState& sect, const SectConfigs& tables) {
    for (int index = 0; index < Count(sect.formations); ++index) {
        const std::string& node = sect.formations[index].nodeId;
        if (!SectSupplyLineService::ConnectedPlayerPath(sect, tables, node, kSectHomeNodeId).empty()) return index;
    }
    return 0;
}

/// The nodes that the formation can march on now, weakest first.
std::vector<const SectNodeConfig*> Front(const GameState& state, const SectConfigs& tables) {
    auto front = Select(tables.Nodes, [&](const SectNodeConfig& row) {
        return SectSupplyLineService::IsFrontierReachable(state.sect, tables, row.id);
    });
    SortBy(front, [&](const SectNodeConfig* row) { return NodePower(state.sect, tables, *row); });
    return front;
}

/// Courts a friendly neighbour whose nodes the formation cannot take yet, with a gift a turn out of spare funds, and
/// allies with it once the terms allow, so that it keeps the peace while the formation grows.
void CourtNeighbours(Player& player, const SectConfigs& tables) {
    using namespace SectSocietyService;
    GameState& state = player.state;
    SectState& sect = state.sect;
    const int strength = ExpeditionPower(state, player.configs, tables);
    const SectKeep keep = KeepBack(state, player.configs, tables);
    const auto front = Front(state, tables);
    std::vector<std::string> neighbours;
    for (const SectNodeConfig* row : front) AddUnique(neighbours, sect.Node(row->id)->ownerId);
    for (const std::string& rival : neighbours) {
        const SectDiplomacyState* relation = Relation(sect, SectOwner::kPlayer, rival);
        const bool withinReach = AnyOf(front, [&](const SectNodeConfig* row) {
            return sect.Node(row->id)->ownerId == rival && NodePower(sect, tables, *row) <= strength;
        });
        if (!IsRival(rival) || withinReach || !relation || relation->relation <= 0 ||
            Allied(sect, SectOwner::kPlayer, rival)) {
            continue;
        }
        if (sect.funds > 2 * keep.funds && sect.materials > 2 * keep.materials)
            player.Did(SendGift(sect, tables, rival));
        if (player.Did(FormAlliance(sect, tables, rival))) player.Tally("alliances formed");
    }
}

/// Attacks the weakest node at the front, unless it is clearly too strong, and says whether it was taken. An ally's
/// node is left alone until the formation out-powers the ally itself, whose strikes a war lets loose; then war is
/// declared on it.
bool Conquer(Player& player, const SectConfigs& tables) {
    using namespace SectBattleService;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    const int strength = ExpeditionPower(state, configs, tables);
    const auto ownerOf = [&](const SectNodeConfig* row) { return state.sect.Node(row->id)->ownerId; };
    const auto isAllied = [&](const SectNodeConfig* row) {
        return SectSocietyService::Allied(state.sect, SectOwner::kPlayer, ownerOf(row));
    };
    auto front = Front(state, tables);
    std::erase_if(front, [&](const SectNodeConfig* row) {
        return isAllied(row) && state.sect.Faction(ownerOf(row))->power > strength;
    });
    if (front.empty() || NodePower(state.sect, tables, *front.front()) > strength) return false;

    const SectNodeConfig* target = front.front();
    const bool rivals = IsRival(ownerOf(target));
    if (isAllied(target)) {
        if (!SectSocietyService::DeclareWar(state.sect, tables, ownerOf(target))) return false;
        player.Tally("wars declared");
    }
    if (!rivals) Scout(state.sect, configs, tables, target->id);
    const BegunBattle battle =
        (rivals ? BeginFactionConflict : Begin)(state, configs, tables, target->id, "steady", "standard");
    if (!battle.outcome) return false;
    Resolve(state.sect, tables, battle.sessionId, player.Fought(battle.result.win));
    return battle.result.win && ChooseDisposition(state.sect, tables, battle.sessionId, "pacify");
}

void PlayTurn(Player& player, const SectConfigs& tables) {
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    const int formation = FirstSuppliedFormation(state.sect, tables);
    SelectFormation(state.sect, formation);
    RecallGuards(state);
    (formation == 0 ? SeatFormation : SeatReserves)(state, configs, tables);
    ChoosePaths(state, tables);
    AnswerThreats(state, configs, tables);
    GuardNodes(state, configs, tables, false);
    for (const auto& building : tables.Buildings) UpgradeBuilding(state.sect, tables, building.id);
    RecruitDisciples(state, tables);
    CourtNeighbours(player, tables);
    while (Conquer(player, tables)) {
    }
    CompeteAndShop(state, configs, tables);
    TrainDisciples(state, configs, tables);
    DispatchMissions(state, configs, tables);
    GuardNodes(state, configs, tables, true);
}

}  // namespace

SectKeep KeepBack(const GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    const SectState& sect = state.sect;
    SectKeep keep{.funds = kIntMax, .materials = kIntMax};
    for (const auto& building : tables.Buildings) {
        if (BuildingLevel(sect, building.id) >= building.maxLevel) continue;
        const SectBuildingCost cost = BuildingCost(sect, tables, building);
        if (cost.funds < keep.funds) keep = {.funds = cost.funds, .materials = cost.materials};
    }
    if (keep.funds == kIntMax) keep = {};
    const int battle =
        SectBattleService::PreviewSupplyCost(sect, tables, ExpeditionPower(state, configs, tables), false, "standard");
    keep.supplies = 3 * battle;
    return keep;
}

std::vector<SectMemberView> IdleMembers(const GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    auto members = Members(state, configs, tables);
    std::erase_if(members, [&](const SectMemberView& member) {
        return !member.Fit() || Has(state.formation, member.id) || !IsAvailableFor(state.sect, member.kind, member.id);
    });
    return members;
}

void LeadSect(Player& player) {
    using namespace SectProgressionService;
    GameState& state = player.state;
    const SectConfigs& tables = SectConfigs::Load();
    if (!state.sect.founded && !Found(state, player.configs, tables, "青岚宗", Tenet::kSword, player.Now())) return;

    RefreshReserve(state.sect, tables, player.Now());
    if (state.sect.turnInProgress || StartTurn(state.sect, tables, player.Now())) {
        PlayTurn(player, tables);
        player.Did(EndTurn(state, player.configs, tables, player.Now()));
    }
    ClaimFoundationRewards(state, tables);
    ClaimWeeklySalary(state, tables, player.Now());
    ClaimHumanRealmChapterReward(state, tables);
}
