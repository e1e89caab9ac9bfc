/*
 * Carries out the intents and events that have come due and applies their effects to nodes, rivals
 * and the sect's stores. ResolveDue tests each due entry against the present state and gets a
 * Verdict, which close turns into the final status and a report line. Intents go before events, so
 * an event meets the owners that the sieges have left. Event effects, probes and blockades live on
 * the node with a last turn, where 0 stands for none.
 */
#include "sect/world/sect_world_conflict_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_defense_report_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_supply_line_service.h"
#include "sect/world/sect_world_terms.h"

using namespace SectIntentType;
using namespace SectMath;

namespace SectWorldConflictService {
namespace {

/// The share of its power with which a rival holds a node against another rival.
constexpr int kRivalDefensePercent = 55;

/// How an intent or an event ended. Without a line it ends in silence.
struct Verdict {
    const char* status;
    std::string line;
};

Verdict Resolved(std::string line) { return {SectStatus::kResolved, std::move(line)}; }
Verdict Cancelled(std::string line = {}) { return {SectStatus::kCancelled, std::move(line)}; }

int PercentLeft(int reductionPercent) { return 100 - Clamp(reductionPercent, 0, 100); }

Verdict Build(const SectState& sect, const SectConfigs& configs, SectFactionState& rival,
              const SectWorldIntentConfig& row) {
    const std::string name = FactionName(configs, rival.id);
    // The state may have changed since the announcement, so the conditions are tested now; a
    // cancelled build costs nothing.
    if (SectService::OwnedNodeCount(sect, rival.id) == 0 || rival.hallLevel >= 8 || rival.funds < row.costFunds ||
        rival.materials < row.costMaterials) {
        return Cancelled(name + "暂缓建设，资源或等级条件不足。");
    }
    rival.funds -= row.costFunds;
    rival.materials -= row.costMaterials;
    rival.hallLevel = std::min(8, rival.hallLevel + std::max(1, row.hallGain));
    const int ceiling = SectCampaignPacing::PowerCapacity(sect, configs, rival);
    // Growth stops at the ceiling, but power above it is not cut: with a ceiling of 500 and a gain
    // of 50, 480 becomes 500 and 520 stays 520.
    if (rival.power < ceiling) rival.power = std::min(ceiling, SafeAdd(rival.power, row.powerGain));
    return Resolved(fmt::format("{}完成山门建设，大殿提升至{}级。", name, rival.hallLevel));
}

/// Whether the target is still what the rival planned for, and still at its border.
bool TargetStillFits(const SectState& sect, const SectConfigs& configs, const SectFactionIntentState& intent) {
    const auto* node = sect.Node(intent.targetNodeId);
    // Also the guard for Assault, which dereferences the node and its config without a test of its
    // own. The border follows the present owners, so a rival pushed back from the node loses its
    // plan.
    if (!node || !configs.Node(node->id) || !Has(BorderNodes(sect, configs, intent.factionId), node)) return false;
    const bool neutral = node->ownerId == SectOwner::kNeutral;
    if (intent.type == kExpand) return neutral;
    if (!SectSocietyService::CanAttack(sect, intent.factionId, node->ownerId)) return false;
    // A siege may strike another rival's node but not the player's home; probe, blockade and raid
    // need a node of the player.
    return intent.type == kSiege ? !neutral && node->id != kSectHomeNodeId : node->PlayerOwned();
}

/// A rival's move against a node that still fits its plan.
struct Assault {
    GameState& state;
    const GameConfigs& gameConfigs;
    const SectConfigs& configs;
    const SectFactionIntentState& intent;
    int turn;
    SectReport& report;

    // These initializers run in the order of declaration and build on each other: rival and node
    // need sect, place needs node. Row, rival, node and its config must be known to exist before
    // an Assault is built.
    SectState& sect = state.sect;
    const SectWorldIntentConfig& row = *configs.WorldIntent(intent.type);
    SectFactionState& rival = *sect.Faction(intent.factionId);
    SectWorldNodeState& node = *sect.Node(intent.targetNodeId);
    const SectNodeConfig& place = *configs.Node(node.id);
    const std::string name = FactionName(configs, rival.id);

    Verdict Run() {
        if (intent.type == kProbe) return Probe();
        if (intent.type == kBlockade) return Blockade();
        if (intent.type == kExpand) return Expand();
        if (intent.type == kRaid) return Raid();
        return intent.type == kSiege ? Siege() : Cancelled();
    }

