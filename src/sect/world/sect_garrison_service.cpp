/*
 * Posts members as guards on the player's nodes and offers the garrison to the battle and yield
 * rules. The seats on the nodes are the only record of a posting here, and Location searches them
 * to keep a member from holding two. The player's changes pass CanChangeGuards first, while
 * ReleaseLostNode goes without it, since a node can fall at any time. Formation presents the seats
 * as an ordinary formation, so the code that builds field units builds guards too.
 */
#include "sect/world/sect_garrison_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_units.h"
#include "sect/world/sect_world_terms.h"

namespace SectGarrisonService {
namespace {

constexpr int kYieldPercentPerGuard = 5;

// Null for an unknown node as well as for one held by another, so callers treat both alike.
auto* PlayerNode(auto& sect, std::string_view nodeId) {
    auto* node = sect.Node(nodeId);
    return node && node->PlayerOwned() ? node : nullptr;
}

SectExpeditionMemberState* Seat(SectState& sect, std::string_view nodeId, int seat) {
    auto* node = PlayerNode(sect, nodeId);
    return node ? At(node->garrisonMembers, seat) : nullptr;
}

Outcome CanChangeGuards(const SectState& sect) {
    if (auto allowed = SectService::CanManage(sect); !allowed) return allowed;
    return SectBattleService::HasPendingDecision(sect) ? Failure("请先完成战斗及战后处置。") : Success();
}

/// Frees the seat. Its member is unfit through the next turn, since recovery skips this one.
void Withdraw(SectState& sect, SectExpeditionMemberState& seat) {
    if (!seat.Free()) {
        auto& condition = SectService::EnsureCondition(sect, seat.memberKind, seat.memberId);
        // Only ever raises: a member with three turns of injury keeps them, and one with none gets
        // 1.
        SectMath::RaiseTo(condition.injuryTurns, 1);
        condition.lastExertionTurn = sect.turnNumber;
    }
    // Cleared last, because the member's kind and id are read from the seat above.
    seat = {};
}

}  // namespace

std::string Location(const SectState& sect, std::string_view kind, std::string_view id) {
    const auto* post = FindIf(sect.nodes, [&](const auto& node) {
        return node.PlayerOwned() && SectService::HoldsSeat(node.garrisonMembers, kind, id);
    });
    // An empty id counts as not posted, even if the search matched it to a free seat.
    return post && !id.empty() ? post->id : "";
}

bool IsAssigned(const SectState& sect, std::string_view kind, std::string_view id) {
    return !Location(sect, kind, id).empty();
}

Outcome Assign(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view nodeId,
               int seat, std::string_view kind, std::string_view id) {
    SectState& sect = state.sect;
    if (auto allowed = CanChangeGuards(sect); !allowed) return allowed;
    auto* post = Seat(sect, nodeId, seat);
    if (!post) return Failure("只能向己方驻点的五个守备席位派遣。");
    if (kind != SectMemberKind::kFellow && kind != SectMemberKind::kDisciple) return Failure("仅灵契和弟子可派驻。");
    if (!post->Free()) return Failure("请先撤回该席位的驻守成员。");
    // Looks through all the player's nodes, not just this one.
    if (IsAssigned(sect, kind, id)) return Failure("该门人已驻守其他席位。");
    const auto member = SectService::Member(state, gameConfigs, configs, kind, id);
    if (!member || member->injured) return Failure("门人不存在或正在养伤。");
    if (auto free = SectService::IsAvailableFor(sect, kind, id); !free) return free;

    *post = {member->kind, member->id};
    return SectService::LoggedSuccess(sect, fmt::format("{}已派驻{}。", member->name, configs.NodeName(nodeId, nodeId)),
                                      SectCategory::kBattle);
}

Outcome Remove(SectState& sect, std::string_view nodeId, int seat) {
    if (auto allowed = CanChangeGuards(sect); !allowed) return allowed;
    auto* post = Seat(sect, nodeId, seat);
    if (!post || post->Free()) return Failure("该席位没有驻守成员。");
    Withdraw(sect, *post);
    return SectService::LoggedSuccess(sect, "驻守成员已撤回，需休整1回合，原有伤疲保留。", SectCategory::kBattle);
}

// The row belongs to the node and not to the guard, so it stays when the first seat changes hands.
// Unlike a posting or a withdrawal, the change is not logged.
Outcome ToggleFirstSlotRow(SectState& sect, std::string_view nodeId) {
    if (auto allowed = CanChangeGuards(sect); !allowed) return allowed;
    const auto* first = Seat(sect, nodeId, 0);
    if (!first || first->Free()) return Failure("请先向首席派遣驻守门人。");
    std::string& row = sect.Node(nodeId)->garrisonFirstSlotBattleRow;
    row = SectService::OppositeRow(row);
    return Success(fmt::format("驻守首席已调整至{}。", row));
}

// Nothing only when the node is not the player's; an owned node with free seats still gives a
// formation. The members are copied, so changes to the result do not reach the node.
std::optional<SectFormationState> Formation(const SectState& sect, std::string_view nodeId) {
    const auto* node = PlayerNode(sect, nodeId);
    if (!node) return std::nullopt;
    return SectFormationState{.name = "驻点守备",
                              .nodeId = node->id,
                              .firstSlotBattleRow = node->garrisonFirstSlotBattleRow,
                              .members = node->garrisonMembers};
}

BattleUnits BuildAllies(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                        std::string_view nodeId) {
    const auto garrison = Formation(state.sect, nodeId);
    return garrison ? SectBattleService::BuildAllies(state, gameConfigs, configs, *garrison) : BattleUnits{};
}

int YieldBonusPercent(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs&,
                      std::string_view nodeId) {
    const auto* node = PlayerNode(state.sect, nodeId);
    if (!node) return 0;
    // An unfit guard keeps the seat but adds nothing: four posted with one injured give 15
    // percent.
    return kYieldPercentPerGuard * CountIf(node->garrisonMembers, [&](const auto& seat) {
               return SectService::IsFit(state, gameConfigs, seat.memberKind, seat.memberId);
           });
}

// Looks the node up without asking who owns it, so it also works once the node has changed hands.
void ReleaseLostNode(SectState& sect, std::string_view nodeId) {
    auto* node = sect.Node(nodeId);
    if (!node) return;
    // Driven-out guards need the same rest as those withdrawn by the player, and free seats leave
    // no condition behind.
    for (auto& seat : node->garrisonMembers) Withdraw(sect, seat);
}

}  // namespace SectGarrisonService
