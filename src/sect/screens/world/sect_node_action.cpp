/*
 * Works out the one action that the active formation can take at a node, what it costs and why it
 * may be refused. DeedAt picks the kind of action, Survey finds its costs, target power and
 * reachability, and Rate adds the formation's condition and turns it all into a label and an
 * obstacle. The state is only read here, so a result describes the moment of the call and has to
 * be rated again after a change.
 */
#include "sect/screens/world/sect_node_action.h"

#include "base/lists.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_battle_service.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_supply_line_service.h"

namespace {

using enum SectNodeDeed;

constexpr int kFullFormation = 5;

// Keeps the two verdicts apart from the action, because Rate gives a different refusal for each.
struct Prospect {
    SectNodeAction action;
    bool reachable = true;
    bool allowed = true;
};

Prospect Survey(const SectState& sect, const SectConfigs& configs, const std::string& nodeId, SectNodeDeed deed,
                std::string_view supplyTier) {
    using namespace SectBattleService;
    Prospect prospect;
    SectNodeAction& action = prospect.action;
    if (const auto encounter = BuildNodeEncounter(configs, nodeId)) action.targetPower = encounter->power;
    if (deed == Move) {
        const std::string& from = SectService::ActiveFormation(sect).nodeId;
        // Standing on the target gives no distance and so counts as unreachable. Rate tests for
        // that case first and reports it in its own words.
        const auto steps =
            from == nodeId ? std::nullopt : SectService::ConnectedMovementDistance(sect, configs, from, nodeId);
        prospect.reachable = steps.has_value();
        // Supplies depend on the number of steps, while the action cost keeps its default of 1.
        if (steps) action.supplyCost = SectService::MarchSupplyCost(*steps);
        return prospect;
    }
    // DeedAt chooses a clearing battle only where the formation already stands, so no frontier has
    // to be reached.
    prospect.reachable = deed == ClearingBattle || SectSupplyLineService::IsFrontierReachable(sect, configs, nodeId);
    // The preview replaces the power taken from the encounter, and only this kind of deed can be
    // disallowed.
    if (deed == FactionBattle) {
        const SectConflictPreview preview = ConflictPreview(sect, configs, nodeId, supplyTier);
        prospect.allowed = preview.canBegin;
        action.targetPower = preview.targetPower;
        action.actionCost = preview.actionCost;
        action.supplyCost = preview.supplyCost;
    } else if (deed == SectNodeDeed::Scout) {
        action.actionCost = ScoutActionCost(configs);
        action.supplyCost = ScoutSupplyCost(configs);
    } else {
        action.actionCost = BattleActionCost(configs, false);
        action.supplyCost = PreviewNodeSupplyCost(sect, configs, nodeId, supplyTier);
    }
    return prospect;
}

const char* LabelOf(SectNodeDeed deed) {
    if (deed == Scout) return "侦察";
    if (deed == Move) return "行军";
    return deed == ClearingBattle ? "驻地清剿" : "出战准备";
}

// Rate calls this only for unreachable targets. A locked gate is named first, as it explains more
// than a missing connection would.
const char* WhyUnreachable(bool lockedGate, bool standsHere, SectNodeDeed deed) {
    if (lockedGate) return "集齐前一地域三件信物后贯通";
    if (standsHere) return "当前编队已驻守此处";
    return deed == Move ? "当前编队与目标之间补给不通" : "目标未接壤己方补给疆域";
}

}  // namespace

// The order matters: the replay test has to come before ownership, or a node of the player's would
// already have answered Move. A neutral node calls for scouting until there is current recon of
// it, and for battle after that.
SectNodeDeed DeedAt(const SectState& sect, const SectNodeConfig& row, const SectWorldNodeState& node) {
    if (SectBattleService::IsReplayableNode(row, node) && SectService::ActiveFormation(sect).nodeId == row.id)
        return ClearingBattle;
    if (node.PlayerOwned()) return Move;
    if (node.ownerId != SectOwner::kNeutral) return FactionBattle;
    return SectBattleService::CurrentRecon(sect, row.id) ? NeutralBattle : Scout;
}

SectNodeAction SectNodeAction::Rate(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                    const SectNodeConfig& row, const SectWorldNodeState& node,
                                    std::string_view supplyTier) {
    const SectState& sect = state.sect;
    const SectFormationState& formation = SectService::ActiveFormation(sect);
    const SectNodeDeed deed = DeedAt(sect, row, node);
    auto [action, reachable, allowed] = Survey(sect, configs, row.id, deed, supplyTier);
    const auto members = SectService::ExpeditionMembers(state, gameConfigs, configs);
    // Fewer than five members can't be ready either, whatever their condition.
    const bool ready = CountIf(members, &SectMemberView::Fit) >= kFullFormation;
    const bool standsHere = deed == Move && formation.nodeId == row.id;
    const bool lockedGate = SectRealmGateService::IsLockedGatewayTarget(sect, row.id);
    // A battle's costs depend on the supply tier, so only its confirmation refuses for want of them.
    const bool paysNow = deed == Move || deed == Scout;
    const bool affordable = sect.actionPoints >= action.actionCost && sect.supplies >= action.supplyCost;

    using Refusal = std::pair<bool, const char*>;
    // The first true entry gives the button its label, so the order is part of the behaviour.
    // Standing on the node comes before being unreachable, and a short formation before an unready
    // one, because each earlier case also makes the later one true.
    const Refusal refusals[] = {{formation.Retreating(), "败退中"},
                                {formation.Reorganizing(), "整编中"},
                                {standsHere, "已驻守"},
                                {!reachable, lockedGate ? "信物未齐" : "不可到达"},
                                {deed == ClearingBattle && sect.turnNumber < node.battleCooldownUntilTurn, "冷却中"},
                                {!allowed, "本回合不可挑战"},
                                {Count(members) < kFullFormation, "编队未满"},
                                {!ready, "成员需休整"},
                                {paysNow && !affordable, "资源不足"}};
    const Refusal* refusal = FindIf(refusals, &Refusal::first);
    action.enabled = !refusal;
    action.label = refusal ? refusal->second : LabelOf(deed);
    // The obstacle is chosen apart from the label, and readiness comes first: an unfit formation
    // facing an unreachable node gets the label for the node but the summary of its members.
    // Refusals such as a cooldown or a lack of resources set no obstacle, so the card goes on
    // showing the costs.
    if (!ready)
        action.obstacle =
            SectService::FormationUnavailableSummary(state, gameConfigs, configs, sect.activeFormationIndex);
    else if (!reachable)
        action.obstacle = WhyUnreachable(lockedGate, standsHere, deed);
    return action;
}