    bool CanPay() const { return rival.supplies >= row.costSupplies; }

    // Takes the supplies at once and nothing returns them: a siege that is beaten back has still
    // been paid for.
    bool TryPay() {
        if (!CanPay()) return false;
        rival.supplies -= row.costSupplies;
        return true;
    }

    int Weakened(int value) const { return PercentOf(value, PercentLeft(intent.responseReductionPercent)); }

    Verdict Probe() {
        if (!TryPay()) return Cancelled(name + "因灵粮不足取消试探。");
        // A full response leaves 0 turns, so the probe brings nothing although it was paid for.
        // The node remembers one probing faction, and a new probe replaces it.
        const int turns = Weakened(std::max(1, row.penaltyDuration));
        if (turns == 0) return Resolved(fmt::format("{}对{}的试探未获有效情报。", name, place.name));
        node.enemyScoutFactionId = rival.id;
        RaiseTo(node.enemyScoutedUntilTurn, SafeAdd(turn, turns));
        return Resolved(intent.responseReductionPercent > 0
                            ? fmt::format("{}对{}的试探受到驻防干扰，情报有效期缩短。", name, place.name)
                            : fmt::format("{}摸清了{}的驻防，后续攻势将更集中。", name, place.name));
    }

    Verdict Blockade() {
        if (!TryPay()) return Cancelled(name + "因灵粮不足取消封锁。");
        // The last turn is included, hence the - 1: duration 4 weakened by 50 percent is 2, so a
        // blockade from turn 10 lasts through 11. Unlike a probe it holds for at least one turn.
        // Its yield penalty shares two fields with bad events, where the higher value stays.
        const int lastTurn = turn + std::max(1, Weakened(row.penaltyDuration)) - 1;
        RaiseTo(node.eventYieldPenaltyPercent, Weakened(row.yieldPenaltyPercent));
        RaiseTo(node.eventUntilTurn, lastTurn);
        node.blockadeFactionId = rival.id;
        RaiseTo(node.blockadeUntilTurn, lastTurn);
        return Resolved(fmt::format("{}封锁了{}，该处及其后方补给暂时中断。", name, place.name));
    }

    Verdict Expand() {
        // The power test comes first, so a rival too weak for the node keeps its supplies. Success
        // makes the node known to the player but takes away its scouted mark.
        if (rival.power < place.power || !TryPay()) {
            return Cancelled(fmt::format("{}未能扩张至{}，资源或实力不足。", name, place.name));
        }
        node.ownerId = rival.id;
        node.discovered = true;
        node.scouted = false;
        return Resolved(fmt::format("{}控制了{}。", name, place.name));
    }

    /// A raid does no harm yet: it becomes a bandit event, which the player can still patrol.
    Verdict Raid() {
        // CanPay only looks; the supplies go once the event is sure to be announced, so a
        // cancelled raid is free.
        if (!CanPay() || AnnouncedEventCount(sect) >= configs.Setting("sectWorldConflictMaxEvents", 6)) {
            return Cancelled(name + "的袭扰因资源或事件容量不足而取消。");
        }
        const auto* bandits = configs.WorldEvent("bandit");
        if (!bandits) return Cancelled();
        rival.supplies -= row.costSupplies;
        auto& event = AnnounceEvent(sect, *bandits, node.id, intent.seed, turn);
        // At least one turn ahead, or the event loop of ResolveDue would carry it out in the same
        // pass and leave the player no time to patrol.
        event.resolveTurn = turn + std::max(1, bandits->resolveDelay);
        event.severity = 1;
        // A response given to the raid goes on to count against the event, where ResolveEvent
        // takes off the reduction.
        event.sourceResponseId = intent.responseId;
        event.responseReductionPercent = intent.responseReductionPercent;
        return Resolved(fmt::format("{}已对{}发出袭扰预告。", name, place.name));
    }

    Verdict Siege() {
        if (!TryPay()) return Cancelled(fmt::format("{}因补给不足停止进攻{}。", name, place.name));
        const std::string holder = FactionName(configs, node.ownerId);
        if (Holds()) {
            rival.warGoalNodeId = node.id;
            RaiseTo(rival.strategyUntilTurn, turn + 2);
            return Resolved(fmt::format("{}进攻{}，被{}击退，需重新集结后才能进攻。", name, place.name, holder));
        }
        // Chosen before Capture, which changes the owner; afterwards the node would no longer
        // count as the player's. The holder's name is taken early for the same reason.
        const char* ending = node.PlayerOwned() ? "，附近我方编队开始败退。" : "。";
        Capture();
        return Resolved(fmt::format("{}从{}手中攻占了{}{}", name, holder, place.name, ending));
    }

