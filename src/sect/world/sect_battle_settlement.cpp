/*
 * Turns the win or loss of a begun battle into lasting changes to the sect. Resolve comes first:
 * it applies cooldown, experience and wear, then closes the session, unless the win is a conquest.
 * A conquest waits in the session until ChooseDisposition pays the spoils and hands over the node.
 * The session's flags mark the current step, and the id of the last resolved battle lets repeated
 * calls succeed without paying twice.
 */
#include "sect/world/sect_battle_settlement.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_training_service.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_health.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_supply_line_service.h"
#include "sect/world/sect_world_terms.h"

using namespace SectMath;

namespace SectBattleService {
namespace {

/// Closes the session, so that it blocks the turn no longer and a late callback is ignored.
void Finish(SectState& sect) {
    auto& session = sect.sectBattleSession;
    // The id outlives the flags cleared below, and Resolve compares against it to recognise a
    // repeated callback.
    sect.lastResolvedSectBattleId = session.sessionId;
    session.active = session.paid = session.postBattlePending = session.victory = false;
}

Outcome Logged(SectState& sect, std::string message) {
    return SectService::LoggedSuccess(sect, std::move(message), SectCategory::kBattle);
}

// Runs for wins and losses alike. It reads the fighters and their health from the session, so that
// data must still be in place.
void ApplyAftermath(SectState& sect, const SectConfigs& configs, const SectNodeConfig& row, bool win) {
    const auto& session = sect.sectBattleSession;
    // The node's own cooldown takes precedence if it is positive, and the result is at least one
    // turn. A cooldown of 2 set on turn 7 bars the node on turns 7 and 8 and frees it on turn 9.
    const int cooldown = row.cooldownTurns > 0 ? row.cooldownTurns : configs.Setting("sectBattleCooldownTurns", 1);
    sect.Node(row.id)->battleCooldownUntilTurn = sect.turnNumber + std::max(1, cooldown);
    std::vector<std::string> fighters;
    // Only members who fought have a health record, so only they gain experience. The wear below
    // is applied to the whole formation.
    for (const auto& health : session.memberHealth) fighters.push_back(health.key);
    SectTrainingService::GrantBattleExperience(sect, configs, fighters, win);
    SectBattleHealth::Apply(sect, session.memberKeys, session.memberHealth, win);
}

// With `active` and `paid` off, the battle can be neither cancelled for a refund nor resolved
// again. The pending flag alone keeps it open for the choice.
void AwaitDisposition(SectBattleSessionState& session) {
    session.postBattlePending = session.victory = true;
    session.active = session.paid = false;
    session.pendingDispositionNodeId = session.nodeId;
    session.dispositionOptions = DispositionIds();
}

/// Pays the spoils and, on a first conquest, its reward. Returns the news of a gate token, if any.
std::string PaySpoils(SectState& sect, const SectConfigs& configs, const SectNodeConfig& row,
                      const SectDispositionConfig& disposition) {
    SectService::Credit(
        sect,
        {PercentOf(row.funds, disposition.fundsPercent), PercentOf(row.materials, disposition.materialsPercent),
         PercentOf(row.prestige, disposition.prestigePercent), PercentOf(row.supplies, disposition.suppliesPercent)});
    // The exchange sets the flag and returns its old value in one step, so a node taken back later
    // pays spoils but not the first reward again.
    if (std::exchange(sect.Node(row.id)->firstClearClaimed, true)) return "";
    SectConquestPressure::RecordFirstConquest(sect, configs);
    SectService::ApplySectReward(sect, row.firstReward);
    return SectRealmGateService::GrantForFirstClear(sect, row);
}

// Negative percentages in the config count as zero.
void TakeOver(SectWorldNodeState& node, const SectDispositionConfig& disposition, int turn) {
    node.ownerId = SectOwner::kPlayer;
    node.dispositionId = disposition.id;
    node.dispositionTurn = turn;
    node.nextTurnYieldPercent = std::max(0, disposition.nextTurnYieldPercent);
    node.defenseBonusPercent = std::max(0, disposition.defensePercent);
    node.recoveryBonusPercent = std::max(0, disposition.recoveryPercent);
}

// The owner is taken from the session, because the node already belongs to the player when this
// runs. An owner without a faction record loses nothing.
void ApplyFactionLoss(SectState& sect, const SectConfigs& configs) {
    auto* rival = sect.Faction(sect.sectBattleSession.originalOwnerId);
    if (!rival) return;
    rival->lastLostNodeId = rival->warGoalNodeId = sect.sectBattleSession.nodeId;
    RaiseTo(rival->strategyUntilTurn, sect.turnNumber + 3);
    const auto lose = [&](int& stock, std::string_view key, int percent) {
        // A loss of 8 percent leaves 460 of 500. A negative setting counts as no loss, so it
        // cannot enlarge the stock.
        stock = PercentOf(stock, 100 - std::max(0, configs.Setting(key, percent)));
    };
    lose(rival->funds, "sectFactionLossFundsPercent", 8);
    lose(rival->materials, "sectFactionLossMaterialsPercent", 8);
    lose(rival->supplies, "sectFactionLossSuppliesPercent", 10);
    lose(rival->prestige, "sectFactionLossPrestigePercent", 5);
}

/// The player may have switched formations since the battle, but no seat can change while its disposition is open.
void MoveFormation(SectState& sect, const std::string& nodeId) {
    const auto& fighters = sect.sectBattleSession.memberKeys;
    // Finds the winners by their members in whatever order they sit. An empty key list matches no
    // formation, and the active one is moved instead.
    auto* winner = FindIf(sect.formations, [&](const auto& formation) {
        return !fighters.empty() && std::ranges::is_permutation(SectService::SeatKeys(formation.members), fighters);
    });
    (winner ? *winner : SectService::EditActiveFormation(sect)).nodeId = nodeId;
    // The expedition follows the active formation, which need not be the one that just moved.
    sect.expeditionNodeId = SectService::ActiveFormation(sect).nodeId;
    sect.selectedNodeId = nodeId;
}

// An intent must match both faction and node, while an event needs only the node. Entries already
// resolved keep their status.
void CancelRelatedWorldConflicts(SectState& sect, std::string_view nodeId, std::string_view factionId) {
    const auto cancel = [](std::string& status) {
        if (status != SectStatus::kResolved) status = SectStatus::kCancelled;
    };
    for (auto& intent : sect.factionIntents) {
        if (intent.factionId == factionId && intent.targetNodeId == nodeId) cancel(intent.status);
    }
    for (auto& event : sect.nodeEvents) {
        if (event.nodeId == nodeId) cancel(event.status);
    }
}

std::string Occupy(SectState& sect, const SectConfigs& configs, const SectNodeConfig& row,
                   const SectDispositionConfig& disposition) {
    const auto& session = sect.sectBattleSession;
    const bool fromRival = session.battleKind == kFactionConflict;
    const std::string gateNews = PaySpoils(sect, configs, row, disposition);
    TakeOver(*sect.Node(row.id), disposition, sect.turnNumber);
    ++sect.claimedNodes;
    // Taking a node in region 2 gives 20 + 25 = 45 from neutral hands and 20 + 55 = 75 from a
    // rival.
    const int contribution = std::max(0, row.regionIndex) * 10 + (fromRival ? 55 : 25);
    sect.contribution = SafeAdd(sect.contribution, contribution);
    if (fromRival) ApplyFactionLoss(sect, configs);
    MoveFormation(sect, row.id);
    SectService::DiscoverNeighbors(sect, configs, row.id);
    CancelRelatedWorldConflicts(sect, row.id, session.originalOwnerId);
    // Evaluated last, when the node's owner and the formation's place already have their new
    // values.
    SectSupplyLineService::Evaluate(sect, configs);
    return fmt::format("已执行战后处置：{}，获得宗门贡献{}。{}", disposition.name, contribution,
                       gateNews.empty() ? "" : "\n" + gateNews);
}

}  // namespace

Outcome Resolve(SectState& sect, const SectConfigs& configs, std::string_view sessionId, bool win) {
    sect.Normalize();
    auto& session = sect.sectBattleSession;
    // The test for an empty id keeps a call without one from matching a last id that is still
    // unset.
    if (!sessionId.empty() && sessionId == sect.lastResolvedSectBattleId) {
        return Success("该宗门战斗已经结算，重复回调已忽略。");
    }
    if (session.postBattlePending && session.sessionId == sessionId) return Success("战斗胜利，等待选择战后处置。");
    if (!session.active || session.sessionId != sessionId) return Failure(kNoSuchSession);
    if (!session.paid) {
        Finish(sect);
        return Failure("宗门战斗会话无有效扣费记录，已安全清理，未发放奖励。");
    }
    const auto* row = configs.Node(session.nodeId);
    auto* node = sect.Node(session.nodeId);
    if (!row || !node) {
        Finish(sect);
        return Failure("节点数据缺失，战斗未发放奖励。");
    }
    // The node may have changed hands since the battle began. This ends the session before the
    // aftermath, so neither cooldown nor wear is applied.
    if (session.battleKind == kFactionConflict && node->ownerId != session.originalOwnerId) {
        Finish(sect);
        return Logged(sect, "目标宗门归属已经变化，本次反击安全取消，未发放奖励。");
    }

    ApplyAftermath(sect, configs, *row, win);
    // A repeat battle is fought on a node the player already owns, so its win needs no disposition
    // and goes straight to the reward.
    if (win && session.battleKind != kRepeat) {
        AwaitDisposition(session);
        return Logged(sect, "宗门战斗胜利，请选择安抚、搜缴或驻防。");
    }
    Finish(sect);
    if (!win) return Logged(sect, "宗门战斗失败，未获得占领奖励；编队伤疲已记录。");
    SectService::ApplySectReward(sect, row->repeatReward);
    // PlanSession puts this number into the seed of the next clearance.
    ++node->repeatBattleWins;
    return Logged(sect, "驻地清剿胜利，获得清剿奖励。");
}

Outcome ChooseDisposition(SectState& sect, const SectConfigs& configs, std::string_view sessionId,
                          std::string_view dispositionId) {
    const std::string choice = NormalizeDispositionId(dispositionId);
    sect.Normalize();
    auto& session = sect.sectBattleSession;
    // The id alone is not enough, since Finish also records battles that ended without a choice.
    if (sessionId == sect.lastResolvedSectBattleId && session.dispositionChosen) {
        return Success("该战后处置已经完成，重复选择已忽略。");
    }
    if (!session.postBattlePending || session.sessionId != sessionId) return Failure("当前没有待处置的宗门胜局。");
    if (!Has(session.dispositionOptions, choice)) return Failure("战后处置选项无效。");
    const auto* row = configs.Node(session.pendingDispositionNodeId);
    const auto* node = sect.Node(session.pendingDispositionNodeId);
    const auto* disposition = configs.Disposition(choice);
    // The node must still have the owner it was won from. Otherwise the session is closed without
    // spoils and does not stay pending.
    const std::string owner = session.battleKind == kFactionConflict ? session.originalOwnerId : SectOwner::kNeutral;
    if (!row || !node || !disposition || node->ownerId != owner) {
        Finish(sect);
        return Failure("节点状态或处置配置已变化，未重复发放奖励。");
    }

    std::string message = Occupy(sect, configs, *row, *disposition);
    session.postBattlePending = false;
    // Together with the id recorded below, this flag sends a repeated choice to the early success
    // above, so the spoils are paid once.
    session.dispositionChosen = true;
    sect.lastResolvedSectBattleId = session.sessionId;
    return Logged(sect, std::move(message));
}

}  // namespace SectBattleService
