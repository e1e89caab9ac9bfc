#include "base/lists.h"
#include "playthrough/features.h"
#include "playthrough/player.h"
#include "playthrough/sect_play.h"
#include "sect/rules/sect_progression_service.h"
#include "sect/rules/sect_service.h"
#include "sect/world/sect_battle_service.h"
#include "sect/world/sect_supply_line_service.h"

namespace {

using namespace SectService;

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

/// Attacks the weakest node at the front, unless it is clearly too strong, and says whether it was taken.
bool Conquer(Player& player, const SectConfigs& tables) {
    using namespace SectBattleService;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    const auto isRivals = [&](const SectNodeConfig* row) { return IsRival(state.sect.Node(row->id)->ownerId); };
    const auto power = [&](const SectNodeConfig* row) {
        return isRivals(row) ? ConflictPreview(state.sect, tables, row->id, "standard").targetPower : row->power;
    };
    auto front = Select(tables.Nodes, [&](const SectNodeConfig& row) {
        return SectSupplyLineService::IsFrontierReachable(state.sect, tables, row.id);
    });
    SortBy(front, power);
    if (front.empty() || power(front.front()) > ExpeditionPower(state, configs, tables)) return false;

    const SectNodeConfig* target = front.front();
    if (!isRivals(target)) Scout(state.sect, configs, tables, target->id);
    const BegunBattle battle =
        (isRivals(target) ? BeginFactionConflict : Begin)(state, configs, tables, target->id, "steady", "standard");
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