    bool Holds() {
        if (node.PlayerOwned()) {
            const auto& defense = SectDefenseReportService::Resolve(state, gameConfigs, configs, intent, turn);
            report.push_back(defense.summary);
            return defense.win;
        }
        const auto* holder = sect.Faction(node.ownerId);
        // The node's own strength is the floor. A holder with power 1000 defends a node of 400
        // with 550: a threat of 549 is beaten back, one of 550 takes it, as a tie goes to the
        // attacker.
        const int defense = std::max(place.power, PercentOf(holder ? holder->power : 0, kRivalDefensePercent));
        return IntentThreatPower(sect, configs, intent, true) < defense;
    }

    void Capture() {
        // Must come before the owner changes, as the loser is looked up by ownerId. For a rival
        // both marks raise the node's score in later plans and favour a siege to win it back.
        if (auto* loser = sect.Faction(node.ownerId)) loser->lastLostNodeId = loser->warGoalNodeId = node.id;
        rival.lastLostNodeId.clear();
        node.ownerId = rival.id;
        node.blockadeFactionId.clear();
        node.enemyScoutFactionId.clear();
        node.blockadeUntilTurn = node.enemyScoutedUntilTurn = 0;
        node.scouted = false;
    }
};

Verdict ResolveIntent(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                      const SectFactionIntentState& intent, int turn, SectReport& report) {
    const auto* row = configs.WorldIntent(intent.type);
    auto* rival = state.sect.Faction(intent.factionId);
    if (!row || !rival) return Cancelled();
    // A build has no target node, so it must branch off before the target is tested.
    if (intent.type == kBuild) return Build(state.sect, configs, *rival, *row);
    if (!TargetStillFits(state.sect, configs, intent)) {
        return Cancelled(fmt::format("{}的{}因目标或前线变化而取消；转向需重新集结预告。",
                                     FactionName(configs, rival->id), IntentTypeText(intent.type)));
    }
    return Assault{state, gameConfigs, configs, intent, turn, report}.Run();
}

Verdict ResolveEvent(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                     SectNodeEventState& event, int turn) {
    SectState& sect = state.sect;
    const auto* row = configs.WorldEvent(event.type);
    const auto* place = configs.Node(event.nodeId);
    auto* node = sect.Node(event.nodeId);
    if (!row || !place || !node) return Cancelled();
    if (row->IsPositive()) {
        SectService::ApplySectReward(sect, row->grantReward);
        return Resolved(
            fmt::format("正向节点事件：{}，{}获得增益。", WithoutClosingMarks(row->description), place->name));
    }
    if (!node->PlayerOwned()) return Cancelled();

    const int mitigation = EventMitigationPercent(state, gameConfigs, configs, node->id);
    // The two reductions multiply. Mitigation 40 and a response of 50 leave 60 and 50 percent, an
    // impact of 30; a configured loss of 20 becomes 6, so 94 percent is kept and 1000 funds become
    // 940.
    const int impact = PercentOf(PercentLeft(mitigation), PercentLeft(event.responseReductionPercent));
    const int kept = 100 - PercentOf(row->resourceLossPercent, impact);
    sect.funds = PercentOf(sect.funds, kept);
    sect.supplies = PercentOf(sect.supplies, kept);
    event.severity = std::max(1, PercentOf(event.severity, impact));
    // Older effects may still run on the node, so each value is only raised. They share one last
    // turn: a milder but longer event prolongs the stronger penalty too.
    RaiseTo(node->eventThreatSeverity, event.severity);
    RaiseTo(node->eventYieldPenaltyPercent, PercentOf(row->yieldPenaltyPercent, impact));
    RaiseTo(node->eventUntilTurn, SafeAdd(turn, row->duration - 1));
    return Resolved(fmt::format("节点事件结算：{}，{}受到影响。", WithoutClosingMarks(row->description), place->name));
}

// The last turn still counts: 12 has not run out in turn 12 but has in turn 13.
bool RanOut(int untilTurn, int turn) { return untilTurn > 0 && untilTurn < turn; }

void ClearExpiredEventEffects(SectState& sect, int turn) {
    for (auto& node : sect.nodes) {
        if (!RanOut(node.eventUntilTurn, turn)) continue;
        node.eventUntilTurn = node.eventYieldPenaltyPercent = node.eventThreatSeverity = 0;
    }
}

void ClearExpiredProbesAndBlockades(SectState& sect, int turn) {
    const auto expire = [&](int& untilTurn, std::string& factionId) {
        if (!RanOut(untilTurn, turn)) return;
        untilTurn = 0;
        factionId.clear();
    };
    for (auto& node : sect.nodes) {
        expire(node.enemyScoutedUntilTurn, node.enemyScoutFactionId);
        expire(node.blockadeUntilTurn, node.blockadeFactionId);
    }
}

}  // namespace

void ResolveDue(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int turn,
                SectReport& report) {
    SectState& sect = state.sect;
    sect.Normalize();
    turn = std::max(1, turn);
    // Keeps costs and losses from being taken twice when the same turn is resolved again.
    if (sect.lastResolvedWorldTurn >= turn) return;

    // First, because new effects take the maximum with what the node holds and would revive the old ones.
    ClearExpiredEventEffects(sect, turn);
    const auto due = [&](const auto& entry) { return entry.Announced() && entry.resolveTurn <= turn; };
    const auto close = [&](auto& entry, Verdict verdict) {
        entry.status = verdict.status;
        if (!verdict.line.empty())
            SectService::LogAndReport(sect, SectCategory::kWorld, std::move(verdict.line), report);
    };
    // List order matters: each intent meets the owners and supplies that those before it have
    // left, so an earlier capture can cancel a later plan. Raids append to nodeEvents, not to the
    // list walked here.
    for (auto& intent : sect.factionIntents) {
        if (due(intent)) close(intent, ResolveIntent(state, gameConfigs, configs, intent, turn, report));
    }
    for (auto& event : sect.nodeEvents) {
        if (due(event)) close(event, ResolveEvent(state, gameConfigs, configs, event, turn));
    }
    // Comes before the supply lines, so that blockades that have ended are gone when those are
    // evaluated. Effects laid in this pass end in this turn or later and are not touched.
    ClearExpiredProbesAndBlockades(sect, turn);
    SectSupplyLineService::Evaluate(sect, configs);
    Cleanup(sect, configs, turn);
    sect.lastResolvedWorldTurn = turn;
}

int IntentThreatPower(const SectState& sect, const SectConfigs& configs, const SectFactionIntentState& intent,
                      bool includePressure) {
    const auto* rival = sect.Faction(intent.factionId);
    if (!rival) return 1;
    const auto* node = sect.Node(intent.targetNodeId);
    int percent = std::max(1, configs.Setting("sectWorldSiegeAttackPercent", 82));
    // The percentages add up before they meet the power: 82 + 12 for a probe - 30 for the response
    // is 64 without allies, so power 1000 threatens with 640. Pressure is a factor on top; 10
    // percent makes it 704.
    if (node && IsProbedBy(*node, rival->id, sect.turnNumber)) {
        percent += std::max(0, configs.Setting("sectWorldProbeAttackBonusPercent", 12));
    }
    percent += SectSocietyService::AlliedAttackBonusPercent(sect, rival->id, node ? node->ownerId : SectOwner::kPlayer);
    percent -= Clamp(intent.responseReductionPercent, 0, 100);
    const int power = std::max(1, PercentOf(rival->power, std::max(1, percent)));
    const bool pressed = includePressure && node && node->PlayerOwned();
    return pressed ? PercentOf(power, 100 + SectConquestPressure::Percent(sect, configs)) : power;
}

int EventMitigationPercent(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                           std::string_view nodeId) {
    const int64_t defense = SectSupplyLineService::NodeDefensePower(state, gameConfigs, configs, nodeId);
    const int reference = std::max(1, configs.Setting("sectDefenseEventMitigationReference", 1200));
    const int cap = Clamp(configs.Setting("sectDefenseEventMitigationMaxPercent", 50), 0, 90);
    // Each further point of defence adds less: with reference 1200 and cap 50, defence 1200 gives
    // 60000 / 2400 = 25 and 3600 gives 180000 / 4800 = 37. The reference of at least 1 keeps the
    // divisor above 0 for a node without defence.
    const int share = static_cast<int>(defense * cap / (defense + reference));
    // The policy can lift the sum above the cap, but not above 90.
    return Clamp(SectPolicyService::CurrentPolicy(state.sect, configs).eventMitigationPercent + share, 0, 90);
}

}  // namespace SectWorldConflictService
