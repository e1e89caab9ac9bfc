/*
 * Lets the player answer a threat to the sect's plans, either a node event or another faction's
 * intent, and settles the answer later in the same turn. A preview checks the target, the costs
 * and the formation. A commit repeats that preview, takes the costs and stores a prepared response
 * with the formation's power. Settlement compares this stored power with what the target then
 * requires, and removes the threat, weakens it or leaves it as it is. Preview and settlement share
 * the target check and the required power, so they differ only if the state has changed in
 * between.
 */
#include "sect/world/sect_conflict_response_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/unit_power.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_units.h"
#include "sect/world/sect_world_conflict_service.h"
#include "sect/world/sect_world_terms.h"

using namespace SectIntentType;
using namespace SectMath;

namespace SectConflictResponseService {
namespace {

// These texts are stored in the response records and also form the names of settings, so a changed
// text no longer matches older records.
constexpr char kEvent[] = "event";
constexpr char kIntent[] = "intent";
constexpr char kPatrol[] = "patrol";
constexpr char kFortify[] = "fortify";
constexpr char kDisrupt[] = "disrupt";
constexpr char kUnsupported[] = "该应对类型不支持此目标。";

// The `auto` parameter serves both uses: the checks pass a const sect, and the settlement passes
// one whose event it changes. The result is null for an unknown id.
auto* FindEvent(auto& sect, std::string_view id) { return FindBy(sect.nodeEvents, &SectNodeEventState::eventId, id); }

auto* FindIntent(auto& sect, std::string_view id) {
    return FindBy(sect.factionIntents, &SectFactionIntentState::intentId, id);
}

/// The node that the event or intent threatens; empty when there is no such record.
std::string TargetNodeId(const SectState& sect, std::string_view kind, std::string_view id) {
    // The kind decides which list is searched, so an event and an intent may share an id.
    if (const auto* event = kind == kEvent ? FindEvent(sect, id) : nullptr) return event->nodeId;
    const auto* intent = kind == kIntent ? FindIntent(sect, id) : nullptr;
    return intent ? intent->targetNodeId : "";
}

/// A setting of one response type, such as "sectResponsePatrolActionCost".
int TypeSetting(const SectConfigs& configs, std::string_view type, std::string_view suffix, int fallback) {
    return configs.Setting(fmt::format("sectResponse{}{}", type, suffix), fallback);
}

// A threat due in this very turn is still open. The test for null comes first, so callers may pass
// a failed lookup straight in.
bool StillOpen(const auto* threat, int turn) { return threat && threat->Announced() && threat->resolveTurn >= turn; }

Outcome CanPatrol(const SectState& sect, const SectConfigs& configs, std::string_view eventId) {
    const auto* event = FindEvent(sect, eventId);
    // The event is tested before its node is read, since it may be null.
    if (!StillOpen(event, sect.turnNumber) || !SectService::Owns(sect, event->nodeId)) {
        return Failure("节点事件已结束或目标不再属于宗门。");
    }
    // A patrol would cancel the event, and with a blessing the player's own gain.
    const auto* row = configs.WorldEvent(event->type);
    // An event type without a row in the tables is treated as a threat and may be patrolled.
    return row && row->IsPositive() ? Failure("此为吉兆，静候其成即可；派人巡查反会驱散福泽。") : Success();
}

// Fortifying defends a node of the player against four kinds of hostile intent. Disrupting stops
// an expansion into a node that is still neutral. `CheckTarget` lets no other type through to this
// point.
bool Answers(std::string_view type, const SectFactionIntentState& intent, const SectWorldNodeState& node) {
    static constexpr std::string_view kHostile[] = {kRaid, kSiege, kBlockade, kProbe};
    if (type == kFortify) return Has(kHostile, intent.type) && node.PlayerOwned();
    return intent.type == kExpand && node.ownerId == SectOwner::kNeutral;
}

Outcome CheckTarget(const SectState& sect, const SectConfigs& configs, std::string_view kind, std::string_view id,
                    std::string_view type) {
    if (kind == kEvent && type == kPatrol) return CanPatrol(sect, configs, id);
    // Each kind has its own response types: a patrol answers an event, and the other two answer an
    // intent.
    if (kind != kIntent || (type != kFortify && type != kDisrupt)) return Failure(kUnsupported);
    const auto* intent = FindIntent(sect, id);
    // The node is looked up only for an open intent, so a null node stands for a missing or closed
    // intent as well as for an unknown node.
    const auto* node = StillOpen(intent, sect.turnNumber) ? sect.Node(intent->targetNodeId) : nullptr;
    if (node && Answers(type, *intent, *node)) return Success();
    return Failure("其他势力目标已结束、类型不匹配或归属发生变化。");
}

int ResponsesThisTurn(const SectState& sect) {
    // The count belongs to the turn stamped beside it. In any other turn it reads as 0, so nothing
    // has to reset it when a turn begins.
    return sect.responseChoiceTurn == sect.turnNumber ? sect.responseChoicesThisTurn : 0;
}

// The order of the checks decides which reason the player reads. Resources are left to the commit,
// so a preview can show its costs to a sect that cannot pay them.
Outcome CanRespond(const SectState& sect, const SectConfigs& configs, std::string_view kind, std::string_view id,
                   std::string_view type) {
    const auto& formation = SectService::ActiveFormation(sect);
    if (!sect.founded) return Failure(SectService::kNotFounded);
    if (!sect.turnInProgress) return Failure("当前未开启宗门回合。");
    if (SectBattleService::HasPendingDecision(sect)) return Failure("当前有宗门战斗或待处置胜局。");
    if (formation.Retreating()) return Failure("当前编队正在败退途中，抵达安全节点前不能提交应对。");
    if (formation.Reorganizing()) return Failure("当前编队正在远程整编，下回合完成前不能提交应对。");
    if (auto fits = CheckTarget(sect, configs, kind, id, type); !fits) return fits;
    // A failed response does not block a new attempt at the same target, but it still counts
    // towards the limit of the turn.
    if (HasExistingResponse(sect, kind, id)) return Failure("该目标已有未完成或已生效的应对。");
    if (ResponsesThisTurn(sect) >= std::max(1, configs.Setting("sectWorldResponseMaxPerTurn", 2))) {
        return Failure("本回合应对次数已达上限。");
    }
    return Success();
}

std::string ResponseId(int serial) { return fmt::format("sect_response_{}", serial); }

// Hands out the next number whose id is not in use. If 7 is stored as next but taken, the result
// is 8 and 9 is stored. After the largest int the count starts again at 1, which is why numbers
// still held in the history have to be skipped.
int TakeSerial(SectState& sect) {
    const auto after = [](int serial) { return serial == kIntMax ? 1 : serial + 1; };
    int serial = std::max(1, sect.nextWorldResponseSerial);
    while (FindBy(sect.worldResponses, &SectWorldResponseState::responseId, ResponseId(serial))) serial = after(serial);
    sect.nextWorldResponseSerial = after(serial);
    return serial;
}

void RemoveThreat(SectState& sect, const SectWorldResponseState& response) {
    if (response.targetKind == kIntent) {
        // The lookups here and in `WeakenThreat` are dereferenced untested; `ResolveOne` has
        // confirmed the target just before.
        FindIntent(sect, response.targetId)->status = SectStatus::kCancelled;
        return;
    }
    auto& event = *FindEvent(sect, response.targetId);
    // An event loses its severity as well as its status, so no strength is left on a cancelled
    // record.
    event.severity = 0;
    event.status = SectStatus::kCancelled;
}

void WeakenThreat(SectState& sect, const SectConfigs& configs, const SectWorldResponseState& response) {
    if (response.targetKind == kEvent) {
        // A partial success lowers the severity by one: 3 becomes 2, while 1 becomes 0 and the
        // event is removed as if the success had been full.
        if (--FindEvent(sect, response.targetId)->severity <= 0) RemoveThreat(sect, response);
        return;
    }
    auto& intent = *FindIntent(sect, response.targetId);
    if (response.responseType == kFortify) {
        // The intent stays announced with its date unchanged. It only carries the reduction, 35%
        // by the fallback, and the id of the response that caused it.
        intent.responseReductionPercent = Clamp(configs.Setting("sectResponseFortifyReductionPercent", 35), 0, 100);
        intent.responseId = response.responseId;
    } else if (intent.responseDelayApplied == 0) {
        // Marks the intent as delayed even if the setting makes the delay 0, so that no later
        // response can push it back again.
        intent.responseDelayApplied = 1;
        intent.responseDelayTurns = Clamp(configs.Setting("sectResponseDisruptDelayTurns", 1), 0, 1);
        // The date moves by at most one turn: an intent due in turn 12 comes due in turn 13.
        intent.resolveTurn = SafeAdd(intent.resolveTurn, intent.responseDelayTurns);
        intent.responseId = response.responseId;
    }
}

/// A success when the response had an effect; the message is its report line.
Outcome ResolveOne(SectState& sect, const SectConfigs& configs, const SectWorldResponseState& response) {
    const auto& kind = response.targetKind;
    const auto& id = response.targetId;
    // Checked again because the target may have changed since the commit, for instance through a
    // response settled just before this one.
    if (!CheckTarget(sect, configs, kind, id, response.responseType)) return Failure("宗门应对目标已变化，应对失效。");
    const std::string place = configs.NodeName(TargetNodeId(sect, kind, id), id);
    // The full requirement is tried first. A power that meets it would usually meet the partial
    // one too and would then only weaken the threat.
    if (response.responsePower >= RequiredPower(sect, configs, kind, id, response.responseType, false)) {
        RemoveThreat(sect, response);
        return Success(fmt::format("宗门应对生效，成功化解{}的威胁。", place));
    }
    if (response.responsePower >= RequiredPower(sect, configs, kind, id, response.responseType, true)) {
        // The threat stays on the map after this, so the outcome counts as a success although the
        // danger remains.
        WeakenThreat(sect, configs, response);
        return Success(fmt::format("宗门应对部分生效，削弱了{}的威胁。", place));
    }
    return Failure(fmt::format("宗门应对未能改变{}的局势。", place));
}

}  // namespace

int ResponsePower(const BattleUnits& units, const SectState& sect, const SectConfigs& configs,
                  std::string_view responseType) {
    const auto& policy = SectPolicyService::CurrentPolicy(sect, configs);
    // A patrol uses the mean of both policy figures: attack 10 and defense 20 give 15%, which
    // turns a power of 4000 into 4600. Fortifying takes the defense figure alone and gives 4800,
    // disrupting the attack figure and gives 4400.
    int percent = (policy.battleAttackPercent + policy.battleDefensePercent) / 2;
    if (responseType == kFortify) percent = policy.battleDefensePercent;
    if (responseType == kDisrupt) percent = policy.battleAttackPercent;
    // The sum stays in 64 bits until the policy has scaled it: a weakening policy may bring it back within range.
    return SaturateToInt(AutoBattleEngine::SummedPower(units) * std::max(0, percent + 100) / 100);
}

ResponsePreview PreviewResponse(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                std::string_view targetKind, std::string_view targetId, std::string_view responseType) {
    const SectState& sect = state.sect;
    const Outcome allowed = CanRespond(sect, configs, targetKind, targetId, responseType);
    // `valid` is still unset here, so each early return below hands back a refusal together with
    // its reason.
    ResponsePreview preview{.reason = allowed.message,
                            .targetKind = std::string(targetKind),
                            .targetId = std::string(targetId),
                            .responseType = std::string(responseType),
                            .turnNumber = sect.turnNumber};
    if (!allowed) return preview;
    // A response costs at least one action point, whatever the setting says. Supplies and funds
    // may be free.
    preview.actionCost = std::max(1, TypeSetting(configs, responseType, "ActionCost", 1));
    preview.supplyCost = std::max(0, TypeSetting(configs, responseType, "SupplyCost", 0));
    preview.fundsCost = std::max(0, TypeSetting(configs, responseType, "FundsCost", 0));

    const auto units = SectBattleService::BuildAllies(state, gameConfigs, configs);
    // `BuildAllies` leaves out members who are unfit, so a smaller count means an empty seat or
    // someone who cannot fight.
    if (Count(units) != kSectSeatCount) {
        preview.reason = "应对需要完整且状态正常的五人编队。";
        return preview;
    }
    preview.valid = true;
    preview.responsePower = ResponsePower(units, sect, configs, responseType);
    // Uses the same requirement as the settlement, so the forecast holds as long as the target and
    // its figures stay the same.
    const auto reaches = [&](bool partial) {
        return preview.responsePower >= RequiredPower(sect, configs, targetKind, targetId, responseType, partial);
    };
    preview.fullEffect = reaches(false);
    // At most one of the two effects is set. With neither, the preview is still valid: the player
    // may commit a response that is too weak and will fail.
    preview.partialEffect = !preview.fullEffect && reaches(true);
    return preview;
}

Outcome CommitResponse(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                       std::string_view targetKind, std::string_view targetId, std::string_view responseType) {
    SectState& sect = state.sect;
    // Worked out anew from the present state, so the caller cannot commit costs or a power from an
    // outdated preview.
    const auto preview = PreviewResponse(state, gameConfigs, configs, targetKind, targetId, responseType);
    if (!preview.valid) return Failure(preview.reason);
    // All three resources are tested before anything changes, so a refusal takes nothing.
    if (sect.actionPoints < preview.actionCost || sect.supplies < preview.supplyCost ||
        sect.funds < preview.fundsCost) {
        return Failure("宗门资源不足，未提交应对。");
    }

    // Taken after the last refusal, so that a refused commit uses up no number.
    const int serial = TakeSerial(sect);
    const std::string subject = fmt::format("{}|{}|{}", targetKind, targetId, responseType);
    // The power is fixed at this moment, and later changes to the formation do not alter it. Both
    // turns are the present one, so the response is due in the same turn.
    sect.worldResponses.push_back(
        {.responseId = ResponseId(serial),
         .targetKind = preview.targetKind,
         .targetId = preview.targetId,
         .responseType = preview.responseType,
         .createdTurn = sect.turnNumber,
         .resolveTurn = sect.turnNumber,
         .actionCost = preview.actionCost,
         .supplyCost = preview.supplyCost,
         .fundsCost = preview.fundsCost,
         .responsePower = preview.responsePower,
         .formationIndex = sect.activeFormationIndex,
         .seed = SectWorldConflictService::StableSeed(sect.rngState, subject, sect.turnNumber, serial),
         .memberKeys = SectService::SeatKeys(SectService::ActiveFormation(sect).members)});
    // The costs are paid at the commit, and the settlement gives nothing back if the response
    // fails.
    sect.actionPoints -= preview.actionCost;
    sect.supplies -= preview.supplyCost;
    sect.funds -= preview.fundsCost;
    // Has to come before the stamp below: with the stamp already set to this turn, the count left
    // from an older turn would be carried on.
    sect.responseChoicesThisTurn = ResponsesThisTurn(sect) + 1;
    sect.responseChoiceTurn = sect.turnNumber;
    return Success("已提交宗门应对，等待本回合世界冲突结算。");
}

bool HasExistingResponse(const SectState& sect, std::string_view targetKind, std::string_view targetId) {
    // An applied response still counts, so a threat that was merely weakened cannot be weakened
    // again while the record is kept.
    return AnyOf(sect.worldResponses, [&](const auto& response) {
        return response.targetKind == targetKind && response.targetId == targetId &&
               (response.Prepared() || response.status == SectStatus::kApplied);
    });
}

// A target node with a power of 2000 requires 2000 for the full effect and 1200 for the partial
// one with the fallback settings of 100% and 60%.
int RequiredPower(const SectState& sect, const SectConfigs& configs, std::string_view targetKind,
                  std::string_view targetId, std::string_view responseType, bool partial) {
    const auto* row = configs.Node(TargetNodeId(sect, targetKind, targetId));
    // An unknown node counts as power 1, so the response still has a figure to reach.
    int base = row ? row->power : 1;
    if (const auto* intent = targetKind == kIntent ? FindIntent(sect, targetId) : nullptr;
        intent && intent->type == kSiege) {
        // A siege is measured by the strength behind it and not by the node that it threatens.
        base = SectWorldConflictService::IntentThreatPower(sect, configs, *intent, true);
    }
    // The partial share is one setting for all response types, while the full share has its own
    // for each type.
    const int percent = partial ? configs.Setting("sectResponsePowerPartialPercent", 60)
                                : TypeSetting(configs, responseType, "SuccessPercent", 100);
    return std::max(1, PercentOf(std::max(1, base), std::max(1, percent)));
}

void ResolvePrepared(SectState& sect, const SectConfigs& configs, int turn, SectReport& report) {
    // `ResolveOne` changes events and intents but not this list, so the loop's references stay
    // valid.
    for (auto& response : sect.worldResponses) {
        // Responses already settled are passed over, so a second call for the same turn does not
        // apply them again.
        if (!response.Prepared() || response.resolveTurn > turn) continue;
        Outcome outcome = ResolveOne(sect, configs, response);
        // A failed response gets its status and its report line like any other, so it does not
        // stay prepared.
        response.status = outcome ? SectStatus::kApplied : SectStatus::kFailed;
        SectService::LogAndReport(sect, SectCategory::kResponse, std::move(outcome.message), report);
    }
    // Trimming waits until the loop has ended, since removing records would upset the iteration.
    // The limit passed on is at least 10, however low the setting is.
    SectState::TrimResponseHistory(sect.worldResponses,
                                   std::max(10, configs.Setting("sectWorldResponseHistoryLimit", 40)));
}

}  // namespace SectConflictResponseService
